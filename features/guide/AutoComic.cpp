/*
 * Plays the intro comic and builds the scene it runs in. RegisterScene hands the builder to the
 * scene manager; the builder creates canvas, panels and buttons and wires them to an AutoComic,
 * whose Start launches the DisplayComic routine. The running flag links the routine with the
 * input: while it is true OnNext does nothing, and a tap, the exit button or the end of the panels
 * clears it. The ways out of the comic all meet in End.
 */
#include "features/guide/AutoComic.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioController.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

void RVLCommic::Init(lf::SystemLanguage language) {
    (void)language;
    RVLocalization::GetText(txtSkip.Get(), "UI_Commic_SkipBtn", false, false);
    RVLocalization::GetText(txtText1.Get(), "Dialogue_1", false, false);
    RVLocalization::GetText(txtText2.Get(), "Dialogue_2", false, false);
    RVLocalization::GetText(txtText3.Get(), "Dialogue_3", false, false);
}

void AutoComic::Awake() {
    // Fitted to the screen: on a tall screen the exit button sits lower; on a wide one the canvas follows
    // the width.
    const float w = static_cast<float>(lf::Screen::Width()), h = static_cast<float>(lf::Screen::Height());
    if (w <= 0) return;
    // Height over width: 1080 x 2340 gives about 2.17 and lowers the exit button by 36 units, 720
    // x 1280 gives about 1.78 and changes nothing, and 1536 x 2048 gives about 1.33 and switches
    // the canvas from matching height to matching width.
    const float r = h / w;
    if (r >= 2.1f) {
        if (lf::Button* exit = exitButton.Get()) {
            lf::Transform& t = exit->GetTransform();
            t.SetLocalPosition(t.LocalPosition() + lf::Vector3{0, -36, 0});
        }
    } else if (r < 1.7f) {
        if (lf::GameObject* canvasObject = lf::GameObject::Find("Canvas"))
            if (lf::Canvas* canvas = canvasObject->GetComponent<lf::Canvas>())
                canvas->SetMatchWidthOrHeight(0);
    }
}

void AutoComic::Start() {
    currScene = lf::SceneManager::GetActiveScene().Name();
    SceneMgr::isLoading = false;
    if (RVLCommic* texts = rvlC.Get()) texts->Init(SaveData::useLanguage);
    if (AudioController* audio = AudioController::Instance()) audio->BGMPlay(AudioName::BGM_Commic, 1, true);
    lf::Transform& own = GetGameObject().GetTransform();
    // With an index outside the children no panels play and the skip button stays hidden, but the
    // exit button is still wired below and can leave the comic.
    if (parentIndex >= 0 && parentIndex < own.ChildCount()) {
        currParent = own.GetChild(parentIndex);
        // The handle is kept so that OnClick and OnExit can stop the sequence.
        display_ = StartCoroutine(DisplayComic(currParent));
    }
    // The handlers test this reference on every click, so a click after the component is gone does
    // nothing.
    lf::Ref<AutoComic> self(this);
    if (lf::Button* skip = skipButton.Get())
        skip->OnClick().AddListener(*this, [self] {
            if (AutoComic* c = self.Get()) c->OnNext();
        });
    if (lf::Button* exit = exitButton.Get())
        exit->OnClick().AddListener(*this, [self] {
            if (AutoComic* c = self.Get()) c->OnExit();
        });
    if (lf::Text* text = exitText.Get()) text->SetFont("GenSenMaruGothicTW-Heavy");
}

lf::Routine AutoComic::DisplayComic(lf::Ref<lf::Transform> group) {
    // Start has already fetched the group, so moving the background among its siblings cannot
    // change which child is played.
    if (lf::GameObject* back = background.Get()) back->GetTransform().SetAsFirstSibling();
    currIndex = 0;
    running = true;
    if (lf::Button* skip = skipButton.Get()) skip->GetGameObject().SetActive(false);
    if (lf::Transform* g = group.Get()) g->GetGameObject().SetActive(true);
    // The group is tested again on each round because it may be destroyed while the routine is
    // suspended.
    for (int i = 0; group && i < group->ChildCount(); ++i) {
        lf::Transform* child = group->GetChild(i);
        lf::Image* image = child->GetGameObject().GetComponent<lf::Image>();
        // The resting height is read before the shift. A panel resting at y 380 is lifted to 395
        // by the default YOffest of 15 and slides back to 380.
        const float y = child->LocalPosition().y;
        if (image) image->SetEnabled(true);
        child->SetLocalPosition(child->LocalPosition() + lf::Vector3{0, static_cast<float>(YOffest), 0});
        ++currIndex;
        // The panel's colour in the scene is where its fade starts; the first panel shows at once.
        if (image) cot = lf::UiTweens::ColorTo(image, lf::Color::White(), i == 0 ? 0.f : displayTime);
        trt = lf::Tweens::LocalMoveY(child, y, displayTime).SetEase(curve);
        float waited = 0;
        // With the defaults each panel takes 1 + 1 = 2 seconds, ending on the first frame that
        // reaches the sum.
        while (waited < displayTime + interval) {
            co_await lf::NextFrame{};
            waited += lf::Time::DeltaTime();
        }
    }
    // Must be cleared before OnNext below, which returns at once while running is true. During the
    // last wait the skip button already works and can leave earlier.
    running = false;
    if (lf::Button* skip = skipButton.Get()) skip->GetGameObject().SetActive(true);
    ++parentIndex;
    co_await lf::WaitForSeconds{displayTime};
    OnNext();
}

