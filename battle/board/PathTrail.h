#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/records/Vector4List.h"

namespace lf {
class GameObject;
}

// The path trail of a round: a light that runs along the enemies' first path at the start of each round,
// `speed` world units a second of game time (so it stops while the game is paused). A point whose w is 1
// is a teleport entrance: the trail there ends and a new one starts at the exit. A finished trail stays
// `waitForDead` seconds of game time before it goes; a new round that starts meanwhile takes it up again
// and its pending removal is called off. A component of the battle controller's object; the wave spawner
// starts it.
class PathTrail : public lf::Component {
  public:
    PathTrail() = default;
    PathTrail(const PathTrail& other)
        : lf::Component(other), prefab(other.prefab), speed(other.speed), waitForDead(other.waitForDead) {}

    // ---- Fields ----
    std::vector<Vector4List::Point> pathList;
    lf::Ref<lf::GameObject> prefab;
    float speed = 8;
    float waitForDead = 3;
    lf::Ref<lf::GameObject> currTrail;

    // Keeps `points` and runs the trail along them (a run still going ends first).
    void Round(const std::vector<Vector4List::Point>& points);
    // A trail made from the template at `point`, without rotation.
    lf::GameObject* GetNewCurrTrail(lf::Vector3 point);
    // Removes `go` after `wait` seconds of game time.
    lf::Routine WaitToDestory(lf::Ref<lf::GameObject> go, float wait);

    // The path of the last run; whether a removal of `go` is pending.
    const std::vector<Vector4List::Point>& LastPath() const { return pathList; }
    bool RemovalPending(const lf::GameObject* go) const;

  private:
    lf::Routine Run();
    void ScheduleRemoval(lf::GameObject* go, float wait);
    void CancelRemoval(const lf::GameObject* go);

    lf::RoutineHandle runCor_;
    // The pending removals by trail object id.
    std::map<int, lf::RoutineHandle> removals_;
};
