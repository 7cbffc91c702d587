/*
 * Fills and places a single level row from a level number. Init drives the work: it finds the
 * parts, restarts the fade, positions the row and its icon, then hands the level's reward to the
 * UIHeroUpProp icon. The two reward-state calls are passed straight to that icon, so the row keeps
 * no reward state itself.
 */
#include "screens/heroes/UILevelUpItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "screens/heroes/UIHeroUpProp.h"

// Parts that are already set are kept, so both Awake and Init can call this and Init works even if
// it runs first.
void UILevelUpItem::FindParts() {
    lf::Transform& root = GetTransform();
    if (!uiHeroUpProp) uiHeroUpProp = TemplateParts::Find<UIHeroUpProp>(root, "uiHeroUpProp");
    if (!txtLevel) txtLevel = TemplateParts::Find<lf::Text>(root, "txtLevel");
    if (!txtAlreadyGet) txtAlreadyGet = TemplateParts::Find<lf::Text>(root, "txtAlreadyGet");
    if (!canvasGroup) canvasGroup = GetGameObject().GetComponent<lf::CanvasGroup>();
    if (!rectTrans) rectTrans = dynamic_cast<lf::RectTransform*>(&root);
}

void UILevelUpItem::Awake() {
    FindParts();
    if (txtAlreadyGet)
        RVLocalization::SetText(txtAlreadyGet.Get(), RVLocalization::GetText("UI_UIGameText_ALREADYGET"));
}

void UILevelUpItem::Init(int level) {
    FindParts();
    tempLevel = level;
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        lf::UiTweens::FadeTo(canvasGroup.Get(), 1, 0.3f).SetUpdate(true);
    }
    if (uiHeroUpProp)
        if (auto* icon = dynamic_cast<lf::RectTransform*>(&uiHeroUpProp->GetTransform()))
            icon->SetAnchoredPosition({Helper::IsOdd(level) ? 140.0f : -140.0f, 100});
    // The offset puts level 22 at y 0 and lower levels beneath it: level 1 lands at 120 - 2640 =
    // -2520.
    if (rectTrans) rectTrans->SetAnchoredPosition({0, static_cast<float>(level) * 120 - 2640});
    if (txtLevel) RVLocalization::SetText(txtLevel.Get(), std::to_string(level));
    if (uiHeroUpProp) uiHeroUpProp->Init(PrizeHelper::FindHeroUpReward(level), level);
}

void UILevelUpItem::AwardGetAlready() {
    if (uiHeroUpProp) uiHeroUpProp->AwardGetAlready();
}

void UILevelUpItem::HaveNotGet() {
    if (uiHeroUpProp) uiHeroUpProp->HaveNotGet();
}
