#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CommonADButton;
namespace lf {
class Button;
class Text;
}  // namespace lf

// The shop's silver chest entry: its video button (a LeftBoxADButton: a silver chest per video watched,
// chestADWatchCount a day) and the contents preview. Its free button is hidden at every set-up; its free
// chest needs the server time.
class ShopBoxLeft : public lf::Component {
  public:
    static constexpr const char* kFreeMethod = "商店免费银宝箱获得";

    lf::Ref<lf::Button> btnAd;
    lf::Ref<lf::Button> btnFree;
    lf::Ref<CommonADButton> btnLeftBox;
    lf::Ref<lf::Button> btnPreview;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtFreeBox;

    // Hides the free button and sets the video button up (stamp ADForChest, counter ChestADCount).
    void Init();
    // Reports the video offer as shown when it is available.
    void ShowADPointer();
    // The free silver chest: opened, granted, shown and written, then Init again.
    void OnFreeClick();

  protected:
    void Awake() override;

  private:
    void FindParts();
    bool bound_ = false;
};
