#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CommonADButton;
namespace lf {
class Image;
class Text;
class Transform;
}  // namespace lf

// The shop's free diamonds: adForDiamond diamonds for a rewarded video, 5 a day (a
// ShopFreeDiamondADButton, stamp ADForDia, counter DiamondADCount); after each video the shop's diamond
// flight starts from the section's diamond icon.
class ShopFreeDiamond : public lf::Component {
  public:
    static constexpr int kVideosADay = 5;

    lf::Ref<lf::Text> txtADForDia;
    lf::Ref<CommonADButton> shopADForDiamond;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtWatchAD;
    lf::Ref<lf::Image> imgDiamond;

    void Init(std::function<void(lf::Transform*)> action);
    void ShowADPointer();

  protected:
    void Awake() override;

  private:
    void FindParts();
    bool bound_ = false;
};
