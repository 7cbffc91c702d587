#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "towers/talents/TowerTalentRarity.h"

namespace lf {
class Camera;
class GameObject;
class Text;
class Transform;
}  // namespace lf

// The floating list of talent names that rises over a tower when it is built: one name every 0.25 s of
// real time, each coloured by its rarity, fading, growing and rising for 0.5 s of real time (so also while
// the game is paused); when the last has risen the view hides and hands itself back through its
// callback. Its parts are found by name when it wakes: the name template "txtPrefab" (hidden) and the
// node "pointOffest" under which names are made.
class SpeicalTalentFocus : public lf::Component {
  public:
    SpeicalTalentFocus() = default;
    SpeicalTalentFocus(const SpeicalTalentFocus& other);

    // ---- Fields ----
    lf::Ref<lf::GameObject> txtPrefab;
    lf::Ref<lf::Transform> pointOffest;
    std::deque<lf::Ref<lf::Text>> txtList;
    float interval = 0.25f;
    float AnimDuration = 0.5f;
    float MoveY = 25;
    lf::AnimationCurve MoveYCurve = lf::AnimationCurve::Linear(0, 0, 1, 1);
    lf::Vector3 ScaleEnd{1, 1, 1};
    lf::AnimationCurve ScaleCurve = lf::AnimationCurve::Linear(0, 0, 1, 1);
    float FadeEnd = 0;
    lf::AnimationCurve FadeCurve = lf::AnimationCurve::Linear(0, 0, 1, 1);
    lf::Ref<lf::Camera> mainCam;
    lf::Ref<lf::Transform> targetNow;

    void Run(const std::vector<std::string>& contentList, const std::vector<TowerTalentRarity>& rarityList,
             lf::Camera* camera, lf::Transform* target, std::function<void(SpeicalTalentFocus*)> callBack);
    // Over the target, last among its siblings.
    void RefreshNow();
    lf::Text* GetTxtGo();
    void KeepTxtGo(lf::Text* txt);
    lf::Routine GetYieldTimeWithoutTimeScale(float time);

  protected:
    void Awake() override;

  private:
    lf::Routine DisplayContentList(std::vector<std::string> contentList,
                                   std::vector<TowerTalentRarity> rarityList,
                                   std::function<void(SpeicalTalentFocus*)> callBack);
    int remaining_ = 0;
    lf::Color prefabColor_ = lf::Color::White();
    lf::Color prefabOutline_{0, 0, 0, 0.5f};
};
