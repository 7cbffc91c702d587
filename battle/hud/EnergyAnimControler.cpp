/*
 * Sends a run of icons to a target with coroutines. Either Create checks that it has what it
 * needs, stores the callbacks and starts Spawner, which starts one Icon routine per icon without
 * waiting for it to end, so several can be in the air together. The template, target and callbacks
 * live in fields that the routines read as they run, so a later Create also changes what running
 * ones see.
 */
#include "battle/hud/EnergyAnimControler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

void EnergyAnimControler::Create(std::function<void()> onFirst, int Xnegative) {
    if (!prefab || !targetPosition || CurveList.empty()) return;
    GetTransform().SetAsLastSibling();
    ac = std::move(onFirst);
    StartCoroutine(Spawner(lf::Random::Range(CountMinRandom, CountMaxRandom), Xnegative, nullptr));
}

void EnergyAnimControler::Create(std::function<void()> onFirst, std::function<void()> frameAC,
                                 lf::Transform* trans, int count, lf::GameObject* objPrefab,
                                 lf::Transform* targetTrans, int Xnegative) {
    GetTransform().SetAsLastSibling();
    prefab = objPrefab;
    targetPosition = targetTrans;
    // Checked after the assignments because the arguments replace the fields; Icon also needs at
    // least one ease to pick from.
    if (!prefab || !targetPosition || CurveList.empty()) return;
    ac = std::move(onFirst);
    framAc = std::move(frameAC);
    StartCoroutine(Spawner(count, Xnegative, trans));
}

lf::Routine EnergyAnimControler::Spawner(int count, int Xnegative, lf::Ref<lf::Transform> parent) {
    for (int i = 0; i < count; ++i) {
        // With the default interval of 0.25 s, three icons start at 0, 0.25 and 0.5 s.
        StartCoroutine(Icon(i, Xnegative, parent));
        co_await lf::WaitForSeconds{Interval};
    }
}

lf::Routine EnergyAnimControler::Icon(int index, int Xnegative, lf::Ref<lf::Transform> parent) {
    // Each icon draws its own easing, hop height, landing drop and drift.
    const lf::AnimationCurve ease =
        CurveList[static_cast<size_t>(lf::Random::Range(0, static_cast<int>(CurveList.size())))];
    const float h = static_cast<float>(lf::Random::Range(YJumpMinRandom, YJumpMaxRandom));
    const float d = static_cast<float>(lf::Random::Range(0, YJumpDownRandom));
    const float x = static_cast<float>(lf::Random::Range(0, XOffestRandom));
    // The icon, under this controller, named by its index; the target's place now.
    if (!prefab) co_return;
    lf::GameObject* icon = lf::Instantiate(prefab.Get(), parent ? parent.Get() : &GetTransform());
    icon->GetTransform().SetParent(&GetTransform(), true);
    std::string name = icon->Name();
    // 7 is the length of "(Clone)": "EnergyIcon(Clone)" with index 2 becomes "EnergyIcon2".
    if (const size_t at = name.find("(Clone)"); at != std::string::npos)
        name.replace(at, 7, std::to_string(index));
    icon->SetName(name);
    icon->GetTransform().SetLocalScale({ScaleMin, ScaleMin, 0});
    const lf::Vector3 target = targetPosition ? targetPosition->Position() : icon->GetTransform().Position();
    lf::Ref<lf::GameObject> self(icon);
    lf::Transform* t = &icon->GetTransform();
    // Grow, hop up and land, drift.
    const lf::Vector3 start = t->LocalPosition();
    lf::Tweens::Scale(t, ScaleMax, ScaleAnimDuration).SetEase(scaleAnimCurve);
    lf::SequenceHandle hop = lf::Tweens::NewSequence(t);
    // Both heights count from the start, not from each other: with h 10 and d 6 the icon rises 10,
    // then settles 6 above its start.
    hop.Append(lf::Tweens::LocalMoveY(t, start.y + h, YJumpUpAnimDuration).SetEase(JumpUpAnimCurve))
        .Append(lf::Tweens::LocalMoveY(t, start.y + d, YJumpDownAnimDuration).SetEase(JumpDownAnimCurve));
    lf::Tweens::LocalMoveX(t, start.x + x * static_cast<float>(Xnegative), XAnimDuration)
        .SetEase(OffestAnimCurve);
    // Only the hop is awaited; an `XAnimDuration` longer than the hop plus the 0.5 s pause would
    // still be running when the flight starts.
    co_await hop.WaitForCompletion();
    // A pause, then the flight.
    co_await lf::WaitForSeconds{0.5};
    // The icon may have been destroyed during a wait, so the reference is checked before the icon
    // is used again.
    if (!self) co_return;
    lf::Tweens::Move(&self->GetTransform(), target, 0.65f).SetEase(ease);
    // Must match the flight's 0.65 s, or the arrival would show early or late.
    co_await lf::WaitForSeconds{0.65};
    if (!self) co_return;
    // At the target its first look gives way to the second; the first icon's arrival runs `ac`, every
    // arrival `framAc`.
    lf::Transform& arrived = self->GetTransform();
    if (arrived.ChildCount() > 0) arrived.GetChild(0)->GetGameObject().SetActive(false);
    if (arrived.ChildCount() > 1) arrived.GetChild(1)->GetGameObject().SetActive(true);
    if (index == 0 && ac) ac();
    if (framAc) framAc();
    co_await lf::WaitForSeconds{0.25};
    // Gone 0.75 s after its arrival, its effect shown out.
    co_await lf::WaitForSeconds{0.5};
    if (self) lf::Destroy(self.Get());
}
