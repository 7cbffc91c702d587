/*
 * Sets up and drives a tower that borrows a hero's skeleton. SetInitValue fills the fields,
 * resolves both sounds and takes a wave-scaled attack buff, which RoundChange then rewrites in
 * place. In combat TurnFace picks a side and, when it changes, passes it through CurrFace to
 * SetPuppetAnim and SetFirePosition. The damage, interval and muzzle code all read useData, so it
 * must be set before they run; SetBulletPrefab swaps it for a copy before writing the skin's look.
 */
#include "towers/kinds/TowerHSAutoBase.h"

#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/audio/AudioController.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "towers/core/VirtualTower.h"
#include "units/hero/Hero.h"

using namespace lf;

bool TowerHSAutoBase::Hero2WearsSkin2() {
    return SaveData::GetHeroWearSuit(HeroClass::Hero2) == 2;
}

AudioName TowerHSAutoBase::SharedHitAudio(const std::string& id) {
    switch (Hero::currHero) {
        case HeroClass::Hero5:
            return AudioName::HS5002_hit;
        case HeroClass::Girl:
            return AudioName::Null;
        default: {
            AudioName sound = AudioName::Null;
            TryParseAudioName(id + "_hit", sound);
            return sound;
        }
    }
}

// Does not call Tower::SetInitValue, so the set-up state this form relies on is assigned here. The
// passed cost and level are ignored.
void TowerHSAutoBase::SetInitValue(Ref<IUnit> focus, std::string id, std::shared_ptr<TowerData> data,
                                   Vector3Int seat, float atkUp, float, int) {
    // What the roster knows; always level 3, never an upgrade.
    currFocus = focus;
    currFocusId = focus ? UnitId(focus.Get()) : 0;
    // id and data are moved away here, so the steps below read towerID and useData instead.
    towerID = std::move(id);
    useData = std::move(data);
    useV3 = seat;
    baseAtkUp = atkUp;
    Level = 3;
    nextCost = kNoNextCost;
    // The attack and hit sounds by the form's id.
    atkAudioName = AudioName::Null;
    TryParseAudioName(towerID + "_cast", atkAudioName);
    hitAudioName = HitAudioOf(towerID);
    // Range lists, the range trigger and the hint.
    eIdList.clear();
    bIdList.clear();
    idToIUnitDict.clear();
    operationCol = GetComponent<CircleCollider2D>();
    growTipsTr = GetTransform().Find("Tips");
    // The level-3 art and its fire position.
    SetLevelScale(3);
    SetFirePosition();
    // The wave buff: roundUp more attack for every wave so far.
    StageManager* stage = StageManager::Instance();
    buff = std::make_shared<TowerBuffInstance>();
    buff->noEffect = true;
    buff->buffType = TowerBuffType::Atk;
    // The strength is a product, not a running sum: roundUp 0.1 at wave 4 gives 0.4. roundUp is
    // read now, so a value assigned after set-up counts from the next RoundChange.
    buff->buffStrength = roundUp * static_cast<float>(stage ? stage->round : 0);
    TakeBuff(buff, true);
    // It follows every wave change for the rest of the battle.
    if (stage) stage->OnRoundChange += Delegate<void(int)>(this, &TowerHSAutoBase::RoundChange);
}

void TowerHSAutoBase::RoundChange(int roundNow) {
    if (!buff) return;
    // buff is the same object that was handed to TakeBuff, so its strength is overwritten instead
    // of stacking a second buff.
    buff->buffStrength = roundUp * static_cast<float>(roundNow);
    CalculateAllValue();
}

void TowerHSAutoBase::SetBulletPrefab(const VirtualTower& vt) {
    if (!useData) return;
    // The tower's own copy of its configuration, made once.
    if (!ownData_) {
        useData = std::make_shared<TowerData>(*useData);
        ownData_ = true;
    }
    useData->bulletHeadPrefab = vt.bulletHeadPrefab;
    useData->bulletPrefab = vt.bulletPrefab;
    useData->bulletHitPrefab = vt.bulletHitPrefab;
    useData->bulletOther1 = vt.bulletOther1;
    useData->bulletOther2 = vt.bulletOther2;
    useData->firePositionLeft = vt.firePositionLeft;
    useData->firePositionRight = vt.firePositionRight;
}

