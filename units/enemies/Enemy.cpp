#include "units/enemies/Enemy.h"

#include <algorithm>
#include <any>
#include <string_view>
#include <utility>

#include "battle/hud/BloodUI.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/audio/AudioController.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/startup/Global.h"
#include "units/enemies/EnemyManager.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

namespace {

constexpr const char* kEffectBundle = "ABPrefab/Effect/Common";

float FrameTime() {
    return lf::Time::DeltaTime();
}

lf::Vector3 PointPosition(const Enemy::Point& p) {
    return {p[0], p[1], p[2]};
}

// The hit reactions an enemy draws from at every hit: a body one and an eye one.
constexpr std::string_view kHitAnimations[] = {"hit1", "hit2"};
constexpr std::string_view kEyeAnimations[] = {"eye1", "eye2", "eye3"};

}  // namespace

// ---- The fight hooks ----

void EnemyFightEvent::Add(ActionEnemyFight listener) {
    if (!listener) return;
    if (!listener.HasOwner() && !listener.IsFunction()) {
        lf::Debug::LogError(std::string(name_) +
                            ": a listener without an owner is refused (add it with its owner object, or keep "
                            "the subscription that Subscribe returns)");
        return;
    }
    listeners_.push_back(std::move(listener));
}

bool EnemyFightEvent::Empty() const {
    return std::none_of(listeners_.begin(), listeners_.end(),
                        [](const ActionEnemyFight& l) { return !l.Expired(); });
}

void EnemyFightEvent::Remove(const ActionEnemyFight& listener) {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        if (*it == listener) {
            listeners_.erase(std::next(it).base());
            return;
        }
    }
}

float EnemyFightEvent::Raise(Enemy* unit, float damage) {
    std::erase_if(listeners_, [](const ActionEnemyFight& l) { return l.Expired(); });
    float result = damage;
    const std::vector<ActionEnemyFight> snapshot = listeners_;
    for (const ActionEnemyFight& listener : snapshot)
        if (!listener.Expired()) result = listener(unit, damage);
    return result;
}

// ---- Life ----

Enemy::Enemy(const Enemy& other)
    : lf::Component(other), IUnit(other), EUIPrefab(other.EUIPrefab), deadPrefab(other.deadPrefab) {}

Enemy::~Enemy() = default;

void Enemy::Awake() {
    collider_ = GetComponent<lf::BoxCollider2D>();
    skeleton = GetComponentInChildren<lf::SkeletonAnimation>(true);
    if (skeleton && skeleton->Core().startingAnimation.empty()) {
        skeleton->Core().startingAnimation = "walk";
        skeleton->Core().startingLoop = true;
    }
}

void Enemy::ResetLife() {
    StopAllCoroutines();
    buffCor = {};
    buffs.Clear();
    running = false;
    left_ = false;
    _hp = oriHp = _shield = _mSp = 0;
    dazedCount = 0;
    inSkill = inProtal = false;
    setTrackComplete = false;
    useSkill1 = nullptr;
    useSkill2 = nullptr;
    OnInited.Clear();
    OndDead.Clear();
    OnHitBefore.Clear();
    OnHitAfter.Clear();
    ReleaseCritEffects();
    ReleaseBar();
    for (lf::Ref<lf::GameObject>* eff : {&slowDownEff, &stunEff, &sleepEff, &dotEff})
        if (*eff) (*eff)->SetActive(false);
    if (collider_) collider_->SetEnabled(true);
}

void Enemy::Init(const EnemyConfig& config, float enemyPercent, EnemyFace face,
                 const std::vector<Point>& path, float z, int pointIndex) {
    // Nothing of an earlier life goes on.
    ResetLife();
    // The camera and the configuration; its own copy of the path at its depth.
    mainCam = lf::Camera::Main();
    useConfig = config;
    CreatePathSelf(path, z);
    // The difficulty value is in Hp() once and in the battle's multiplier again.
    _hp = oriHp = useConfig.Hp() * enemyPercent;
    // Its speed and its place on the path; hit effects live under the scene's effect parent.
    _mSp = useConfig.moveSpeed;
    _roadIndex = pointIndex;
    if (lf::GameObject* effects = lf::GameObject::Find(BattleScene::kEffectParent))
        bulletParent = &effects->GetTransform();
    // Its skin and facing; it walks along its path from now on.
    InitSkin();
    TurnFace(face);
    running = true;
    StartCoroutine(MoveToNextYiled());
    // Each skill on its own: the second does not depend on the first.
    LoadSkill(useConfig.skl1ID, useConfig.skl1Lv, useSkill1);
    if (!running) return;
    LoadSkill(useConfig.skl2ID, useConfig.skl2Lv, useSkill2);
    if (!running) return;
    // The listeners of a new enemy hear.
    OnInited.Raise(this);
}