void AutoComic::OnClick() {
    const lf::PointerEventData* pointer = lf::EventSystem::Pointer(0);
    // A press that landed on the skip button belongs to that button and must not count as a tap on
    // the comic.
    if (pointer && skipButton && pointer->pointerPress.Get() == &skipButton->GetGameObject()) return;
    running = false;
    // This also cancels the routine's own OnNext, so after a tap the comic stays until skip or
    // exit is pressed.
    StopCoroutine(display_);
    // Completing the tweens puts the current panel at its final colour and height. Earlier panels
    // need nothing, as each one waits out displayTime plus interval before the next begins.
    cot.Complete();
    trt.Complete();
    if (lf::Button* skip = skipButton.Get()) skip->GetGameObject().SetActive(true);
    ++parentIndex;
}

void AutoComic::End() {
    // The flag is set and written before the scene changes, so the profile already records the
    // comic as seen when the battle loads.
    SaveData::comicEnd = true;
    SaveData::Write();
    lf::Debug::Log("LoadScene : NormalStage");
    lf::SceneManager::LoadScene("NormalStage");
}

void AutoComic::OnNext() {
    if (running) return;
    End();
}

void AutoComic::OnExit() {
    // Unlike OnNext this does not wait for the panels. The routine is stopped first so that it
    // cannot reach its own OnNext later.
    StopCoroutine(display_);
    running = false;
    End();
}

// ---- The scene ----

namespace {

using Parts = TemplateParts;
using namespace WindowColors;

void BuildComicScene() {
    lf::GameObject* canvasObject = lf::GameObject::CreateWith<lf::RectTransform>("Canvas");
    auto* canvas = canvasObject->AddComponent<lf::Canvas>();
    canvas->SetReferenceResolution({720, 1280});
    canvas->SetScaleWithScreenSize(true);
    // 1 fits the 1280 reference height; Awake changes it to 0 on wide screens.
    canvas->SetMatchWidthOrHeight(1);
    lf::GameObject* comic = Parts::Stretched(canvasObject, "AutoComic");
    // A tap anywhere on the comic finishes its panels.
    lf::GameObject* back = Parts::Stretched(comic, "background");
    Parts::Panel(back, {0.08f, 0.07f, 0.1f, 1});
    lf::Button* tapArea = back->AddComponent<lf::Button>();
    lf::GameObject* group = Parts::Stretched(comic, "panels");
    const lf::Vector2 places[] = {{0, 380}, {0, 60}, {-170, -300}, {170, -300}};
    const lf::Vector2 sizes[] = {{660, 300}, {660, 300}, {320, 360}, {320, 360}};
    // The zero alpha makes each panel start invisible; DisplayComic then takes its colour to
    // opaque white.
    const lf::Color tints[] = {
        {0.55f, 0.75f, 0.95f, 0}, {0.95f, 0.8f, 0.5f, 0}, {0.6f, 0.9f, 0.6f, 0}, {0.95f, 0.6f, 0.6f, 0}};
    lf::Text* lines[3] = {};
    for (int i = 0; i < 4; ++i) {
        lf::GameObject* panel = Parts::Child(group, "panel" + std::to_string(i + 1), places[i], sizes[i]);
        lf::Image* image = Parts::Panel(panel, tints[i]);
        // Panels let taps through to the background, whose button covers the whole comic.
        image->SetRaycastTarget(false);
        image->SetEnabled(false);
        // Only the first three panels carry dialogue. The label sits 40 units above the panel's
        // lower edge: a 660 x 300 panel gets a 620 wide label at y -150 + 40 = -110.
        if (i < 3)
            lines[i] = Parts::Label(panel, "txtText" + std::to_string(i + 1), {0, -sizes[i].y / 2 + 40},
                                    {sizes[i].x - 40, 70}, 28, kInk);
    }
    lf::Button* skip = Parts::ButtonWith(comic, "btnSkip", {0, -560}, {260, 90}, kGreen, "txtSkip", 32);
    skip->GetGameObject().SetActive(false);
    lf::Button* exit = Parts::ButtonWith(comic, "btnExit", {270, 580}, {140, 70}, kShade, "txtExit", 28);
    auto* texts = comic->AddComponent<RVLCommic>();
    texts->txtSkip = skip->GetTransform().Find("txtSkip")->GetGameObject().GetComponent<lf::Text>();
    texts->txtText1 = lines[0];
    texts->txtText2 = lines[1];
    texts->txtText3 = lines[2];
    lf::Text* exitLabel = exit->GetTransform().Find("txtExit")->GetGameObject().GetComponent<lf::Text>();
    exitLabel->SetText("X");
    auto* player = comic->AddComponent<AutoComic>();
    player->rvlC = texts;
    player->skipButton = skip;
    player->exitButton = exit;
    player->exitText = exitLabel;
    player->background = back;
    // The panel group is the child after the background.
    player->parentIndex = 1;
    lf::Ref<AutoComic> self(player);
    tapArea->OnClick().AddListener(*player, [self] {
        if (AutoComic* c = self.Get()) c->OnClick();
    });
}

}  // namespace

void AutoComic::RegisterScene() {
    lf::SceneManager::Register(kScene, [](lf::Scene&) { BuildComicScene(); });
}
