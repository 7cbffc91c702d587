/*
 * Keeps a head icon and a level text in step with the profile. Awake finds the parts and registers
 * three global messages; their handlers ignore the message's parameters and read SaveData afresh,
 * and OnDestroy unregisters the same three. Init attaches the tap listener and draws both parts
 * without waiting for a message, so it has to run after Awake has found them.
 */
#include "screens/UIHeadBar.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

void UIHeadBar::Awake() {
    imgHead = TemplateParts::Find<lf::Image>(GetTransform(), "imgHead");
    txtLevel = TemplateParts::Find<lf::Text>(GetTransform(), "txtLevel");
    btnHead = TemplateParts::Find<lf::Button>(GetTransform(), "btnHead");
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenHeroChanged, {this, &UIHeadBar::OnHeroChanged});
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenHeroLevelChanged,
                                      {this, &UIHeadBar::OnHeroLevelChanged});
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenHeroSuitChanged,
                                      {this, &UIHeadBar::OnHeroSuitChanged});
}

void UIHeadBar::OnDestroy() {
    lf::Ref<IMsgReceiver> self(this);
    for (MsgName name :
         {MsgName::WhenHeroChanged, MsgName::WhenHeroLevelChanged, MsgName::WhenHeroSuitChanged})
        QMsgDispatcher::UnRegisterGlobalMsg(self, name);
}

void UIHeadBar::Init(std::function<void()> action) {
    // A copy, taken before the move below leaves `action` unspecified.
    ac = action;
    // While btnHead is missing the flag stays false, so a later Init can still attach the
    // listener. Once set, it prevents a second listener, which would play the sound and run an
    // action twice on one tap.
    if (!isRegister && btnHead) {
        // The first action stays the button's for the bar's life.
        btnHead->OnClick().AddListener(*this, [first = std::move(action)] {
            Helper::SoundCommonDown();
            if (first) first();
        });
        isRegister = true;
    }
    SetHeroHead();
    OnHeroLevelChanged();
}

void UIHeadBar::SetHeroHead() {
    if (!imgHead) return;
    const HeroClass hero = SaveData::currHero;
    imgHead->SetSprite(Helper::GetHeroSmallIcon(hero, SaveData::GetHeroWearSuit(hero)));
}

void UIHeadBar::OnHeroLevelChanged(const QMsgDispatcher::ParamList&) {
    if (txtLevel) txtLevel->SetText("Lv" + std::to_string(SaveData::GetHeroLevel(SaveData::currHero)));
}

void UIHeadBar::OnHeroChanged(const QMsgDispatcher::ParamList&) {
    SetHeroHead();
    OnHeroLevelChanged();
}

void UIHeadBar::OnHeroSuitChanged(const QMsgDispatcher::ParamList&) {
    SetHeroHead();
}
