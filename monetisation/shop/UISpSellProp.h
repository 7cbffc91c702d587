#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/events/IMsgSender.h"
#include "foundation/records/Award.h"
#include "foundation/widgets/UICommonProp.h"
#include "profile/OutletIfo.h"

namespace lf {
class Button;
class Image;
class Text;
}  // namespace lf

// One cell of the special sale: the good as an award icon with its name, and a buy button. The video
// cell is free for a rewarded video; the others cost their gold or diamonds, and too little of that
// currency shows the tip of that currency. A cell is sold once; its sold mark is kept in the profile.
class UISpSellProp : public UICommonProp, public IMsgSender {
  public:
    static constexpr const char* kMethod = "特卖商城购买";
    static constexpr const char* kShortageFrom = "特卖场购买";
    static constexpr const char* kPosition = "每日特卖";
    static constexpr const char* kPositionType = "解锁物品";

    lf::Ref<lf::Image> imgOffBg;
    lf::Ref<lf::Text> txtOff;
    lf::Ref<lf::Button> btnGetProp;
    lf::Ref<lf::Image> imgBtn;
    lf::Ref<lf::Image> imgResource;
    lf::Ref<lf::Text> txtPrice;
    lf::Ref<lf::Text> txtSellPropName;
    OutletIfo currOutletIfo;
    Award currentAward;
    int curIndex = 0;
    bool isBtnGetInit = false;

    using UICommonProp::Init;
    void Init(const OutletIfo& info, int index);
    // Reports the video offer as shown when this is an unsold video cell; whether it did.
    bool ShowADPointer();
    // Sells the cell, for a video watched to the end or for its price.
    void GoodsBuy(bool byVideo);
    void OnBuyClick();

    // The good of a sale cell as an award: its kind from the code, its amount, and its item key.
    static Award CellToAward(const OutletIfo& info);

  protected:
    void Awake() override;

  private:
    void FindSaleParts();
    void Grant();
    void SetSoldLook();
    lf::Routine WatchVideo();
    lf::RoutineHandle video_;
};
