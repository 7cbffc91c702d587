/*
 * Runs the victory window of a normal battle: it shows stars, gold and battle-pass points, starts
 * the card draw and passes the player's choice on. OnCreate finds the parts and prepares texts
 * that do not depend on the result; Init then takes the result, credits first-clear points and
 * starts the star and gold routines side by side. The end buttons stay hidden from Init until
 * SetBtnShow is called, which fades them in. Running routines are kept in one list so that a new
 * showing can stop them, and waits and tweens use real time because the battle's time may be
 * stopped.
 */
#include "battle/results/UIBattleCardVictory.h"

#include "battle/results/UICardControl.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

namespace {

struct VictoryState {
    // A reference and not a pointer, so it reads as null once the window is gone.
    lf::Ref<UIBattleCardVictory> instance;
};

VictoryState& State() {
    return lf::ModuleState<VictoryState>();
}

// The chapter number is used directly as the pass type, so the two numberings have to stay in
// step.
bool OwnsChapterPass() {
    return SaveData::CheckHaveChapterBP(static_cast<BattlePassType>(Global::currChapter));
}

// Null for a missing button and also for a button without a group. Callers have to test the
// result.
lf::CanvasGroup* GroupOf(const lf::Ref<lf::Button>& button) {
    return button ? button->GetGameObject().GetComponent<lf::CanvasGroup>() : nullptr;
}

void Underline(const lf::Ref<lf::Text>& text, const lf::Ref<lf::RectTransform>& line) {
    if (!text || !line) return;
    // Axis 0 is the horizontal one: the line becomes as wide as the text wants to be, and one unit
    // high.
    if (lf::RectTransform* rect = text->GetRectTransform())
        line->SetSizeDelta({lf::LayoutUtility::GetPreferredSize(*rect, 0), 1});
}

}  // namespace

UIBattleCardVictory* UIBattleCardVictory::Instance() {
    return State().instance.Get();
}

// Paths start at "transParent" and match the tree of BuildVictory. A part that is not found stays
// null, and the methods below check before they use one.
void UIBattleCardVictory::FindParts() {
    lf::Transform* panel = GetTransform().Find("transParent");
    if (!panel) return;
    imgVictory = Parts::Find<lf::Image>(*panel, "imgVictory");
    heroAnimation = Parts::Find<lf::SkeletonGraphic>(*panel, "heroAnimation");
    // The list holds just the stars that were found, so it can be shorter than three, and StarAni
    // takes its limit from its size.
    imgStars.clear();
    for (int i = 0; i < 3; ++i)
        if (lf::Ref<lf::Image> star = Parts::Find<lf::Image>(*panel, "Stars/imgStar" + std::to_string(i)))
            imgStars.push_back(star);
    // The stars won and the gold mark, in the general atlas's pictures (a shape of the template's colour
    // stays where the art has none).
    if (lf::AssetStore::Exists("ABAtlas/GeneralAtlas", "GeneralAtlas")) {
        const std::pair<const char*, const char*> pictures[] = {{"Stars/imgStar0", "gg_10"},
                                                                {"Stars/imgStar1", "gg_10"},
                                                                {"Stars/imgStar2", "gg_10"},
                                                                {"transGoldPin/imgGold", "gg_04"}};
        for (const auto& [path, sprite] : pictures)
            if (lf::Ref<lf::Image> image = Parts::Find<lf::Image>(*panel, path))
                if (auto picture = Helper::GetGeneralIcon(sprite)) {
                    image->SetSprite(picture);
                    // An image's colour multiplies its sprite, so the template's gold would tint
                    // the picture. White leaves it as drawn.
                    image->SetColor(lf::Color::White());
                }
    }
    transGoldPin = panel->Find("transGoldPin");
    txtGold = Parts::Find<lf::Text>(*panel, "transGoldPin/txtGold");
    tranDoubleGold = panel->Find("transGoldPin/tranDoubleGold");
    txtDouble = Parts::Find<lf::Text>(*panel, "transGoldPin/tranDoubleGold/txtDouble");
    transBPPin = panel->Find("transBPPin");
    imgBattlePass = Parts::Find<lf::Image>(*panel, "transBPPin/imgBattlePass");
    txtBPReward = Parts::Find<lf::Text>(*panel, "transBPPin/txtBPReward");
    txtHeroLv = Parts::Find<lf::Text>(*panel, "txtHeroLv");
    cardControl = Parts::Find<UICardControl>(*panel, "cardControl");
    txtGetAll = Parts::Find<lf::Text>(*panel, "cardControl/btnGetAll/txtGetAll");
    objButtonFolder = Parts::Find<lf::CanvasGroup>(*panel, "objButtonFolder");
    btnReturnMenu = Parts::Find<lf::Button>(*panel, "objButtonFolder/btnReturnMenu");
    txtReturnMenu = Parts::Find<lf::Text>(*panel, "objButtonFolder/btnReturnMenu/txtReturnMenu");
    rectLineReturnMenu =
        Parts::Find<lf::RectTransform>(*panel, "objButtonFolder/btnReturnMenu/rectLineReturnMenu");
    btnNextStage = Parts::Find<lf::Button>(*panel, "objButtonFolder/btnNextStage");
    txtNextStage = Parts::Find<lf::Text>(*panel, "objButtonFolder/btnNextStage/txtNextStage");
    rectLineNextStage =
        Parts::Find<lf::RectTransform>(*panel, "objButtonFolder/btnNextStage/rectLineNextStage");
}