void Enemy::CreatePathSelf(const std::vector<Point>& path, float z) {
    usePath = path;
    for (Point& p : usePath)
        p[2] = z;
}

void Enemy::LoadSkill(const std::string& id, int level, lf::Ref<EnemySkillBehaviour>& slot) {
    if (id.empty()) return;
    EnemyManager* spawner = EnemyManager::Instance();
    if (!spawner) {
        lf::Debug::LogWarning("Enemy: no spawner to give the skill " + id);
        return;
    }
    EnemySkillBehaviour* skill = spawner->GetSkill(id);
    if (!skill) return;
    slot = skill;
    skill->Init(this, level);
    if (running && skill->Type() == SkillType::Cast) StartCoroutine(SkillTypeCast(slot, level));
}

// ---- Look ----

void Enemy::InitSkin() {
    if (!skeleton || useConfig.skinID == "1") return;
    skeleton->Core().initialSkinName = useConfig.skinID;
    skeleton->Initialize();
    setTrackComplete = false;
}

void Enemy::TurnFace(lf::Vector3 target) {
    const lf::Vector3 from = GetTransform().Position();
    int face = FacesLeft(CurrFace) ? static_cast<int>(EnemyFace::Left) : static_cast<int>(EnemyFace::Right);
    if (!lf::Mathf::Approximately(from.x, target.x))
        face = target.x > from.x ? static_cast<int>(EnemyFace::Right) : static_cast<int>(EnemyFace::Left);
    if (!lf::Mathf::Approximately(from.y, target.y)) face += target.y > from.y ? 2 : 4;
    const EnemyFace old = CurrFace;
    CurrFace = static_cast<EnemyFace>(face);
    if (!skeleton) return;
    skeleton->Core().initialFlipX = FacesLeft(CurrFace);
    skeleton->SetFlipX(FacesLeft(CurrFace));
    if (CurrFace != old) {
        skeleton->Initialize();
        setTrackComplete = false;
    }
}

void Enemy::TurnFace(EnemyFace face) {
    CurrFace = face;
    if (!skeleton) return;
    skeleton->Core().initialFlipX = FacesLeft(face);
    skeleton->SetFlipX(FacesLeft(face));
    skeleton->Initialize();
    setTrackComplete = false;
}

void Enemy::PlayTrack(int track, const std::string& animation, bool loop) {
    if (!skeleton || !skeleton->State()) return;
    skeleton->State()->SetAnimation(track, animation, loop);
}

void Enemy::PlayHitAnimation() {
    if (!skeleton || !skeleton->State()) return;
    lf::AnimationState* state = skeleton->State();
    if (!setTrackComplete) {
        state->AddCompleteListener([self = lf::Ref<Enemy>(this)](lf::TrackEntry& entry) {
            if (self) self->OnComplete(entry);
        });
        setTrackComplete = true;
    }
    if (auto hit = state->SetAnimation(1, kHitAnimations[lf::Random::Range(0, 2)], false))
        hit->timeScale = 0.65f;
    if (auto eye = state->SetAnimation(2, kEyeAnimations[lf::Random::Range(0, 3)], false))
        eye->timeScale = 0.65f;
}

void Enemy::OnComplete(lf::TrackEntry& entry) {
    if (entry.TrackIndex() == 2 && skeleton && skeleton->State()) skeleton->State()->ClearTrack(2);
}

void Enemy::SetEffect(lf::Ref<lf::GameObject>& slot, const char* name, bool show) {
    if (!slot) {
        if (!show) return;
        lf::Ref<lf::GameObject> prefab = lf::AssetStore::LoadTemplate(kEffectBundle, name);
        if (!prefab) return;
        lf::GameObject* made = lf::Instantiate(prefab.Get(), &GetTransform());
        if (!made) return;
        made->SetName(name);
        slot = made;
    }
    if (slot->ActiveSelf() != show) slot->SetActive(show);
}

