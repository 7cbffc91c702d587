/*
 * Sizes and places children in a grid of equal cells. Calc reports the room the grid wants on an
 * axis, and SetLayout turns each child's index into a column and row, then into a position. With a
 * flexible constraint the height depends on the current width, so the width has to be settled
 * before the height is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace lf {
namespace {

// Rounds up: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

// Cells have one gap fewer than their number, hence the added spacing: 430 units with cells of 100
// and gaps of 10 give 440 / 110 = 4. The small addition keeps rounding from losing a cell that
// fits exactly, and the result is at least 1.
int Fit(float size, float padding, float cell, float spacing) {
    return std::max(1, static_cast<int>(std::floor((size - padding + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

LayoutGroup::Sizes GridLayoutGroup::Calc(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    Sizes s;
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minCols = prefCols = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCols = prefCols = CeilDiv(n, constraintCount_);
        } else {
            // Prefers a nearly square grid: 10 children ask for 4 columns, while the minimum stays
            // at one.
            prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        }
        s.min = PaddingOn(0) + (cellSize_.x + spacing_.x) * minCols - spacing_.x;
        s.preferred = PaddingOn(0) + (cellSize_.x + spacing_.x) * prefCols - spacing_.x;
        return s;
    }
    int rows;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        RectTransform* own = Own();
        float width = own ? own->GetRect().width : 0;
        rows = CeilDiv(n, Fit(width, PaddingOn(0), cellSize_.x, spacing_.x));
    }
    s.min = s.preferred = PaddingOn(1) + (cellSize_.y + spacing_.y) * rows - spacing_.y;
    return s;
}

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    RectTransform* own = Own();
    Rect r = own ? own->GetRect() : Rect{};
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = CeilDiv(n, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = CeilDiv(n, rows);
    } else {
        columns = Fit(r.width, PaddingOn(0), cellSize_.x, spacing_.x);
        rows = Fit(r.height, PaddingOn(1), cellSize_.y, spacing_.y);
    }
}

void GridLayoutGroup::SetLayout(int axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns, rows;
    CellCounts(n, columns, rows);
    int perLine, actualX, actualY;
    if (startAxis_ == StartAxis::Horizontal) {
        perLine = std::max(1, columns);
        // Counts only the cells in use, so that alignment moves the filled block: 2 children in 5
        // possible columns occupy 2.
        actualX = std::clamp(columns, 1, n);
        actualY = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = std::max(1, rows);
        actualY = std::clamp(rows, 1, n);
        actualX = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    float required = axis == 0 ? actualX * cellSize_.x + (actualX - 1) * spacing_.x
                               : actualY * cellSize_.y + (actualY - 1) * spacing_.y;
    float start = StartOffset(axis, required);
    // Depends on the order of the Corner values: the remainder picks right and the quotient picks
    // lower, so LowerLeft (2) gives 0 and 1.
    int cornerX = static_cast<int>(corner_) % 2, cornerY = static_cast<int>(corner_) / 2;
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis_ == StartAxis::Horizontal) {
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        // Mirrors within the used columns: of 3, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        if (axis == 0)
            SetChildAlongAxis(*children[i], 0, start + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        else
            SetChildAlongAxis(*children[i], 1, start + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace lf