void UIBattleCardVictory::OnCreate() {
    FindParts();
    // The base step; the panel takes the pad-screen scale.
    UIBase::OnCreate();
    ScreenFitComponent::FitPadScale(GetTransform().Find("transParent"), 0.8f);
    // Labels, each underline as wide as its text.
    RVLocalization::GetText(txtDouble.Get(), "UI_UIVictoryPanelText_DOUBLE", false, false);
    RVLocalization::GetText(txtReturnMenu.Get(), "UI_UIVictoryPanelText_RETURN_MENU", false, false);
    RVLocalization::GetText(txtNextStage.Get(), "UI_UIVictoryPanelText_NEXT_STAGE", false, false);
    RVLocalization::GetText(txtGetAll.Get(), "UI_UIVictoryPanelText_GET_ALL", false, false);
    // Has to follow the label texts, because the width is measured from the text that is set at
    // this moment.
    Underline(txtReturnMenu, rectLineReturnMenu);
    Underline(txtNextStage, rectLineNextStage);
    // The banner by language.
    ShowBanner(imgVictory.Get(), "Victory_EN", "Victory_SC");
    // Look for a rewarded video for the get-all-cards offer.
    if (SDKInterface* sdk = SDKInterface::Instance())
        if (!sdk->HasVideoAD()) sdk->CheckSDKIsHasAD();
    // The end buttons wait for the draw.
    State().instance = this;
    if (objButtonFolder) objButtonFolder->GetGameObject().SetActive(false);
}

void UIBattleCardVictory::OnBeforeDestroy() {
    // Clears the entry only if it is still this window's, since a newer window may have taken its
    // place already.
    if (State().instance.Get() == this) State().instance = nullptr;
    BattleResultWindow::OnBeforeDestroy();
}

void UIBattleCardVictory::RegisterClickEvents() {
    if (btnReturnMenu) btnReturnMenu->OnClick().AddListener(*this, [this] { OnReturnMenuClick(); });
    if (btnNextStage) btnNextStage->OnClick().AddListener(*this, [this] { OnNextStageClick(); });
}

void UIBattleCardVictory::Init(Callback callback, std::vector<std::any> args) {
    std::optional<NormalBattleResult> arg = Arg<NormalBattleResult>(args, 0);
    // Without a result nothing is started and the base step is skipped too, so the caller gets no
    // answer from this call.
    if (!arg) return;
    const NormalBattleResult& result = *arg;
    // Shown; routines of an earlier showing stopped.
    UIBase::Init(std::move(callback), args);
    // An earlier showing's routine would otherwise wake up later and write its own stars or gold
    // over the new ones.
    for (lf::RoutineHandle& routine : routines_)
        StopCoroutine(routine);
    routines_.clear();
    // The result's fields.
    allowAD = result.AllowAD;
    showGuideCallback = result.ShowAction;
    disableReturnBtn = result.DisableReturnBtn;
    Listen(result.ChooseAction);
    // Hidden again here as well as in OnCreate, because a window shown a second time still has the
    // folder open from the first.
    if (objButtonFolder) objButtonFolder->GetGameObject().SetActive(false);
    // The end buttons the guide leaves.
    LayOutButtons(result);
    // The hero's victory animation.
    ShowHeroEnd(heroAnimation.Get(), EndAni::Victory);
    // The counters start from 0.
    if (txtBPReward) txtBPReward->SetText("0");
    if (txtGold) txtGold->SetText("0");
    // First-clear points, stars and gold.
    FirstPassPoints(result.FirstPass);
    // The handles go into the list so that the next Init can stop both routines.
    routines_.push_back(StartCoroutine(StarAni(result.GetStar)));
    routines_.push_back(StartCoroutine(GoldAni(result.GoldMsg.GoldBase, result.GoldMsg.IsDoubleGold)));
    // The draw (the video button's analytics texts follow FirstPass).
    if (UICardControl* draw = cardControl.Get()) {
        // The rewards have to be in place before the cards appear.
        draw->Init(result.SettlementReward, result.FirstPass, result.GetStar);
        draw->CardAppear();
    }
}