// ---- Walking ----

lf::Routine Enemy::MoveToNextYiled() {
    const int reachedIndex = _roadIndex - 1;
    const bool hasReached = reachedIndex >= 0 && reachedIndex < static_cast<int>(usePath.size());
    const float marker = hasReached ? usePath[static_cast<size_t>(reachedIndex)][3] : 0;
    // A stay point: here for good.
    if (marker == 2) {
        PlayTrack(0, "idle", true);
        co_return;
    }
    if (_roadIndex < 0 || _roadIndex >= static_cast<int>(usePath.size())) {
        ArrivePoint();
        co_return;
    }
    const lf::Vector3 target = PointPosition(usePath[static_cast<size_t>(_roadIndex)]);
    // A portal: off the board for a moment, then on the exit without walking.
    if (_roadIndex > 0 && marker == 1) {
        GetTransform().SetPosition(Global::protalWaitP);
        inProtal = true;
        float waited = 0;
        while (waited < Global::portalWait) {
            co_await lf::NextFrame{};
            waited += FrameTime();
        }
        GetTransform().SetPosition(target);
        GetTransform().SetLocalScale({1, 1, 1});
        inProtal = false;
        ArrivePoint();
        co_return;
    }
    // Towards the target; a stunned or casting unit neither moves nor measures.
    TurnFace(target);
    auto distance = [this, target] {
        return lf::Vector2::Distance(lf::Vector2(GetTransform().Position()), lf::Vector2(target));
    };
    float last = distance();
    while (last > Global::enemyStopDistance) {
        if (!IsStunned() && !inSkill) {
            last = distance();
            lf::Vector3 at = GetTransform().Position();
            const lf::Vector2 to = lf::Vector2(target) - lf::Vector2(at);
            const float step = _mSp * FrameTime();
            const float length = to.Magnitude();
            if (length <= step || length <= 0) {
                at.x = target.x;
                at.y = target.y;
            } else {
                at.x += to.x / length * step;
                at.y += to.y / length * step;
            }
            GetTransform().SetPosition(at);
        }
        co_await lf::NextFrame{};
    }
    // Then the next point of the path, or the end of it.
    ArrivePoint();
}

void Enemy::ArrivePoint() {
    ++_roadIndex;
    if (_roadIndex < static_cast<int>(usePath.size()))
        StartCoroutine(MoveToNextYiled());
    else
        WhenArrive();
}

// ---- Leaving ----

void Enemy::ReleaseCritEffects() {
    PoolManager* pool = PoolManager::Instance();
    for (const lf::Ref<lf::GameObject>& crit : critQueue) {
        if (!crit) continue;
        if (pool && critPrefab)
            pool->RecycleBullet(critPrefab->GetInstanceID(), crit.Get(), false);
        else
            lf::Destroy(crit.Get());
    }
    critQueue.clear();
}

void Enemy::ReleaseBar() {
    if (!enemyUI) return;
    enemyUI->StopFollow();
    if (PoolManager* pool = PoolManager::Instance())
        pool->Recycle(&enemyUI->GetGameObject(), false);
    else
        lf::Destroy(&enemyUI->GetGameObject());
    enemyUI = nullptr;
}

void Enemy::LeaveBattle() {
    left_ = true;
    running = false;
    if (collider_) collider_->SetEnabled(false);
    // The towers, the roster and the spawner drop the unit.
    QMsgDispatcher::SendGlobalMsg(
        nullptr, MsgName::IUnitRecycle,
        {std::any(GetTransform().GetInstanceID()), std::any(static_cast<IUnit*>(this))});
    // Its routines and buffs stopped.
    StopAllCoroutines();
    buffCor = {};
    buffs.Clear();
    // Its crit effects and health bar released; the unit back to the pool (destroyed without one).
    ReleaseCritEffects();
    ReleaseBar();
    if (PoolManager* pool = PoolManager::Instance())
        pool->Recycle(&GetGameObject(), true);
    else
        lf::Destroy(&GetGameObject());
}

