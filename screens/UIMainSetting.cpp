/*
 * Shows three on/off settings and passes their taps on to SettingSwitches. OnCreate finds the
 * parts and sets the labels, RegisterClickEvents binds the buttons to the handlers, and Init
 * copies the saved values into useSound, useBGM and useVibrate and draws their marks. A tap hands
 * the current field to its switch and stores what comes back, so the field and the marks follow
 * the switch's answer. Closing hides the object once the closing animation is over.
 */
#include "screens/UIMainSetting.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/SettingSwitches.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

namespace {

// Keeps the two marks opposite: true shows `on` and hides `off`. A missing mark is skipped without
// affecting the other.
void ShowMarks(const lf::Ref<lf::GameObject>& off, const lf::Ref<lf::GameObject>& on, bool isOn) {
    if (off) off->SetActive(!isOn);
    if (on) on->SetActive(isOn);
}

}  // namespace

void UIMainSetting::FindParts() {
    transBg = GetTransform().Find("transBg");
    lf::Transform* bg = transBg.Get();
    // Without "transBg" every other part stays empty, and the code that uses the parts has to cope
    // with that.
    if (!bg) return;
    // The rows share one layout, so a single path prefix fills four references: "rowSound" gives
    // "rowSound/btn", its two marks and "rowSound/txt".
    auto row = [bg](const char* name, lf::Ref<lf::Button>& button, lf::Ref<lf::GameObject>& off,
                    lf::Ref<lf::GameObject>& on, lf::Ref<lf::Text>& label) {
        const std::string path(name);
        button = Parts::Find<lf::Button>(*bg, path + "/btn");
        off = Parts::FindObject(*bg, path + "/btn/off");
        on = Parts::FindObject(*bg, path + "/btn/on");
        label = Parts::Find<lf::Text>(*bg, path + "/txt");
    };
    row("rowSound", btnSound, soundPause, soundStart, txtSound);
    row("rowMusic", btnMusic, musicPause, musicStart, txtMusic);
    row("rowShake", btnShake, shakePause, shakeStart, txtShake);
    txtSetting = Parts::Find<lf::Text>(*bg, "txtSetting");
    btnTalk = Parts::Find<lf::Button>(*bg, "btnTalk");
    btnExit = Parts::Find<lf::Button>(*bg, "btnExit");
    txtFeedBack = Parts::Find<lf::Text>(*bg, "btnFeedBack/txtFeedBack");
    txtReturnPurchase = Parts::Find<lf::Text>(*bg, "btnReturnPurchase/txtReturnPurchase");
}

void UIMainSetting::OnCreate() {
    // Before the texts, which would otherwise be set on empty references.
    FindParts();
    RVLocalization::GetText(txtSetting.Get(), "UI_UIMainSettingText_SETTING", false, false);
    RVLocalization::GetText(txtSound.Get(), "UI_UIMainSettingText_SOUND", false, false);
    RVLocalization::GetText(txtMusic.Get(), "UI_UIMainSettingText_MUSIC", false, false);
    RVLocalization::GetText(txtShake.Get(), "UI_UIMainSettingText_SHAKE", false, false);
    RVLocalization::GetText(txtFeedBack.Get(), "UI_UIMainSettingText_FEEDBACK", false, false);
    RVLocalization::GetText(txtReturnPurchase.Get(), "UI_UICommonShowText_ReturnPurchase", false, false);
    UIBase::OnCreate();
}

void UIMainSetting::RegisterClickEvents() {
    // The handler is a member pointer, so one helper serves all four buttons; a button that was
    // not found is passed over.
    auto bind = [this](const lf::Ref<lf::Button>& button, void (UIMainSetting::*handler)()) {
        if (button) button->OnClick().AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    bind(btnSound, &UIMainSetting::SoundControl);
    bind(btnMusic, &UIMainSetting::BGMControl);
    bind(btnShake, &UIMainSetting::ShakeControl);
    bind(btnExit, &UIMainSetting::OnClose);
    if (btnTalk) btnTalk->GetGameObject().SetActive(false);
}

void UIMainSetting::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    // Read again at each Init, so a window shown anew reflects changes made elsewhere in the
    // meantime.
    useSound = SaveData::useSound;
    ShowMarks(soundPause, soundStart, useSound);
    useBGM = SaveData::useBGM;
    ShowMarks(musicPause, musicStart, useBGM);
    useVibrate = SaveData::useVibrate;
    ShowMarks(shakePause, shakeStart, useVibrate);
}

void UIMainSetting::SoundControl() {
    // The returned value is kept, not a local negation, so the marks show the state the switch
    // reports.
    useSound = SettingSwitches::Sound(useSound);
    ShowMarks(soundPause, soundStart, useSound);
}

void UIMainSetting::BGMControl() {
    useBGM = SettingSwitches::Music(useBGM, true);
    ShowMarks(musicPause, musicStart, useBGM);
}

void UIMainSetting::ShakeControl() {
    useVibrate = SettingSwitches::Vibrate(useVibrate);
    ShowMarks(shakePause, shakeStart, useVibrate);
}

void UIMainSetting::OnClose() {
    UIBase::OnClose();
    // The tween can outlive the object, so its callback holds a reference and tests it before
    // hiding.
    lf::Ref<lf::GameObject> self = &GetGameObject();
    lf::TweenHandle tween = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    // An inactive tween would not reach its completion callback and the window would stay visible,
    // so in that case it is hidden at once.
    if (tween.IsActive())
        tween.OnComplete([self] {
            if (self) self->SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
}
