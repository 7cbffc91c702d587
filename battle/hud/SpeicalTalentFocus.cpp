/*
 * Shows a list of names over a target, one after another, each rising, growing and fading by
 * tweens. Run stores the camera and target, places the view once, then starts a coroutine that
 * takes a text from the pool for each name, paints it and starts its tweens. The end of a rise
 * returns the text to the pool and lowers remaining_, which the coroutine waits on before it hides
 * the view and calls back. remaining_ is shared by the whole view, so one list must finish before
 * the next Run.
 */
#include "battle/hud/SpeicalTalentFocus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"

// Copies the animation settings only. The part references, the pool, the counter and the
// remembered colours keep their defaults, because they belong to the source's own children; Awake
// finds the copy's.
SpeicalTalentFocus::SpeicalTalentFocus(const SpeicalTalentFocus& other)
    : lf::Component(other),
      interval(other.interval),
      AnimDuration(other.AnimDuration),
      MoveY(other.MoveY),
      MoveYCurve(other.MoveYCurve),
      ScaleEnd(other.ScaleEnd),
      ScaleCurve(other.ScaleCurve),
      FadeEnd(other.FadeEnd),
      FadeCurve(other.FadeCurve) {}

void SpeicalTalentFocus::Awake() {
    if (lf::Transform* t = GetTransform().Find("txtPrefab")) {
        txtPrefab = &t->GetGameObject();
        // Remembered because pooled texts are repainted by rarity, and names without a rarity
        // colour must get the template's colours back.
        if (lf::Text* text = t->GetGameObject().GetComponent<lf::Text>()) prefabColor_ = text->GetColor();
        if (lf::Outline* outline = t->GetGameObject().GetComponent<lf::Outline>())
            prefabOutline_ = outline->EffectColor();
    }
    pointOffest = GetTransform().Find("pointOffest");
    if (!pointOffest) pointOffest = &GetTransform();
}

void SpeicalTalentFocus::Run(const std::vector<std::string>& contentList,
                             const std::vector<TowerTalentRarity>& rarityList, lf::Camera* camera,
                             lf::Transform* target, std::function<void(SpeicalTalentFocus*)> callBack) {
    // Both are set before RefreshNow, which reads them to place the view.
    mainCam = camera;
    targetNow = target;
    RefreshNow();
    StartCoroutine(DisplayContentList(contentList, rarityList, std::move(callBack)));
}

void SpeicalTalentFocus::RefreshNow() {
    if (targetNow) {
        lf::Camera* camera = mainCam ? mainCam.Get() : lf::Camera::Main();
        const lf::Vector3 world = targetNow->Position();
        const lf::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
        // Starts as the raw screen point, which is what remains when the parent is not a
        // RectTransform.
        lf::Vector2 local{screen.x, screen.y};
        if (auto* parent = dynamic_cast<lf::RectTransform*>(GetTransform().Parent()))
            lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y},
                                                                         nullptr, local);
        GetTransform().SetLocalPosition({local.x, local.y, 0});
    }
    GetTransform().SetAsLastSibling();
}

lf::Text* SpeicalTalentFocus::GetTxtGo() {
    // Takes the oldest text first and drops entries whose object has been destroyed. Only when
    // none is left is a new copy of the template made, or null returned if there is no template.
    while (!txtList.empty()) {
        lf::Ref<lf::Text> txt = txtList.front();
        txtList.pop_front();
        if (!txt) continue;
        txt->GetGameObject().SetActive(true);
        return txt.Get();
    }
    if (!txtPrefab) return nullptr;
    lf::GameObject* copy =
        lf::Instantiate(txtPrefab.Get(), pointOffest ? pointOffest.Get() : &GetTransform());
    copy->SetActive(true);
    return copy->GetComponent<lf::Text>();
}

void SpeicalTalentFocus::KeepTxtGo(lf::Text* txt) {
    if (!txt) return;
    txtList.push_back(txt);
    txt->GetGameObject().SetActive(false);
}