void Enemy::WhenArrive() {
    if (left_) return;
    LeaveBattle();
    // It takes its escape damage from the base HP, with a vibration.
    if (StageManager* stage = StageManager::Instance()) stage->SetHpChange(-useConfig.Escape);
    SDKInterface::Instance()->Vibrate(0.5f);
}

void Enemy::Dead(bool mandatory) {
    if (left_) return;
    const lf::Vector3 at = GetHitPosition();
    LeaveBattle();
    // Its death effect from the pool where it was struck.
    if (deadPrefab) {
        if (PoolManager* pool = PoolManager::Instance()) {
            lf::Transform* parent = bulletParent ? bulletParent.Get() : nullptr;
            if (lf::GameObject* eff = pool->Get(deadPrefab.Get(), parent, "", false)) {
                eff->GetTransform().SetPosition(at);
                eff->SetActive(true);
            }
        }
    }
    // Its death sound.
    AudioController::Instance()->SoundPlay("Battle_EnemyDie" + useConfig.KindId, &GetGameObject());
    // A forced death is silent: no death skill fires.
    if (!mandatory) OndDead.Raise(this);
}

// ---- IUnit ----

bool Enemy::IsMoveSpeedDown() {
    return _mSp != useConfig.moveSpeed;
}

bool Enemy::IsDead() {
    return _hp <= 0 || !running;
}

void Enemy::GetHp(float& hp, float& full, float& shield) {
    hp = _hp;
    full = oriHp;
    shield = _shield;
}

lf::Vector3 Enemy::GetHitPosition() {
    lf::Vector3 p = GetTransform().Position();
    p.z = 0;
    return p;
}

BloodUI* Enemy::GetEUI() {
    if (enemyUI) return enemyUI.Get();
    if (left_) return nullptr;
    if (!EUIPrefab) EUIPrefab = lf::AssetStore::LoadTemplate(kBarBundle, kBarName);
    if (!EUIPrefab) return nullptr;
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return nullptr;
    lf::GameObject* parentObject = lf::GameObject::Find(BattleScene::kUnitInfoParent);
    lf::GameObject* bar =
        pool->Get(EUIPrefab.Get(), parentObject ? &parentObject->GetTransform() : nullptr, "", false);
    if (!bar) return nullptr;
    BloodUI* ui = bar->GetComponent<BloodUI>();
    if (!ui) {
        lf::Debug::LogError("Enemy: the health bar template has no BloodUI");
        return nullptr;
    }
    lf::Transform* follow = GetTransform().Find("HpBarRoot/HpBar");
    ui->Init(mainCam.Get(), follow ? follow : &GetTransform(), this);
    enemyUI = ui;
    return ui;
}

float Enemy::BeforeHitCalculateDamage(float damage) {
    return OnHitBefore.Empty() ? damage : OnHitBefore.Raise(this, damage);
}

void Enemy::EndHitCalculate(float damage) {
    OnHitAfter.Raise(this, damage);
}

void Enemy::TakeDamage(float damage, KillAction killAc, bool isCrit) {
    // The shield takes a hit first; damage of 0 or less heals, never past full health.
    if (damage > 0) {
        damage = BeforeHitCalculateDamage(damage);
        if (_shield <= 0) {
            _hp -= damage;
        } else if (_shield < damage) {
            _hp -= damage - _shield;
            _shield = 0;
        } else {
            _shield -= damage;
        }
    } else {
        _hp = std::min(_hp - damage, oriHp);
    }
    // Lethal only for a unit still running.
    const bool lethal = _hp <= 0 && running;
    // A crit shows its number, and its effect unless the hit kills.
    if (isCrit && damage > 0) {
        if (StageManager* stage = StageManager::Instance())
            stage->steps.DisplayCritDamage(&GetTransform(), damage, false);
        if (!lethal && !left_)
            if (lf::GameObject* crit = GetCritGo()) crit->GetTransform().SetPosition(GetHitPosition());
    }
    if (!lethal) {
        // A unit that has left shows nothing more.
        if (left_) return;
        if (BloodUI* bar = GetEUI()) {
            bar->SetBlood(true);
            bar->RefreshNow();
        }
        if (damage > 0) {
            PlayHitAnimation();
            EndHitCalculate(damage);
        }
        return;
    }
    // The killer pays from its callback, after the unit has left; a death that leaves the unit on the
    // board (a reborner's egg) pays nothing, so a unit is paid for once.
    Dead(false);
    if (left_) CallIfLive(killAc, GetHitPosition(), static_cast<IUnit*>(this));
}