void TowerHSAutoBase::FollowEnergyChange(float) {}

// Empty, so the SetLevelScale(3) call during set-up leaves the scale alone.
void TowerHSAutoBase::SetLevelScale(int) {}

void TowerHSAutoBase::SetPuppetSkin() {}

void TowerHSAutoBase::LevelUp(float) {}

void TowerHSAutoBase::TurnFace(IUnit* target) {
    if (!target) return;
    // Left or right only, beyond the facing threshold; otherwise the face stays.
    const float dx = target->GetTransform().Position().x - GetTransform().Position().x;
    // Kept for comparison, because SetPuppetAnim re-initialises the skeleton and should run only
    // when the side really changes.
    const TowerFace previous = CurrFace;
    if (dx > Global::TowerFaceCheck)
        CurrFace = TowerFace::Right;
    else if (dx < -Global::TowerFaceCheck)
        CurrFace = TowerFace::Left;
    if (CurrFace != previous) {
        SetPuppetAnim();
        SetFirePosition();
    }
}

void TowerHSAutoBase::SetPuppetAnim() {
    if (!puppet) return;
    if (CurrFace == TowerFace::Left)
        puppet->SetFlipX(true);
    else if (CurrFace == TowerFace::Right)
        puppet->SetFlipX(false);
    puppet->Initialize();
    // The re-initialisation drops the hero's animation-complete listener: the hero registers it again.
    if (hero) hero->setTrackComplete = false;
}

void TowerHSAutoBase::SetFirePosition() {
    if (!firePosition || !useData) return;
    if (CurrFace == TowerFace::Right)
        firePosition->SetLocalPosition(useData->firePositionRight);
    else if (CurrFace == TowerFace::Left)
        firePosition->SetLocalPosition(useData->firePositionLeft);
}

// fix acts as a speed factor and must not be zero: an interval of 1.2 with fix 1.5 becomes 0.8.
void TowerHSAutoBase::SetAtkInterval(float fix, bool) {
    if (useData)
        attackInterval = LevelValueOf(&TowerData::atkIntervalList, attackInterval, "atkIntervalList") / fix;
}

// A level value of 100 with baseAtkUp 0.2 and fix 1.5 gives 100 x 1.2 x 1.5 = 180.
void TowerHSAutoBase::SetDamage(float fix, bool) {
    if (useData)
        damage = LevelValueOf(&TowerData::atkValue1List, damage, "atkValue1List") * (baseAtkUp + 1) * fix;
}

void TowerHSAutoBase::PlayAt(AudioName sound) {
    if (sound == AudioName::Null) return;
    if (AudioController* audio = AudioController::Instance())
        audio->SoundPlay(sound, &GetGameObject(), false, 0, false, 1);
}

void TowerHSAutoBase::AtkSound() {
    PlayAt(atkAudioName);
}

void TowerHSAutoBase::AtkHit() {
    // The Girl plays no hit sound.
    if (Hero::currHero == HeroClass::Girl) return;
    PlayAt(hitAudioName);
}

// Idle is queued behind the one-shot attack on the same track, so the body returns to its loop
// without another call.
void TowerHSAutoBase::PuppetAtk() {
    if (!puppet) return;
    AnimationState* state = puppet->State();
    if (!state) return;
    state->SetAnimation(0, AttackAnimation(), false);
    state->AddAnimation(0, "idle", true, 0);
}

// The time runs first and freezes are checked only after it: in a 1 s wait, a freeze from 0.2 to
// 0.7 s adds nothing, while one lasting until 1.4 s holds the tower until then.
Routine TowerHSAutoBase::YieldToWaitSomeTime(float time) {
    co_await WaitForSeconds{time};
    // Still while frozen or while the hero casts a skill.
    while (freezeCount > 0 || (hero && hero->inSkill))
        co_await NextFrame{};
}
