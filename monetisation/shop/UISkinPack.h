#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/records/Award.h"

class PurchaseButtonSkinPack;
namespace lf {
class Button;
class Text;
}  // namespace lf

// The shop's pack of every hero and purchasable skin (NewSkinAndHeroPack). A bought pack sends
// SkinUnlock and shows its nine awards in the common prize list; the details button ("detailBtn")
// opens ShopNormalDetail (3501) with the same nine awards.
class UISkinPack : public lf::Component {
  public:
    lf::Ref<PurchaseButtonSkinPack> btnSkinPack;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtDes;
    lf::Ref<lf::Button> btnSkinDes;

    void Init();
    // Heroes Hero2 to Hero5, then the skins Girl_1, Hero2_1, Hero3_1, Hero4_2 and Hero5_1, each of value 1.
    static std::vector<Award> PackAwards();
    void OnSkinDesClick();

  protected:
    void Awake() override;

  private:
    void FindParts();
    bool bound_ = false;
};