void Enemy::TakeShield(float amount) {
    _shield += amount;
    if (BloodUI* bar = GetEUI()) bar->RefreshNow();
}

lf::GameObject* Enemy::GetCritGo() {
    if (!critPrefab) critPrefab = lf::AssetStore::LoadTemplate(kEffectBundle, "CommonCritHit");
    if (!critPrefab) return nullptr;
    std::erase_if(critQueue, [](const lf::Ref<lf::GameObject>& go) { return !go; });
    if (!critQueue.empty() && !critQueue.front()->ActiveSelf()) {
        lf::Ref<lf::GameObject> go = critQueue.front();
        critQueue.pop_front();
        go->SetActive(true);
        critQueue.push_back(go);
        return go.Get();
    }
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return nullptr;
    lf::GameObject* go = pool->GetBullet(critPrefab->GetInstanceID(), critPrefab.Get(),
                                         bulletParent ? bulletParent.Get() : nullptr, "", false);
    if (!go) return nullptr;
    critQueue.push_back(go);
    go->SetActive(true);
    return go;
}

// ---- Buffs ----

void Enemy::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff) {
    // A unit that no longer runs takes no buffs.
    if (!buff || !running) return;
    buffs.Add(buff);
    buffs.RegisterID(buff);
    if (!buffCor.IsRunning()) buffCor = StartCoroutine(BuffHolder());
}

void Enemy::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, TimeOutAction acTimeOut) {
    if (!buff || !running) return;
    buffs.RegisterID(buff, std::move(acTimeOut));
    TakeBuff(std::move(buff));
}

void Enemy::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float takeDamage, KillAction killAc) {
    if (!buff || !running) return;
    buffs.RegisterDamage(buff, takeDamage);
    buffs.RegisterKillAc(buff, std::move(killAc));
    TakeBuff(std::move(buff));
}

void Enemy::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float takeDamage, KillAction killAc,
                     TimeOutAction acTimeOut) {
    if (!buff || !running) return;
    if (acTimeOut) buffs.RegisterID(buff, std::move(acTimeOut));
    TakeBuff(std::move(buff), takeDamage, std::move(killAc));
}

lf::Routine Enemy::BuffHolder() {
    // After a pass in which a buff ran out, the recalculation made at once serves the next pass too, so
    // damage over time is dealt once per tick.
    bool recalculated = false;
    while (true) {
        // The routine ends with the last buff.
        if (buffs.Empty()) {
            buffCor = {};
            co_return;
        }
        // Buffs do not tick while the unit passes a portal.
        if (inProtal) {
            co_await lf::NextFrame{};
            continue;
        }
        // The values of the buffs in force, unless the pass before has just recalculated them.
        if (!recalculated) {
            CalculateAllBuff();
            if (!running) co_return;
        }
        recalculated = false;
        co_await lf::WaitForSeconds{kBuffTick};
        // Every buff is timed by one tick; those that run out go.
        bool ranOut = false;
        const std::vector<UnitBuffs::Buff> carried = buffs.List();
        for (const UnitBuffs::Buff& buff : carried) {
            if (!buffs.Carries(buff.get())) continue;
            if (buffs.BuffTiming(buff.get(), kBuffTick)) continue;
            ranOut = true;
            buffs.Remove(buff.get());
            if (buff->buffType == EnemyBuffType::Dazed) --dazedCount;
            const TimeOutAction timeOut = buffs.GetActionTimeOut(buff.get());
            buffs.UnRegisterAll(buff.get());
            CallIfLive(timeOut, static_cast<IUnit*>(this), 0, false);
            if (!running) co_return;
        }
        if (ranOut) {
            CalculateAllBuff();
            if (!running) co_return;
            recalculated = true;
        }
    }
}

