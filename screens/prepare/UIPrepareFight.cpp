/*
 * Runs the window shown before a battle. OnCreate finds the parts, hooks the buttons and sets the
 * texts that don't depend on the stage; each Init then takes a configuration, chapter and stage
 * and redraws the rest through SetBaseShow. The stored stage is also what OnFightClick passes on
 * to the scene manager. The energy button's callback runs EnergyAni, which counts the shown energy
 * up by the advertised reward. Parts are held as references and tested at use, so a template
 * lacking one loses only that feature.
 */
#include "screens/prepare/UIPrepareFight.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/ads/ADButtonGetEnergy.h"
#include "profile/SaveData.h"
#include "screens/prepare/UIPreparePropPin.h"

using Parts = TemplateParts;

namespace {

// Without tuning the reward is 0: the label reads "+0" and the count-up ends where it began.
int AdRewardEnergy() {
    const GlobalConfig* tuning = Global::GetGlobalConfig();
    return tuning ? tuning->adRewardEnergy : 0;
}

}  // namespace

void UIPrepareFight::FindParts() {
    transBg = GetTransform().Find("transBg");
    lf::Transform* bg = transBg.Get();
    if (!bg) return;
    btnADButtonGetEnergy = Parts::Find<ADButtonGetEnergy>(*bg, "btnADButtonGetEnergy");
    preparePin = Parts::Find<UIPreparePropPin>(*bg, "preparePin");
    btnFight = Parts::Find<lf::Button>(*bg, "btnFight");
    btnBossFight = Parts::Find<lf::Button>(*bg, "btnBossFight");
    btnExit = Parts::Find<lf::Button>(*bg, "btnExit");
    // Cleared first, so that a second search would not list the stars twice; the order found is
    // the order in which they light up.
    objStars.clear();
    for (int i = 0; lf::Transform* star = bg->Find("stars/star" + std::to_string(i)); ++i)
        objStars.emplace_back(&star->GetGameObject());
    objChallenge = Parts::FindObject(*bg, "objChallenge");
    imgAllClear = Parts::Find<lf::Image>(*bg, "imgAllClear");
    txtTitleStage = Parts::Find<lf::Text>(*bg, "txtTitleStage");
    txtPropHave = Parts::Find<lf::Text>(*bg, "txtPropHave");
    txtFight = Parts::Find<lf::Text>(*bg, "btnFight/txtFight");
    txtBossFight = Parts::Find<lf::Text>(*bg, "btnBossFight/txtBossFight");
    rect = Parts::Find<lf::RectTransform>(*bg, "rect");
    txtBuff = Parts::Find<lf::Text>(*bg, "rect/txtBuff");
    txtEnergy = Parts::Find<lf::Text>(*bg, "txtEnergy");
    txtBuffShow = Parts::Find<lf::Text>(*bg, "txtBuffShow");
}

void UIPrepareFight::OnCreate() {
    FindParts();
    if (lf::Button* exit = btnExit.Get()) exit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (lf::Button* fight = btnFight.Get()) fight->OnClick().AddListener(*this, [this] { OnFightClick(); });
    // Both buttons share one handler, as the boss button differs only in look and in when it is
    // shown.
    if (lf::Button* boss = btnBossFight.Get()) boss->OnClick().AddListener(*this, [this] { OnFightClick(); });
    SetStaticText();
}

// Called once, at creation, so a later change of the reward does not reach the "+" label. The box
// is resized by a coroutine, which needs an active object to run on; on an inactive one the box
// keeps its template size.
void UIPrepareFight::SetStaticText() {
    RVLocalization::GetText(txtPropHave.Get(), "UIPreparefightInGame_PropHave", false, false);
    RVLocalization::GetText(txtFight.Get(), "UIPreparefightInGame_Fight", false, false);
    RVLocalization::GetText(txtBossFight.Get(), "UIPreparefightInGame_Fight", false, false);
    RVLocalization::GetText(txtBuff.Get(), "UIPreparefightInGame_OriginalEnergy", false, false);
    RVLocalization::SetText(txtBuffShow.Get(), "+" + std::to_string(AdRewardEnergy()));
    // The box around the label takes the label's width once its text has been laid out.
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(SetTxtBuffSize());
}

// Waits one frame before measuring and only then looks up the box and label, as either may have
// gone meanwhile. The width becomes the text's preferred width plus kBuffPadding; the height is
// kept.
lf::Routine UIPrepareFight::SetTxtBuffSize() {
    co_await lf::NextFrame{};
    lf::RectTransform* box = rect.Get();
    lf::Text* label = txtBuff.Get();
    if (!box || !label) co_return;
    box->SetSizeDelta({label->PreferredWidth() + kBuffPadding, box->SizeDelta().y});
}

