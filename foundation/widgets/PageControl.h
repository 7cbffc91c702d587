#pragma once

#include <climits>
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/Dir.h"

// A horizontal strip of pages moved by whole pages (0.35 s on game time), with a drag preview that
// springs back on the fixed step. Page k shows when the strip's local x is -k x changeWidth; pages are
// numbered around 0 (five pages: -2 to 2).
class PageControl : public lf::Component {
  public:
    lf::Ref<lf::RectTransform> rect;
    float changeWidth = 0;
    std::map<int, std::function<void()>> UIInits;
    int currIndex = 0;
    int minIndex = 0;
    int maxIndex = 0;
    // The start page; INT_MIN means none.
    int originalIndex = INT_MIN;
    lf::Vector2 tempRectPos;
    int isMoving = 0;
    Dir lastD = Dir::None;
    float skePercent = 0;
    float limitPercent = 0.7f;
    float speed = 0.7f;
    int childCount = 0;
    int targetIndex = 0;

    void SetBaseData(float width) { changeWidth = width; }
    void SetActions(int page, std::function<void()> action) { UIInits[page] = std::move(action); }
    // [min, max] from the strip's child count.
    std::pair<int, int> GetPageMaxAndMinIndex();
    void SetOriginalStatus();
    void SetMinAndMaxPage(int min, int max) {
        minIndex = min;
        maxIndex = max;
    }
    void SetPage(int target);
    // Right shows the previous page, Left the next; false (springing back) at the edge.
    bool Move(Dir dir);
    void SetSkewing(Dir dir, float fraction);

    PageControl() = default;
    PageControl(const PageControl& other);

  protected:
    void FixedUpdate() override;

  private:
    void RunEntry(int page);
    void CompleteRunning();
    void SetStripPos(lf::Vector2 p);
    lf::Vector2 StripPos() const;
};
