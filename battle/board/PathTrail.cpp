/*
 * Moves one trail object along a list of points, a step each frame, and hands finished trails to
 * timed removals. Round restarts the movement, but the removals run in routines of their own and
 * go on across rounds. The map of removals, keyed by object id, is what lets a new run call off
 * the removal of the trail it takes up again.
 */
#include "battle/board/PathTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

lf::Vector3 At(const Vector4List::Point& p) {
    return {p[0], p[1], p[2]};
}

// A straight step from `from` towards `to` of at most `step`.
lf::Vector3 Towards(lf::Vector3 from, lf::Vector3 to, float step) {
    const lf::Vector3 d = to - from;
    const float length = d.Magnitude();
    // Landing on `to` when it is within one step prevents overshooting. Otherwise the difference
    // is scaled down: 10 units away with a step of 2 gives a factor of 0.2.
    if (length <= step || length == 0) return to;
    return from + d * (step / length);
}

}  // namespace

void PathTrail::Round(const std::vector<Vector4List::Point>& points) {
    pathList = points;
    runCor_.Stop();
    runCor_ = StartCoroutine(Run());
}

lf::GameObject* PathTrail::GetNewCurrTrail(lf::Vector3 point) {
    if (!prefab) return nullptr;
    lf::GameObject* trail = lf::Instantiate(prefab.Get(), point);
    trail->GetTransform().SetEulerAngles({0, 0, 0});
    return trail;
}

lf::Routine PathTrail::WaitToDestory(lf::Ref<lf::GameObject> go, float wait) {
    co_await lf::WaitForSeconds{wait};
    if (go) {
        // The entry goes together with the object, so the map holds no handle for a trail that no
        // longer exists.
        removals_.erase(go->GetInstanceID());
        lf::Destroy(go.Get());
    }
}

void PathTrail::ScheduleRemoval(lf::GameObject* go, float wait) {
    if (!go) return;
    // Keeps one removal per trail; an older one left running would destroy it too early.
    CancelRemoval(go);
    removals_[go->GetInstanceID()] = StartCoroutine(WaitToDestory(go, wait));
}

void PathTrail::CancelRemoval(const lf::GameObject* go) {
    if (!go) return;
    auto it = removals_.find(go->GetInstanceID());
    if (it == removals_.end()) return;
    it->second.Stop();
    removals_.erase(it);
}

bool PathTrail::RemovalPending(const lf::GameObject* go) const {
    if (!go) return false;
    auto it = removals_.find(go->GetInstanceID());
    return it != removals_.end() && it->second.IsRunning();
}

lf::Routine PathTrail::Run() {
    if (pathList.empty()) co_return;
    // The trail at the first point: a new one, or the last one taken up again (its removal called off).
    size_t i = 1;
    if (!currTrail || currTrail->IsDestroyPending()) {
        currTrail = GetNewCurrTrail(At(pathList[0]));
    } else {
        CancelRemoval(currTrail.Get());
        currTrail->GetTransform().SetPosition(At(pathList[0]));
        currTrail->SetActive(true);
    }
    // Point by point on game time.
    while (i < pathList.size()) {
        lf::GameObject* trail = currTrail.Get();
        if (!trail) co_return;
        lf::Transform& t = trail->GetTransform();
        const lf::Vector3 target = At(pathList[i]);
        t.SetPosition(Towards(t.Position(), target, speed * lf::Time::DeltaTime()));
        // At most one point is passed per frame, and the rest of a step is not carried over to the
        // next stretch.
        if (lf::Vector3::Distance(t.Position(), target) < 0.1f) {
            if (i == pathList.size() - 1) {
                ScheduleRemoval(trail, waitForDead);
            } else if (pathList[i][3] == 1) {
                // Through the teleport: this trail ends here, a new one starts at the exit.
                ScheduleRemoval(trail, 3);
                // Index i + 1 exists, because the last point was handled by the branch above. The
                // new trail already stands on the next target, so the following frame passes that
                // point at once.
                currTrail = GetNewCurrTrail(At(pathList[i + 1]));
            }
            ++i;
        }
        co_await lf::NextFrame{};
    }
}
