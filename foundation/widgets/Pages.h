#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// A keyboard test pager: A and D move the strip a page either way (pages -2 to 2), logging the page.
class Pages : public lf::Component {
  public:
    std::vector<lf::Ref<lf::RectTransform>> rectTransforms;
    int startIndex = 0;
    lf::Ref<lf::RectTransform> rect;
    float changeWidth = 0;

    Pages() = default;
    Pages(const Pages& other) : Component(other), startIndex(other.startIndex) {}

  protected:
    void Start() override;
    void Update() override;

  private:
    void MoveBy(float dx);
};
