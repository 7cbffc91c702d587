/*
 * Collects the particle systems once at start, inactive children included, and polls them every
 * frame. The poll and the timed coroutine both end in Remove, so whichever comes first ends the
 * effect.
 */
#include "foundation/widgets/ParticleAutoDestruction.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "foundation/pools/Yielders.h"

using namespace lf;

void ParticleAutoDestruction::Start() {
    particleSystems.clear();
    for (ParticleSystem* ps : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        particleSystems.emplace_back(ps);
}

void ParticleAutoDestruction::Update() {
    // One system still running is enough to wait; a destroyed one fails the Ref test and no longer
    // holds the effect back.
    for (const Ref<ParticleSystem>& ps : particleSystems)
        if (ps && !ps->IsStopped()) return;
    Remove();
}

void ParticleAutoDestruction::Remove() {
    if (isDestroy)
        Destroy(&GetGameObject());
    else
        GetGameObject().SetActive(false);
}

void ParticleAutoDestruction::TimeLimit(float seconds) {
    StartCoroutine([](ParticleAutoDestruction* self, float s) -> Routine {
        co_await *Yielders::GetWaitForSeconds(s);
        self->Remove();
    }(this, seconds));
}
