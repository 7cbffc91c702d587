#pragma once

#include <deque>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class GameObject;
}

// The single prize CommonPrizeSingle (3906), a never-stacked pop-up: the first award's icon appears at a
// given world position, rises 100 units and fades out over 1 s of real time, taking no touches; then it
// waits, hidden, for the next award. Several can be in flight at once and the window itself stays open.
// Arguments: the awards and an optional position; without a position nothing shows.
class UICommonPrizeSingle : public UIBase {
  public:
    static constexpr const char* kIconBundle = "ABPrefab/UI/CommonPrefab";
    static constexpr const char* kIconName = "uiCommonProp";
    static constexpr float kRise = 100;
    static constexpr float kDuration = 1;

    std::optional<lf::Vector3> appearPos;
    std::deque<lf::Ref<lf::GameObject>> singleObjs;

    void Init(Callback callback, std::vector<std::any> args) override;

  protected:
    void OnBeforeDestroy() override;
};
