/*
 * Adds a name line to the base award icon: Awake finds the text, and Init lets the base set up the
 * icon before writing the award's name.
 */
#include "monetisation/rewards/UIRewardShowProp.h"

#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/PrizeHelper.h"

void UIRewardShowProp::Awake() {
    UICommonProp::Awake();
    if (!txtName) txtName = TemplateParts::Find<lf::Text>(GetTransform(), "txtName");
}

void UIRewardShowProp::Init(const Award& award, bool battle) {
    UICommonProp::Init(award, battle);
    RVLocalization::SetText(txtName.Get(), PrizeHelper::GetRewardName(award), true);
}
