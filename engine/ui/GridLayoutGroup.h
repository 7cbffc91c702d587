#pragma once

#include "engine/ui/LayoutGroup.h"

namespace lf {

// Children in cells of one size, filled row by row (or column by column) from a start corner. The
// number of columns is fixed, follows a fixed number of rows, or is as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) {
        cellSize_ = s;
        Changed();
    }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) {
        spacing_ = s;
        Changed();
    }
    void SetStartCorner(Corner c) {
        corner_ = c;
        Changed();
    }
    void SetStartAxis(StartAxis a) {
        startAxis_ = a;
        Changed();
    }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c) {
        constraint_ = c;
        Changed();
    }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) {
        constraintCount_ = n < 1 ? 1 : n;
        Changed();
    }

    void SetLayout(int axis) override;

  protected:
    Sizes Calc(int axis) const override;

  private:
    // Columns and rows for `n` children in the current rectangle.
    void CellCounts(int n, int& columns, int& rows) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Corner corner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace lf
