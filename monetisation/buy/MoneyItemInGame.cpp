/*
 * Fills one pack row from the config entry its token points at and gives the row's purchase button
 * a callback that leads back to the window. Init may be called again to bind the row to another
 * token or action.
 */
#include "monetisation/buy/MoneyItemInGame.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/PurchaseToken.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/ResourceExchange.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/buttons/PurchaseButtonBattleGetDiamond.h"

using Parts = TemplateParts;

namespace {
// Token 0 shows "shop_33".
constexpr int kIconBase = 33;
}  // namespace

void MoneyItemInGame::Awake() {
    FindParts();
}

// Found when the row wakes, or at its first Init when it is set up before it is ever active.
void MoneyItemInGame::FindParts() {
    // imgIcon doubles as the mark that the parts were already found.
    if (imgIcon) return;
    imgIcon = Parts::Find<lf::Image>(GetTransform(), "imgIcon");
    txtCount = Parts::Find<lf::Text>(GetTransform(), "txtCount");
    buttonDiamond = Parts::Find<PurchaseButtonBattleGetDiamond>(GetTransform(), "buttonDiamond");
    // A copy's button still names the template's parts: it is pointed at its own.
    if (PurchaseButtonBattleGetDiamond* button = buttonDiamond.Get()) {
        button->btnUnlock = Parts::Find<lf::Button>(GetTransform(), "buttonDiamond");
        button->txtPrice = Parts::Find<lf::Text>(GetTransform(), "buttonDiamond/txtPrice");
    }
}

void MoneyItemInGame::Init(int token, std::function<void(lf::Transform*)> action) {
    FindParts();
    const GlobalConfig* g = Global::GetGlobalConfig();
    // The sign is tested before the cast, which would turn -1 into a huge index. A bad token is
    // logged and leaves the row as it was, its button unbound.
    if (!g || token < 0 || static_cast<std::size_t>(token) >= g->ShopMoneyToDiamond.size()) {
        lf::Debug::LogError("MoneyItemInGame: no diamond pack " + std::to_string(token));
        return;
    }
    const int count = static_cast<int>(g->ShopMoneyToDiamond[static_cast<std::size_t>(token)].GetCount);
    if (txtCount) RVLocalization::SetText(txtCount.Get(), lf::TextFormat::ToText(count));
    // Token 2 asks for "shop_35". When no sprite is found, the present picture and size stay.
    if (imgIcon)
        if (std::shared_ptr<const lf::Sprite> icon =
                Helper::GetMainIcon("shop_" + std::to_string(token + kIconBase))) {
            imgIcon->SetSprite(std::move(icon));
            // Has to follow SetSprite, since the size is taken from the sprite.
            imgIcon->SetNativeSize();
        }
    if (buttonDiamond) {
        // The button keeps the callback after Init returns, so it holds a Ref to the transform and
        // its own copy of the action.
        lf::Ref<lf::Transform> self = &GetTransform();
        buttonDiamond->Init(static_cast<PurchaseToken>(token), [action = std::move(action), self] {
            if (action) action(self.Get());
        });
    }
}
