/*
 * Shows one prop pack for sale and carries out its purchase. Init copies the configured entry into
 * the row and fills in its icon, name, price, pack size and owned count. A click checks the
 * diamonds, adds the pack to the stock, takes the payment, refreshes the count with a short pop
 * and last calls the window's callback. Because rows are pooled, Init must overwrite everything
 * the previous use left behind.
 */
#include "monetisation/props/UIPorpBuy.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/EnumNames.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/records/Award.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/TipsEnum.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "profile/SaveData.h"

// Fills only empty references, so both Awake and Init can call it, in either order.
void UIPorpBuy::FindParts() {
    lf::Transform& root = GetTransform();
    if (!imgIcon) imgIcon = TemplateParts::Find<lf::Image>(root, "imgIcon");
    if (!txtCount) txtCount = TemplateParts::Find<lf::Text>(root, "countBack/txtCount");
    if (!txtName) txtName = TemplateParts::Find<lf::Text>(root, "txtName");
    if (!btnBuy) btnBuy = TemplateParts::Find<lf::Button>(root, "btnBuy");
    if (!txtPrice) txtPrice = TemplateParts::Find<lf::Text>(root, "btnBuy/txtPrice");
    if (!txtSellCount) txtSellCount = TemplateParts::Find<lf::Text>(root, "txtSellCount");
    if (!mImgResourceIcon) mImgResourceIcon = TemplateParts::Find<lf::Image>(root, "btnBuy/imgResource");
}

void UIPorpBuy::Awake() {
    FindParts();
    if (btnBuy) btnBuy->OnClick().AddListener(*this, [this] { OnBtnBuyClick(); });
}

std::shared_ptr<const lf::Sprite> UIPorpBuy::GetPropSprite(PropType type) {
    switch (type) {
        case PropType::PropOne:
            return Helper::GetGeneralIcon("gb_13");
        case PropType::PropThree:
            return Helper::GetGeneralIcon("gb_15");
        default:
            return nullptr;
    }
}

void UIPorpBuy::Init(const FightPrepareProp& prop, std::function<void()> action) {
    FindParts();
    prepareProp = prop;
    propType = prop.propType;
    ac = std::move(action);
    if (imgIcon) imgIcon->SetSprite(GetPropSprite(propType));
    if (txtCount) RVLocalization::SetText(txtCount.Get(), std::to_string(SaveData::GetPropCount(propType)));
    if (txtPrice) RVLocalization::SetText(txtPrice.Get(), std::to_string(prop.sellPrice));
    if (txtSellCount) RVLocalization::SetText(txtSellCount.Get(), std::to_string(prop.propCount));
    // The name comes from the reward tables, which are asked with an award whose key is the prop
    // type's number as text.
    const Award award(AwardType::Prop, 1, std::to_string(static_cast<int>(propType)));
    if (txtName) RVLocalization::SetText(txtName.Get(), PrizeHelper::GetRewardName(award));
}

void UIPorpBuy::OnBtnBuyClick() {
    // A balance equal to the price is enough: 30 diamonds buy a pack that costs 30.
    if (SaveData::GetResourceCount(ResourceType::Diamond) < prepareProp.sellPrice) {
        Helper::SoundLackMoney();
        Helper::ShowCommonTips(TipsEnum::LackDiamond,
                               "战斗前买道具" + std::string(lf::EnumNames::NameOf(propType).value_or("")));
        return;
    }
    Helper::SoundCommonDown();
    // The pack size is added to the saved count: with 2 owned, a pack of 3 stores 5.
    SaveData::SavePropCount(propType, SaveData::GetPropCount(propType) + prepareProp.propCount);
    // The amount is a change to the balance, so the price is passed as a negative number.
    Helper::SaveDiamondOrGold(ResourceType::Diamond, -prepareProp.sellPrice, "战前准备买道具消耗", false,
                              true);
    if (txtCount) {
        RVLocalization::SetText(txtCount.Get(), std::to_string(SaveData::GetPropCount(propType)));
        if (lf::Transform* pop = txtCount->GetTransform().Parent()) {
            // A second quick purchase can find the holder half grown. Stopping that tween and
            // going back to scale 1 makes each pop start from the same size: 0.2 s up to 1.2, then
            // 0.2 s back.
            lf::Tweens::Kill(pop);
            pop->SetLocalScale({1, 1, 1});
            lf::Ref<lf::Transform> popped = pop;
            lf::Tweens::Scale(pop, 1.2f, 0.2f).SetUpdate(true).OnComplete([popped] {
                if (popped) lf::Tweens::Scale(popped.Get(), 1, 0.2f).SetUpdate(true);
            });
        }
    }
    // Called after the payment, since the window's CounterAni reads the new balance from the
    // profile.
    if (ac) ac();
}