// Two buttons keep their template places; a single one moves to the middle. The return button's
// flag is looked at first: with both flags set, the continue button stays, so the player is never
// left without a way out. With only DisableContinueBtn set, the return button stands alone.
void UIBattleCardVictory::LayOutButtons(const NormalBattleResult& result) {
    lf::Button* alone = nullptr;
    if (btnReturnMenu) btnReturnMenu->GetGameObject().SetActive(!result.DisableReturnBtn);
    if (btnNextStage)
        btnNextStage->GetGameObject().SetActive(result.DisableReturnBtn || !result.DisableContinueBtn);
    if (result.DisableReturnBtn)
        alone = btnNextStage.Get();
    else if (result.DisableContinueBtn)
        alone = btnReturnMenu.Get();
    if (!alone) return;
    alone->GetTransform().SetLocalPosition({0, 20, 0});
    // Sets the anchored x to 0 as well, since local and anchored positions differ when the anchors
    // are not central. The y just set is kept.
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&alone->GetTransform()))
        rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
    if (auto* image = alone->GetGameObject().GetComponent<lf::Image>())
        image->SetType(lf::Image::Type::Sliced);
}

// Credits the points and shows them. This happens only on a first clear, with a stage that names a
// pass, a known level count and a pass below its last level. If one of these fails, control
// reaches the lines at the end, which drop the pass row.
void UIBattleCardVictory::FirstPassPoints(bool firstPass) {
    const StageConfig* config = Global::currConfig.get();
    if (firstPass && config && config->bprFirstPass.resourceType != BattlePassType::none) {
        const BattlePassType pass = config->bprFirstPass.resourceType;
        const int points = config->bprFirstPass.addValue;
        const std::optional<int> levels = GameHooks::Get().BattlePassLevelCount(pass);
        if (levels && SaveData::GetCurrBPLevel(pass) < *levels) {
            // Saved at once, before the number counts up, so leaving the window early does not
            // cost the player the points.
            SaveData::SaveChapterPassResource(pass, SaveData::GetChapterPassResource(pass) + points);
            if (transBPPin) transBPPin->GetGameObject().SetActive(true);
            if (imgBattlePass)
                imgBattlePass->SetSprite(Helper::GetBattlePassIcon(
                    std::string(lf::EnumNames::NameOf(pass).value_or("")) + "Collect"));
            routines_.push_back(StartCoroutine(PassPointsAni(points)));
            return;
        }
    }
    if (transBPPin) transBPPin->GetGameObject().SetActive(false);
    // With the pass row gone, the gold row takes the middle.
    if (transGoldPin) transGoldPin->SetLocalPosition({0, 0, 0});
}

lf::TweenHandle UIBattleCardVictory::SetTxtAni(lf::Text* txt, int from, int to, float duration) {
    if (!txt) return {};
    // The tween may outlive the label, so its callback holds a reference and tests it at every
    // step. The numbers carry a plus sign, for example "+120", unlike the "0" set in Init.
    lf::Ref<lf::Text> text = txt;
    return lf::Tweens::Count(
               from, to, duration,
               [text](int value) {
                   if (text) text->SetText("+" + std::to_string(value));
               },
               txt)
        .SetEase(lf::Ease::Linear)
        .SetUpdate(true);
}

// Waits as long as the gold routine does before its first count, so points and gold start to climb
// together.
lf::Routine UIBattleCardVictory::PassPointsAni(int points) {
    co_await lf::WaitForSecondsRealtime{kGoldDelay};
    SetTxtAni(txtBPReward.Get(), 0, points, kCountTime);
}

lf::Routine UIBattleCardVictory::StarAni(int stars) {
    // Clears the stars of an earlier showing first.
    for (const lf::Ref<lf::Image>& star : imgStars)
        if (star) star->GetGameObject().SetActive(false);
    // Limited both by the stars won and by the pictures found: 5 stars with 3 pictures show 3, and
    // zero or less shows none.
    for (int i = 0; i < stars && i < static_cast<int>(imgStars.size()); ++i) {
        lf::Image* star = imgStars[static_cast<std::size_t>(i)].Get();
        if (!star) continue;
        star->GetGameObject().SetActive(true);
        star->GetTransform().SetLocalScale({5, 5, 5});
        lf::TweenHandle shrink = lf::Tweens::Scale(&star->GetTransform(), 1.0f, kStarShrink).SetUpdate(true);
        // The next star waits until this one has shrunk from five times its size to normal and the
        // gap has passed, so they land one after another.
        co_await shrink.WaitForCompletion();
        co_await lf::WaitForSecondsRealtime{kStarGap};
    }
}

