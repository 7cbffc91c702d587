#include "units/enemies/EnemyTurtle.h"

#include "battle/hud/BloodUI.h"
#include "engine/core/Time.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

void EnemyTurtle::Init(const EnemyConfig& config, float enemyPercent, EnemyFace face,
                       const std::vector<Point>& path, float z, int pointIndex) {
    inDefend = false;
    Enemy::Init(config, enemyPercent, face, path, z, pointIndex);
}

void EnemyTurtle::PlayIfNotPlaying(const char* animation) {
    if (!skeleton || !skeleton->State()) return;
    auto current = skeleton->State()->GetCurrent(0);
    if (!current || current->Animation() != animation) PlayTrack(0, animation, true);
}

lf::Routine EnemyTurtle::CastHold(lf::Ref<EnemySkillBehaviour> skill, int level, float holdTime) {
    if (!skill) co_return;
    // The skill takes hold of the turtle, which goes into its shell.
    skill->HoldSkill(this);
    PlayTrack(0, "defend_in", true);
    // A stun ends the hold early.
    float held = 0;
    while (held < holdTime && !IsStunned()) {
        co_await lf::NextFrame{};
        held += lf::Time::DeltaTime();
    }
    if (!skill) co_return;
    // Stunned or not, the shell closes.
    skill->CastSkill(this, level);
    if (!running) co_return;
    PlayTrack(0, "defend_idle", true);
    skill->StopHold(this);
}

void EnemyTurtle::PlayHitAnimation() {
    if (!inDefend) {
        Enemy::PlayHitAnimation();
        return;
    }
    if (!skeleton || !skeleton->State()) return;
    lf::AnimationState* state = skeleton->State();
    if (!setTrackComplete) {
        state->AddCompleteListener([self = lf::Ref<Enemy>(this)](lf::TrackEntry& entry) {
            if (self) self->OnComplete(entry);
        });
        setTrackComplete = true;
    }
    if (auto hit = state->SetAnimation(1, "defend_hit", false)) hit->timeScale = 1;
}

void EnemyTurtle::SetStun(int kind) {
    // Out of the shell unless the shell look below closes it again.
    const bool wasClosed = inDefend;
    inDefend = false;
    // Without a daze: a unit out of its shell takes the base look; one in its shell comes out and walks on.
    if (dazedCount <= 0) {
        if (!wasClosed) {
            Enemy::SetStun(kind);
            return;
        }
        if (skeleton && skeleton->State()) {
            skeleton->State()->SetAnimation(0, "defend_out", false);
            skeleton->State()->AddAnimation(0, "walk", true, 0);
        }
        return;
    }
    // The shell look closes the shell; the stun and sleep effects stay off.
    if (kind == 2) {
        inDefend = true;
        SetEffect(stunEff, "StunEff", false);
        SetEffect(sleepEff, "SleepEff", false);
        PlayIfNotPlaying("defend_idle");
        return;
    }
    // Sleep or stun; any other look changes nothing further.
    if (kind == 0 || kind == 1) Enemy::SetStun(kind);
}

void EnemyTurtle::ClearShiled() {
    _shield = 0;
    if (BloodUI* bar = GetEUI()) bar->RefreshNow();
    if (skeleton && skeleton->State()) skeleton->State()->ClearTrack(1);
}
