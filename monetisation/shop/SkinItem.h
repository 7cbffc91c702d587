#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/bridge/PurchaseToken.h"
#include "foundation/records/Award.h"

class PurchaseButtonBuySkin;
class UICommonProp;
namespace lf {
class Text;
}

// One skin of the shop's skin section: the skin's icon, its name and a store button for its token; a
// bought skin sends SkinUnlock (the shop lays itself out again, the skin buttons read as sold off).
class SkinItem : public lf::Component {
  public:
    lf::Ref<UICommonProp> uiCommonProp;
    lf::Ref<PurchaseButtonBuySkin> purchaseSkin;
    lf::Ref<lf::Text> txtSkinName;

    // `award` is a Skin award keyed "<hero>_<skin index>".
    void Init(int token, const Award& award);

    // The name key of a skin award: "Game_Hero_Skin_" + the hero's class number + "_1".
    static std::string NameKey(const Award& award);

  protected:
    void Awake() override;

  private:
    void FindParts();
};