// Counts unscaled frame time, so the wait also ends while the time scale is 0. A time of 0 or less
// returns without waiting a frame.
lf::Routine SpeicalTalentFocus::GetYieldTimeWithoutTimeScale(float time) {
    double now = lf::Time::RealtimeSinceStartup();
    const double end = now + time;
    while (now < end) {
        co_await lf::NextFrame{};
        now += lf::Time::UnscaledDeltaTime();
    }
}

// The lists are taken by value because the coroutine goes on over many frames, after the
// references given to Run may have ended.
lf::Routine SpeicalTalentFocus::DisplayContentList(std::vector<std::string> contentList,
                                                   std::vector<TowerTalentRarity> rarityList,
                                                   std::function<void(SpeicalTalentFocus*)> callBack) {
    // Every name is counted until its rise has ended and it is back in the pool.
    remaining_ = static_cast<int>(contentList.size());
    // One name after another.
    for (size_t i = 0; i < contentList.size(); ++i) {
        lf::Text* txt = GetTxtGo();
        if (!txt) {
            // A name without a text has no tween to count it down, so it is taken off here;
            // otherwise the final wait would never end.
            --remaining_;
            continue;
        }
        lf::Transform& t = txt->GetTransform();
        t.SetAsLastSibling();
        // Each name grows from nothing to ScaleEnd, and a reused text still has its full size from
        // last time.
        t.SetLocalScale({0, 0, 0});
        // A rarity list shorter than the names is allowed: the names beyond it fall to the default
        // case below.
        const TowerTalentRarity rarity = i < rarityList.size() ? rarityList[i] : TowerTalentRarity::All;
        lf::Outline* outline = txt->GetGameObject().GetComponent<lf::Outline>();
        auto paint = [txt, outline](lf::Color text, lf::Color line) {
            txt->SetColor(text);
            if (outline) outline->SetEffectColor(line);
        };
        switch (rarity) {
            case TowerTalentRarity::lv1:
                paint(Global::TalentRarityLv1, Global::TalentRarityOutlineLv1);
                break;
            case TowerTalentRarity::lv2:
                paint(Global::TalentRarityLv2, Global::TalentRarityOutlineLv2);
                break;
            case TowerTalentRarity::lv3:
                paint(Global::TalentRarityLv3, Global::TalentRarityOutlineLv3);
                break;
            case TowerTalentRarity::Out:
                paint(Global::TalentDisable, Global::TalentDisableOutline);
                break;
            // Any other rarity keeps the template's colours (a reused name has faded out).
            default:
                paint(prefabColor_, prefabOutline_);
                break;
        }
        RVLocalization::SetText(txt, contentList[i]);
        // The resting height is kept so that the text can be put back after its rise. Without
        // that, a reused text would start 25 higher each time: 0, 25, 50.
        const float y = t.LocalPosition().y;
        lf::UiTweens::FadeTo(txt, FadeEnd, AnimDuration).SetEase(FadeCurve).SetUpdate(true);
        lf::Tweens::Scale(&t, ScaleEnd, AnimDuration).SetEase(ScaleCurve).SetUpdate(true);
        // Weak handles for the callback, which runs later, when the view or the text may already
        // be destroyed; it then does nothing.
        lf::Ref<lf::Text> name(txt);
        lf::Ref<SpeicalTalentFocus> self(this);
        lf::Tweens::LocalMoveY(&t, y + MoveY, AnimDuration)
            .SetEase(MoveYCurve)
            .SetUpdate(true)
            .OnComplete([self, name, y] {
                if (!self || !name) return;
                lf::Transform& moved = name->GetTransform();
                moved.SetLocalPosition({moved.LocalPosition().x, y, moved.LocalPosition().z});
                --self->remaining_;
                self->KeepTxtGo(name.Get());
            });
        // With the defaults, three names start at 0, 0.25 and 0.5 s and the last ends at 1 s. The
        // loop is left at about 0.75 s, and the wait below covers the rest. An empty list goes
        // straight through.
        co_await GetYieldTimeWithoutTimeScale(interval);
    }
    // Hidden once the last name is home; then the caller hears.
    co_await lf::WaitUntil{[this] { return remaining_ <= 0; }};
    GetGameObject().SetActive(false);
    if (callBack) callBack(this);
}
