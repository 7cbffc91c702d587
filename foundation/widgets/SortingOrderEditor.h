#pragma once

#include "engine/core/Component.h"

// Puts its object's renderer into the given sorting order when it starts.
class SortingOrderEditor : public lf::Component {
  public:
    int sortingOrder = 0;

    SortingOrderEditor() = default;
    SortingOrderEditor(const SortingOrderEditor& other)
        : Component(other), sortingOrder(other.sortingOrder) {}

  protected:
    void Start() override;
};