void UIPrepareFight::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), args);
    ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn, fit && fit->IsIpad());
    // A stage whose asset is missing comes with no configuration: the window still opens for it.
    currConfig = Arg<std::shared_ptr<const StageConfig>>(args, 0).value_or(nullptr);
    // The order is configuration, chapter, stage, as UILevelItem::EnterLevel passes them; a
    // missing number becomes 0.
    currChapter = Arg<int>(args, 1).value_or(0);
    currStage = Arg<int>(args, 2).value_or(0);
    SetBaseShow();
    if (UIPreparePropPin* pin = preparePin.Get()) pin->Init();
    lf::Ref<UIPrepareFight> self = this;
    // The callback may come after the window has been destroyed, so it holds a Ref and tests it.
    if (ADButtonGetEnergy* ad = btnADButtonGetEnergy.Get())
        ad->Init([self] {
            if (self) self->EnergyAni();
        });
}

// The title prints the converted stage number, while the saved status and the boss test use the
// real chapter and stage.
void UIPrepareFight::SetBaseShow() {
    int showChapter = 0, showStage = 0;
    Helper::GetShowChapterAndStage(currChapter, currStage, showChapter, showStage);
    RVLocalization::SetText(
        txtTitleStage.Get(),
        lf::TextFormat::Format(RVLocalization::GetText("UI_UIManagerText_STAGE"), showStage));

    // Without a configuration there is no start energy to show.
    std::string energy;
    // With a start energy of 50 and a reward of 25, the label reads 75 if SuperInitEnergy is
    // already set and 50 if not. Without a configuration the text is set to empty, which also
    // clears the last stage's number.
    if (currConfig) {
        int value = currConfig->InitEnergy;
        if (Global::SuperInitEnergy) value += AdRewardEnergy();
        energy = std::to_string(value);
    }
    RVLocalization::SetText(txtEnergy.Get(), energy);

    // A stage without a saved result has no status, so all its marks are off; testing it first
    // also keeps the empty optional from being read. With 2 stars saved, indexes 0 and 1 are
    // shown.
    const std::optional<StageStatus> status = SaveData::GetStageStatus(currChapter, currStage);
    for (size_t i = 0; i < objStars.size(); ++i)
        if (lf::GameObject* star = objStars[i].Get())
            star->SetActive(status && static_cast<int>(i) < status->star);
    if (lf::Image* allClear = imgAllClear.Get())
        allClear->GetGameObject().SetActive(status && status->clearBarrier);
    if (lf::GameObject* challenge = objChallenge.Get())
        challenge->SetActive(status && status->clearChallenge);

    const GlobalConfig* tuning = Global::GetGlobalConfig();
    // Only the boss button is switched; the ordinary one lies under it and leads to the same
    // handler.
    if (lf::Button* boss = btnBossFight.Get())
        boss->GetGameObject().SetActive(tuning && tuning->IsBossStage(currChapter, currStage));
}

// Counts from the configuration's energy, not from the number on the label, so with 50 and 25 it
// runs from 50 to 75 each time and a repeat does not add the reward twice. The end equals what
// SetBaseShow prints with SuperInitEnergy set.
void UIPrepareFight::EnergyAni() {
    if (!currConfig || !txtEnergy) return;
    lf::Ref<lf::Text> text = txtEnergy;
    const int from = currConfig->InitEnergy;
    lf::Tweens::Count(
        from, from + AdRewardEnergy(), kEnergyCountTime,
        [text](int value) { RVLocalization::SetText(text.Get(), std::to_string(value)); }, text.Get())
        .SetEase(lf::Ease::Linear)
        .SetUpdate(true);
}

// Progress is not tested here; the map's button does that before it opens this window. The
// challenge switch alone picks the scene.
void UIPrepareFight::OnFightClick() {
    Helper::SoundCommonDown();
    // Without a configuration the scene manager looks the stage up again, logs it missing and stays.
    SceneMgr::LoadScene(Global::isChallenge() ? "ChallengeStage" : "NormalStage", currChapter, currStage,
                        true, false, currConfig);
}

// The window stays active until the closing animation ends, since hiding it at once would cut the
// animation off; with no animation running it is hidden immediately.
void UIPrepareFight::OnClose() {
    UIBase::OnClose();
    lf::Ref<UIPrepareFight> self = this;
    lf::TweenHandle tween = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    auto done = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    if (tween.IsActive())
        tween.OnComplete(done);
    else
        done();
}