// Counts in up to three stages. With 105 gold, doubled, and a chapter pass, the label runs from 0
// to 105, on to 210 and then to 231. Without doubling it runs to 105 and then to 126. Without a
// pass the last stage is left out.
lf::Routine UIBattleCardVictory::GoldAni(int gold, bool isDouble) {
    // The double mark waits hidden (every wait on real time).
    if (tranDoubleGold) tranDoubleGold->GetGameObject().SetActive(false);
    co_await lf::WaitForSecondsRealtime{kGoldDelay};
    // The battle's gold.
    SetTxtAni(txtGold.Get(), 0, gold, kCountTime);
    co_await lf::WaitForSecondsRealtime{kAfterCount};
    if (isDouble) {
        // Doubled by the buff, then raised by the pass: 20 % of the base on top.
        if (lf::Transform* mark = tranDoubleGold.Get()) {
            mark->GetGameObject().SetActive(true);
            mark->SetLocalScale({5, 5, 5});
            // The second count starts when the mark has landed. The window may be destroyed before
            // that, so the callback holds a reference to it.
            lf::Ref<UIBattleCardVictory> self = this;
            lf::Tweens::Scale(mark, 1.0f, kDoubleMarkTime).SetUpdate(true).OnComplete([self, gold] {
                if (self) self->SetTxtAni(self->txtGold.Get(), gold, 2 * gold, kCountTime);
            });
        } else {
            SetTxtAni(txtGold.Get(), gold, 2 * gold, kCountTime);
        }
        // The count to twice the gold has to finish first, because the pass stage starts from that
        // number. The product is formed in 64 bits, since 22 times the gold leaves the int range
        // above about 97.6 million.
        co_await lf::WaitForSecondsRealtime{kAfterDouble};
        // floor(2.2 g) in whole numbers, free of the binary error of 2.2.
        if (OwnsChapterPass())
            SetTxtAni(txtGold.Get(), 2 * gold, static_cast<int>(static_cast<int64_t>(gold) * 22 / 10),
                      kPassCountTime);
        co_return;
    }
    // Raised by the pass alone: floor(1.2 g).
    if (!OwnsChapterPass()) co_return;
    co_await lf::WaitForSecondsRealtime{kPassDelay};
    // Division of whole numbers drops the remainder: 7 gold gives 84 / 10, so 8.
    SetTxtAni(txtGold.Get(), gold, static_cast<int>(static_cast<int64_t>(gold) * 12 / 10), kPassCountTime);
}

void UIBattleCardVictory::SetBtnShow() {
    // Kept in the list like the others, so a new Init also stops buttons that are still waiting to
    // appear.
    routines_.push_back(StartCoroutine(ShowOtherButton()));
}

lf::Routine UIBattleCardVictory::ShowOtherButton() {
    // Hidden and unusable, the folder shown.
    for (const lf::Ref<lf::Button>& button : {btnReturnMenu, btnNextStage}) {
        // Done before the folder is switched on, or the buttons would flash up at full strength
        // and could be pressed during the wait.
        if (lf::CanvasGroup* group = GroupOf(button)) {
            group->SetAlpha(0);
            group->SetInteractable(false);
        }
    }
    if (objButtonFolder) objButtonFolder->GetGameObject().SetActive(true);
    // A second of real time.
    co_await lf::WaitForSecondsRealtime{kButtonsDelay};
    // Return-to-menu, the guide's callback, then next-stage, each fading in over a second.
    if (lf::CanvasGroup* group = GroupOf(btnReturnMenu)) {
        // Usable from the start of the fade, not from its end.
        group->SetInteractable(true);
        lf::UiTweens::FadeTo(group, 1, kButtonFade).SetEase(lf::Ease::Linear).SetUpdate(true);
    }
    // At this moment the return button can already be pressed while the next-stage button is still
    // locked and invisible. No wait follows, so the two fades overlap.
    if (showGuideCallback) showGuideCallback();
    if (lf::CanvasGroup* group = GroupOf(btnNextStage)) {
        group->SetInteractable(true);
        lf::UiTweens::FadeTo(group, 1, kButtonFade).SetEase(lf::Ease::Linear).SetUpdate(true);
    }
}

void UIBattleCardVictory::OnReturnMenuClick() {
    Helper::SoundCommonDown();
    Answer(0);
}

void UIBattleCardVictory::OnNextStageClick() {
    Helper::SoundCommonDown();
    Answer(1);
}

// Lets code continue exactly as a press would, sound included.
void UIBattleCardVictory::NextStage() {
    OnNextStageClick();
}