void Enemy::CalculateAllBuff() {
    float damage = 0, speedUp = 0, slow = 0;
    int look = 0;
    KillAction killAc;
    dazedCount = 0;
    const std::vector<UnitBuffs::Buff> carried = buffs.List();
    for (const UnitBuffs::Buff& buff : carried) {
        switch (buff->buffType) {
            // The last damaging buff of the list gives the kill callback, even when it has none.
            case EnemyBuffType::DamageRatio:
                damage += buff->buffStrength * buffs.GetSendDamage(buff.get());
                killAc = buffs.GetBuffKillAction(buff.get());
                break;
            // The strongest of each kind counts.
            case EnemyBuffType::MoveSpeedUp:
                speedUp = std::max(speedUp, buff->buffStrength);
                break;
            case EnemyBuffType::MoveSpeedDown:
                slow = std::max(slow, buff->buffStrength);
                break;
            // Every daze counts; the highest stun look among them shows.
            case EnemyBuffType::Dazed:
                ++dazedCount;
                if (buff->dazedKind != 0 && buff->dazedKind > look) look = buff->dazedKind;
                break;
            default:
                break;
        }
    }
    // The damage over time, as one hit.
    if (damage != 0) {
        TakeDamage(damage, killAc, false);
        // Gone, or changed by the hit (a reborner's egg): nothing more of this pass applies.
        if (!running || IsDead()) return;
    }
    SetEffect(dotEff, "DotDebuff", damage != 0);
    // The move speed from the strongest speed-up less the strongest slow; the stun look from the dazes.
    SetMoveSp(1 + speedUp - slow);
    SetStun(look);
}

void Enemy::SetMoveSp(float factor) {
    // Slows never make a unit walk backwards.
    factor = std::max(0.0f, factor);
    _mSp = useConfig.moveSpeed * factor;
    SetEffect(slowDownEff, "SlowDownEff", _mSp < useConfig.moveSpeed);
}

void Enemy::SetStun(int kind) {
    if (dazedCount <= 0) {
        for (lf::Ref<lf::GameObject>* eff : {&stunEff, &sleepEff}) {
            if (!*eff) continue;
            (*eff)->SetActive(false);
            PlayTrack(0, "walk", true);
        }
        return;
    }
    SetEffect(sleepEff, "SleepEff", kind == 1);
    SetEffect(stunEff, "StunEff", kind == 0);
    if (skeleton && skeleton->State()) {
        auto current = skeleton->State()->GetCurrent(0);
        if (!current || current->Animation() != "stun") PlayTrack(0, "stun", true);
    }
}

// ---- Skills ----

lf::Routine Enemy::SkillTypeCast(lf::Ref<EnemySkillBehaviour> skill, int level) {
    // The first cast waits for the skill's first cool-down.
    float counter = skill ? -skill->CoolDownFirst() : 0;
    // The counter runs on while the unit is stunned or in a portal.
    while (running && skill) {
        counter += FrameTime();
        if (inSkill || inProtal || IsStunned()) {
            co_await lf::NextFrame{};
            continue;
        }
        if (counter >= 0) {
            inSkill = true;
            counter = 0;
            co_await CastHold(skill, level, skill->CastTime());
            inSkill = false;
            if (!skill) co_return;
            counter = -skill->GetCoolDown(level);
        }
        co_await lf::NextFrame{};
    }
}

lf::Routine Enemy::CastHold(lf::Ref<EnemySkillBehaviour> skill, int level, float holdTime) {
    if (!skill) co_return;
    // The skill takes hold of the unit, which plays its cast.
    skill->HoldSkill(this);
    PlayTrack(0, "cast1", true);
    // A stun ends the hold.
    float held = 0;
    while (held < holdTime && !IsStunned()) {
        co_await lf::NextFrame{};
        held += FrameTime();
    }
    if (!skill) co_return;
    // Unless a stun broke the hold: the cast, then its animation back to the walk.
    if (!IsStunned()) {
        skill->CastSkill(this, level);
        if (!running) co_return;
        if (skeleton && skeleton->State()) {
            skeleton->State()->SetAnimation(0, "cast2", false);
            skeleton->State()->AddAnimation(0, "walk", true, 0);
        }
    } else {
        PlayTrack(0, "walk", true);
    }
    // The skill lets go of the unit either way.
    skill->StopHold(this);
}
