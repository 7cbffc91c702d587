/*
 * Runs one tower: its set-up, art, stats, buffs, range lists, bus messages and removal.
 * SetInitValue has to fill in the id, configuration and level before StartRoutine reads them to
 * attach talents, register for messages and start the attack loop. Level-ups and buff changes go
 * through CalculateAllValue, which works the stats out again from the configuration and the
 * carried records. Trigger callbacks and the recycle message keep the same id lists, and most bus
 * messages are passed on as hooks. Recycle announces the removal while the tower can still hear
 * it; DisableStep then undoes the registrations.
 */
#include "towers/core/Tower.h"

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <utility>

#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/AssetRef.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/UVMove.h"
#include "profile/SaveData.h"
#include "towers/core/TowerManager.h"
#include "towers/launchers/BulletControl.h"
#include "towers/talents/TowerTalent.h"

using namespace lf;

namespace {

constexpr const char* kEffectBundle = "ABPrefab/Effect/Common";

// The per-level value of a list (index lv - 1), or `fallback` (logged) when the list is too short.
float LevelValue(const std::vector<float>& list, int lv, float fallback, const char* field,
                 const std::string& id) {
    // Levels count from 1 and the list from 0: level 3 of a three-entry list reads index 2, while
    // level 0 or 4 takes the fallback.
    if (lv >= 1 && lv <= static_cast<int>(list.size())) return list[static_cast<std::size_t>(lv - 1)];
    Debug::LogWarning("炮塔" + id + "的" + field + "缺少等级" + std::to_string(lv) + "的数值");
    return fallback;
}

}  // namespace

// Makes a new record instead of handing out the one inside the shared asset, so that the strength
// can come from another list of TowerData at this tower's level without changing the asset for
// other towers. The answer is null when the tower has no data or its debuff type is None.
std::shared_ptr<EnemyBuffInstance> Tower::RebuiltDebuff(std::vector<float> TowerData::*strength) const {
    if (!useData || useData->eBuffInstance.buffType == EnemyBuffType::None) return nullptr;
    auto rebuilt = std::make_shared<EnemyBuffInstance>();
    rebuilt->buffType = useData->eBuffInstance.buffType;
    rebuilt->buffDuration = useData->eBuffInstance.buffDuration;
    rebuilt->dazedKind = useData->eBuffInstance.dazedKind;
    rebuilt->buffStrength = LevelValueOf(strength, 0, "value list of the debuff");
    return rebuilt;
}

// The member pointer names which list of TowerData to read, so one method serves every per-level
// list.
float Tower::LevelValueOf(std::vector<float> TowerData::*list, float fallback, const char* field) const {
    if (!useData) return fallback;
    return LevelValue((*useData).*list, Level, fallback, field, towerID);
}

namespace {

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The result tells whether the id was listed. OnTriggerExit2D relies on it to ignore a unit that
// has already been taken out.
bool RemoveId(std::vector<int>& list, int id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

// Only the bases are copied. Every field of the copy starts at its own default, so buffs, range
// lists and registration flags of the source are not carried over.
Tower::Tower(const Tower& other) : Component(other), IMsgReceiver(other), ITriggerListener(other) {}

Tower::~Tower() = default;

void Tower::Awake() {
    // The template's parts, found again on this copy (a copied Ref still points at the template's).
    bulletControl = GetComponent<BulletControl>();
    firePosition = GetTransform().Find("FirePosition");
    // Cleared first, so that a tower without a "Puppet" child ends up with no puppet; the art
    // methods test for that.
    puppet.Reset();
    if (Transform* art = GetTransform().Find("Puppet"))
        puppet = art->GetGameObject().GetComponent<SkeletonAnimation>();
    growTipsTr = GetTransform().Find("Tips");
    operationCol = GetComponent<CircleCollider2D>();
}

void Tower::Start() {
    StartCoroutine(StartRoutine());
}

void Tower::OnDisable() {
    DisableStep();
}

// ---- Set-up ----

void Tower::SetInitValue(Ref<IUnit> focus, std::string id, std::shared_ptr<TowerData> data, Vector3Int seat,
                         float atkUp, float next, int lv) {
    // The battle's focus as it stands.
    currFocus = focus;
    // The id is kept beside the handle so that OnIUnitRecycle can compare ids without asking the
    // unit.
    currFocusId = focus ? UnitId(focus.Get()) : 0;
    // What the roster hands over: id, configuration, seat, next price and the hero's bonus.
    towerID = std::move(id);
    useData = std::move(data);
    useV3 = seat;
    nextCost = next;
    baseAtkUp = atkUp;
    // Range lists start empty.
    eIdList.clear();
    bIdList.clear();
    idToIUnitDict.clear();
    // The range trigger and the upgrade hint.
    operationCol = GetComponent<CircleCollider2D>();
    growTipsTr = GetTransform().Find("Tips");
    // Level; the template's skeleton scale is the level-3 size.
    Level = lv;
    // Has to be read before SetLevelScale changes the scale. Read afterwards at level 1, the base
    // would already be 0.7 of the full size, and level 3 would never reach it.
    if (puppet) oriScale = puppet->GetTransform().LocalScale();
    // The art for the level.
    SetLevelScale(Level);
    SetPuppetSkin();
    SetFirePosition();
}

Routine Tower::StartRoutine() {
    // The launcher, then one frame.
    InitBulletControl();
    co_await NextFrame{};

    // Talents, in the order general, special, class: the order of the damage chain.
    if (SaveData::GetNodeIsUnlock(UnlockNode::TowerTalentWall) && useData &&
        useData->towerClass != TowerClass::None && towerID.find("HS") == std::string::npos) {
        if (TowerManager* roster = TowerManager::Instance()) {
            std::vector<std::shared_ptr<TowerTalent>> assets;
            std::vector<int> levels;
            roster->GetGeneralTalentList(assets, levels);
            // The two lists run in parallel: levels[i] belongs to assets[i]. The loop ends with
            // the shorter one, and a talent at level 0 is skipped.
            for (std::size_t i = 0; i < assets.size() && i < levels.size(); ++i)
                if (assets[i] && levels[i] > 0)
                    assets[i]->Init(this, talentFocusList, talentFocusRarityList, levels[i]);
            std::shared_ptr<TowerTalent> special;
            int specialLv = 0;
            roster->GetSpTalent(towerID, special, specialLv);
            if (special && specialLv > 0)
                special->Init(this, talentFocusList, talentFocusRarityList, specialLv);
            roster->GetClassTalentList(useData->towerClass, assets, levels);
            for (std::size_t i = 0; i < assets.size() && i < levels.size(); ++i)
                if (assets[i] && levels[i] > 0)
                    assets[i]->Init(this, talentFocusList, talentFocusRarityList, levels[i]);
        }
    }

    // Messages, stats, the flags of a running tower.
    RegisterMsg();
    // Comes after the talents, so that records in buffList by now count, and before Fight starts,
    // so that the loop begins with valid stats.
    CalculateAllValue();
    attackReady = true;
    running = true;
    inited = true;

    // The attack loop.
    StartCoroutine(Fight());

    // The upgrade hint follows the battle's energy.
    if (StageManager* stage = StageManager::Instance()) {
        // The flag keeps it to one subscription and tells UnsubscribeEnergy whether there is one
        // to take back.
        if (!energySubscribed_) {
            stage->OnEnegryChange += Delegate<void(float)>(this, &Tower::FollowEnergyChange);
            energySubscribed_ = true;
        }
        // Subscribing alone would leave the hint as it was until the event is next raised, so the
        // present energy is applied once by hand.
        FollowEnergyChange(stage->Energy());
    }

    // Ready: its listeners hear, its talent labels show, the battle is told a tower was added.
    OnInited.Raise(this);
    DisplayTalentFocus();
    // RegisterMsg has already run, so this tower is among the receivers and its OnTowerAdd hook
    // gets true for itself.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenTowerAdd, {std::any(Ref<Tower>(this))});
}

void Tower::InitBulletControl() {
    if (bulletControl) InitLauncher(*bulletControl, 1, 1, true);
}

// Takes the bullet, hit and muzzle as template locations and loads them here. The speed passed on
// is the one in force at the call; in StartRoutine that is before the first CalculateAllValue,
// whose SetBulletFlySpeed then writes the computed speed into bulletControl.
void Tower::InitLauncher(BulletControl& launcher, const std::string& bullet, const std::string& hit,
                         int bullets, int hits, const std::string& muzzle) {
    GameObject* parent = GameObject::Find("SceneObj/BulletParent");
    launcher.Init(LoadTemplateAt(bullet), LoadTemplateAt(hit), parent ? &parent->GetTransform() : nullptr,
                  firePosition.Get(), bulletFlySpeed, bullets, hits, LoadTemplateAt(muzzle), 0);
}

void Tower::InitLauncher(BulletControl& launcher, int bullets, int hits, bool withMuzzle) {
    if (!useData) return;
    InitLauncher(launcher, useData->bulletPrefab, useData->bulletHitPrefab, bullets, hits,
                 withMuzzle ? useData->bulletHeadPrefab : std::string());
}

// A location that cannot be split into bundle and name gives an empty handle instead of a load.
Ref<GameObject> Tower::LoadTemplateAt(const std::string& location) {
    AssetRef at;
    if (!AssetRef::Split(location, at)) return {};
    return ABOperation::Load<GameObject>(at.name, at.bundle);
}

// ---- Labels ----

void Tower::DisplayTalentFocus() {
    if (!talentFocusList.empty()) talentFocusCor = StartCoroutine(WaitForDisplayTalentFocus());
}

Routine Tower::WaitForDisplayTalentFocus() {
    // Labels added during these three frames are shown together.
    for (int i = 0; i < 3; ++i)
        co_await NextFrame{};
    std::vector<std::string> texts;
    std::vector<TowerTalentRarity> rarities;
    // Swapping hands over the waiting labels and leaves both lists empty, so that the next batch
    // does not repeat them.
    texts.swap(talentFocusList);
    rarities.swap(talentFocusRarityList);
    if (TowerManager* roster = TowerManager::Instance())
        roster->steps.DisplayTalentFocus(texts, rarities, &GetTransform());
    talentFocusCor = {};
}

// Appends to both lists together, since entry i of the rarities belongs to entry i of the texts.
// The text is the localized content and the level, so level 2 ends in " 2".
void Tower::AddTalentFocusContent(const std::string& content, int lv, TowerTalentRarity rarity) {
    talentFocusList.push_back(RVLocalization::GetText(content) + " " + std::to_string(lv));
    talentFocusRarityList.push_back(rarity);
    // While a wait is running the new label joins its batch; otherwise a new wait is started for
    // it.
    if (!talentFocusCor.IsRunning()) DisplayTalentFocus();
}

// ---- Upgrade hint and level ----

void Tower::SetInOpenTowerOperation(bool set) {
    inOpen = set;
    StageManager* stage = StageManager::Instance();
    // Applied at once, so that the hint goes off when the ring opens and can return when it
    // closes. Without a stage the energy counts as 0.
    FollowEnergyChange(stage ? stage->Energy() : 0);
}

// The hint shows when the energy covers the next price and the ring is closed: at a price of 100
// it is on with 100 and off with 99.
void Tower::FollowEnergyChange(float energy) {
    if (!growTipsTr) return;
    growTipsTr->GetGameObject().SetActive(!inOpen && energy >= nextCost);
}

void Tower::LevelUp(float next) {
    nextCost = next;
    // Raised before CalculateAllValue, because the per-level lists are read by Level.
    ++Level;
    CalculateAllValue();
    if (Level == 3) {
        // From level 3 on, changes of energy no longer reach the hint.
        UnsubscribeEnergy();
        SetLevelScale(3);
        SetPuppetSkin();
        SetFirePosition();
    } else if (Level == 2) {
        SetLevelScale(2);
        SetPuppetSkin();
        SetFirePosition();
    }
    // Off whatever the energy is; at level 2 the next energy change can turn it on again, as the
    // subscription still stands.
    if (growTipsTr) growTipsTr->GetGameObject().SetActive(false);
}

// Can be called repeatedly: both LevelUp at level 3 and DisableStep come here, and the flag lets
// only the first call take the subscription back. The delegate is built from the same object and
// method as the one added, so that it matches.
void Tower::UnsubscribeEnergy() {
    if (!energySubscribed_) return;
    energySubscribed_ = false;
    if (StageManager* stage = StageManager::Instance())
        stage->OnEnegryChange -= Delegate<void(float)>(this, &Tower::FollowEnergyChange);
}

// ---- Removal ----

void Tower::Recycle(bool now) {
    // Ends the attack loop, the buff timers and a waiting label batch, so that none of them goes
    // on with a tower that is leaving.
    StopAllCoroutines();
    isRecycle = true;
    if (operationCol) operationCol->SetEnabled(false);
    // Sent before the object goes to the pool or is destroyed, while the handle in the message
    // still leads to a tower.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenTowerReduce, {std::any(Ref<Tower>(this))});
    if (PoolManager* pool = PoolManager::Instance())
        pool->Recycle(&GetGameObject(), now);
    else
        Destroy(&GetGameObject());
}

// Both calls check their own flag, so a tower disabled before StartRoutine registered anything
// passes through without effect.
void Tower::DisableStep() {
    UnRegisterMsg();
    UnsubscribeEnergy();
    // The seat's entry is cleared only while it is still this tower: another may stand there already.
    if (TowerManager* roster = TowerManager::Instance()) {
        if (Ref<Tower>* entry = roster->seatToTowerDict.Find(useV3); entry && entry->Get() == this)
            entry->Reset();
    }
}

// ---- Art by level and facing ----

void Tower::SetLevelScale(int lv) {
    // The scale is always worked out from oriScale, so repeated calls do not add up: an original
    // scale of 2 gives 1.4, 1.7 and 2 at levels 1, 2 and 3. Another level changes nothing.
    float factor = 0;
    switch (lv) {
        case 3:
            factor = 1;
            break;
        case 2:
            factor = 0.85f;
            break;
        case 1:
            factor = 0.7f;
            break;
        default:
            return;
    }
    if (puppet) puppet->GetTransform().SetLocalScale(oriScale * factor);
    // The hint's height uses the same factor, so it sits lower over a smaller tower: 0.7, 0.85 or
    // 1.
    if (growTipsTr) growTipsTr->SetLocalPosition({0, factor, 0});
}

void Tower::SetPuppetSkin() {
    if (!puppet) return;
    std::string skin;
    if (Level == 1 || Level == 2)
        skin = "1";
    else if (Level == 3)
        skin = "3";
    else
        return;
    // The skeleton is initialized again only for a different skin. Going from level 1 to 2 keeps
    // skin "1" and skips it.
    if (puppet->Core().initialSkinName != skin) {
        puppet->Core().initialSkinName = skin;
        puppet->Initialize();
    }
}

void Tower::TurnFace(IUnit* target) {
    if (!target) return;
    const Vector3 to = target->GetTransform().Position();
    const Vector3 from = GetTransform().Position();
    const float dy = to.y - from.y;
    const float dx = to.x - from.x;
    // The direction is a sum: up or down adds 1 or -1, right or left adds 4 or -4. A target up and
    // to the left gives 1 - 4 = -3. The cast below needs the TowerFace values to follow this sum.
    // An offset within TowerFaceCheck counts as none, so a target close on both axes gives 0.
    int face = 0;
    if (dy > Global::TowerFaceCheck)
        face += 1;
    else if (dy < -Global::TowerFaceCheck)
        face -= 1;
    if (dx > Global::TowerFaceCheck)
        face += 4;
    else if (dx < -Global::TowerFaceCheck)
        face -= 4;
    const TowerFace previous = CurrFace;
    CurrFace = static_cast<TowerFace>(face);
    // The art and the fire position depend on CurrFace, so they follow only after it is set, and
    // only when it changed; a target that stays in one direction does not restart the animation.
    if (CurrFace != previous) {
        SetPuppetAnim();
        SetFirePosition();
    }
}

void Tower::SetPuppetAnim() {
    if (!puppet || !useData) return;
    // Only right-hand, up and down arts are configured. The three left faces use the matching
    // right art mirrored, and Middle uses the plain right art.
    const std::string* art = &useData->puppetRight;
    bool mirrored = false;
    switch (CurrFace) {
        case TowerFace::Middle:
        case TowerFace::Right:
            break;
        case TowerFace::Up:
            art = &useData->puppetUp;
            break;
        case TowerFace::RightDown:
            art = &useData->puppetRightDown;
            break;
        case TowerFace::RightUp:
            art = &useData->puppetRightUp;
            break;
        case TowerFace::LeftDown:
            art = &useData->puppetRightDown;
            mirrored = true;
            break;
        case TowerFace::Left:
            mirrored = true;
            break;
        case TowerFace::LeftUp:
            art = &useData->puppetRightUp;
            mirrored = true;
            break;
        case TowerFace::Down:
            art = &useData->puppetDown;
            break;
    }
    // Loaded arts are kept by their location, so turning back to an earlier face needs no new
    // load.
    auto known = puppetArts_.find(*art);
    if (known == puppetArts_.end()) {
        AssetRef at;
        if (AssetRef::Split(*art, at)) {
            // An art that does not load is asked for again at the next turn, as it is logged again.
            if (auto data = AssetStore::Load<SkeletonData>(at.bundle, at.name, true))
                known = puppetArts_.emplace(*art, std::move(data)).first;
        }
    }
    // When the art could not be loaded, the previous skeleton stays, but the mirroring below still
    // follows the new face.
    if (known != puppetArts_.end()) puppet->SetSkeletonData(known->second);
    puppet->SetFlipX(mirrored);
    puppet->Initialize();
}

// Reads Level and CurrFace, so both have to be set before the call. Unlike the art, the left faces
// have positions of their own and are not mirrored from the right ones.
void Tower::SetFirePosition() {
    if (!firePosition || !useData) return;
    const TowerData& d = *useData;
    const Vector3* set = nullptr;
    // Members in the order Up, Right, RightUp, RightDown, Down, Left, LeftUp, LeftDown.
    const Vector3 lv3[] = {d.firePositionUp,        d.firePositionRight,   d.firePositionRightUp,
                           d.firePositionRightDown, d.firePositionDown,    d.firePositionLeft,
                           d.firePositionLeftUp,    d.firePositionLeftDown};
    // All three tables keep the same member order, because one index is used for whichever table
    // the level picks.
    const Vector3 lv2[] = {d.lvMiddleFirePositionUp,      d.lvMiddleFirePositionRight,
                           d.lvMiddleFirePositionRightUp, d.lvMiddleFirePositionRightDown,
                           d.lvMiddleFirePositionDown,    d.lvMiddleFirePositionLeft,
                           d.lvMiddleFirePositionLeftUp,  d.lvMiddleFirePositionLeftDown};
    const Vector3 lv1[] = {d.lvLowFirePositionUp,      d.lvLowFirePositionRight,
                           d.lvLowFirePositionRightUp, d.lvLowFirePositionRightDown,
                           d.lvLowFirePositionDown,    d.lvLowFirePositionLeft,
                           d.lvLowFirePositionLeftUp,  d.lvLowFirePositionLeftDown};
    switch (Level) {
        case 3:
            set = lv3;
            break;
        case 2:
            set = lv2;
            break;
        case 1:
            set = lv1;
            break;
        default:
            return;
    }
    int member = 1;  // Middle and Right take the Right member
    switch (CurrFace) {
        case TowerFace::Up:
            member = 0;
            break;
        case TowerFace::Middle:
        case TowerFace::Right:
            member = 1;
            break;
        case TowerFace::RightUp:
            member = 2;
            break;
        case TowerFace::RightDown:
            member = 3;
            break;
        case TowerFace::Down:
            member = 4;
            break;
        case TowerFace::Left:
            member = 5;
            break;
        case TowerFace::LeftUp:
            member = 6;
            break;
        case TowerFace::LeftDown:
            member = 7;
            break;
    }
    // At level 2 facing LeftUp, set is lv2 and member is 6, which gives
    // lvMiddleFirePositionLeftUp.
    firePosition->SetLocalPosition(set[member]);
}

// ---- Stats ----

void Tower::CalculateAllValue() {
    // Neutral factors; the effect flags stay on until a record that shows its effect is met.
    float atkFix = 1, speedFix = 1, rangeFix = 1, crit = 0, critDamage = 2, flySpeed = 0;
    int freeze = 0;
    bool atkNoEffect = true, speedNoEffect = true;
    // Every record in the order taken.
    for (const auto& buff : buffList) {
        if (!buff) continue;
        switch (buff->buffType) {
            case TowerBuffType::Atk:
                // Bonuses add up before they multiply: records of 0.2 and 0.3 give a factor of
                // 1.5, not 1.2 * 1.3 = 1.56. Speed and range work the same way.
                atkFix += buff->buffStrength;
                // One record that shows its effect is enough, whatever the others say.
                if (!buff->noEffect) atkNoEffect = false;
                break;
            case TowerBuffType::AtkSpeed:
                speedFix += buff->buffStrength;
                if (!buff->noEffect) speedNoEffect = false;
                break;
            case TowerBuffType::Range:
                rangeFix += buff->buffStrength;
                break;
            case TowerBuffType::Crit:
                crit += buff->buffStrength;
                break;
            case TowerBuffType::Freeze:
                // Counts records and ignores their strength, so with two freezes carried, removing
                // one still leaves a count of 1.
                ++freeze;
                break;
            case TowerBuffType::CritDamage:
                // Added to the starting value of 2: a record of 0.5 gives 2.5.
                critDamage += buff->buffStrength;
                break;
            case TowerBuffType::FlySpeed:
                flySpeed += buff->buffStrength;
                break;
            // Carried like the other records, but changes none of these values.
            case TowerBuffType::Node:
                break;
        }
    }
    // The new values in force: damage, attack interval, range (with the range trigger), crits, freeze
    // count and flight speed.
    SetDamage(atkFix, atkNoEffect);
    SetAtkInterval(speedFix, speedNoEffect);
    // The fallback is divided by the factor so that the product gives the present range back: with
    // range 3 and factor 1.5 the fallback is 2, and 1.5 * 2 is 3 again.
    if (useData)
        range =
            rangeFix * LevelValue(useData->atkRangeList, Level, range / rangeFix, "atkRangeList", towerID);
    // The trigger's radius follows the range, so this decides which units the trigger callbacks
    // report.
    if (operationCol) operationCol->SetRadius(range);
    cirt = crit;
    cirtDamage = critDamage;
    freezeCount = freeze;
    SetBulletFlySpeed(flySpeed);
}

// The level's value is multiplied by the hero's bonus and by the sum of the buffs: 20 with a bonus
// of 0.1 and a factor of 1.5 gives 20 * 1.1 * 1.5 = 33.
void Tower::SetDamage(float fix, bool noEffect) {
    if (useData)
        damage = LevelValue(useData->atkValue1List, Level, damage, "atkValue1List", towerID) *
                 (baseAtkUp + 1) * fix;
    // noEffect is also true when no Atk record is carried, so losing the last one turns a shown
    // effect off.
    if (fix > 1 && !noEffect)
        ShowEffect(atkEff, "vfx_Tower_AttackStrengthen");
    else if (atkEff && noEffect)
        atkEff->SetActive(false);
}

void Tower::SetAtkInterval(float fix, bool noEffect) {
    if (!useData) return;
    const float base =
        LevelValue(useData->atkIntervalList, Level, attackInterval, "atkIntervalList", towerID);
    // A speed bonus divides the interval: a base of 1.2 s with a factor of 1.5 gives 0.8 s.
    attackInterval = base / fix;
    // The approximate comparison keeps a rounding difference from counting as a faster tower.
    if (!Mathf::Approximately(attackInterval, base) && attackInterval < base) {
        // A faster tower shows the effect only for a record that asks for it; with only no-effect records
        // left, a shown effect goes off.
        if (!noEffect)
            ShowEffect(rateEff, "vfx_Tower_AttackRate");
        else if (rateEff)
            rateEff->SetActive(false);
    } else if (rateEff && noEffect) {
        rateEff->SetActive(false);
    }
}

// The bonus is added in units of speed, not as a factor: 8 with a bonus of 2 gives 10. The
// launcher holds its own copy of the speed, so it has to be written there too.
void Tower::SetBulletFlySpeed(float fix) {
    bulletFlySpeed = (useData ? useData->bulletFlySpeed : 0) + fix;
    if (bulletControl) bulletControl->flySpeed = bulletFlySpeed;
}

// `effect` is the tower's own field, so the effect is made once as a child of the tower and
// afterwards only switched on and off. If the template does not load, the field stays empty and
// the next call tries again.
void Tower::ShowEffect(Ref<GameObject>& effect, const char* templateName) {
    if (!effect) {
        Ref<GameObject> prefab = ABOperation::Load<GameObject>(templateName, kEffectBundle);
        if (!prefab) return;
        GameObject* made = Instantiate(prefab.Get(), &GetTransform());
        if (!made) return;
        // The effect's texture scrolls sideways only.
        for (UVMove* part : made->GetComponentsInChildren<UVMove>(true))
            part->vertical = false;
        effect = made;
    }
    effect->SetActive(true);
}

// ---- Buffs ----

bool Tower::TakeBuff(std::shared_ptr<TowerBuffInstance> buffInstance, bool calculate) {
    if (!buffInstance) return false;
    bool added = false;
    // Records are compared by identity: the same object counts once, while two objects with equal
    // values both count.
    if (std::find(buffList.begin(), buffList.end(), buffInstance) == buffList.end()) {
        buffList.push_back(buffInstance);
        added = true;
    }
    // Done even for a record already carried, whose values may have changed. With `calculate`
    // false the stats keep their old values until the next calculation.
    if (calculate) CalculateAllValue();
    // Taking a carried record again restarts its time, although the answer is then false. A
    // duration of 0 or less starts no timer, and the record stays until RemoveBuff.
    if (buffInstance->buffDuration > 0) BuffDuration(buffInstance);
    return added;
}

bool Tower::TakeBuff(std::shared_ptr<TowerBuffInstance> buffInstance, Delegate<void(Tower*)> acTimeOut,
                     bool) {
    if (!buffInstance) return false;
    // This tower's callback for the record, replacing an earlier one; it stays after the buff goes.
    buffTimeOutDict[buffInstance.get()] = std::move(acTimeOut);
    return TakeBuff(std::move(buffInstance), true);
}

void Tower::BuffDuration(const std::shared_ptr<TowerBuffInstance>& buffInstance) {
    auto it = buffDurationDict.find(buffInstance.get());
    // The earlier timer is stopped so that it cannot end the renewed buff: a 5 s record taken
    // again after 3 s ends at 8 s, not at 5.
    if (it != buffDurationDict.end()) StopCoroutine(it->second);
    buffDurationDict[buffInstance.get()] = StartCoroutine(BuffTimer(buffInstance));
}

// The handle is taken by value, so the waiting routine keeps the record alive; a reference could
// outlive what it points to.
Routine Tower::BuffTimer(std::shared_ptr<TowerBuffInstance> buffInstance) {
    co_await WaitForSeconds{buffInstance->buffDuration};
    // Erased before RemoveBuff, because the time-out callback may take the same record again.
    // BuffDuration would otherwise find this very routine and stop it.
    buffDurationDict.erase(buffInstance.get());
    RemoveBuff(buffInstance.get());
}

// Serves both a timer that ran out and an early removal, and the time-out callback is called in
// either case. After an early removal, a timer still running finds no such record here and changes
// nothing.
bool Tower::RemoveBuff(const TowerBuffInstance* buffInstance) {
    auto it = std::find_if(buffList.begin(), buffList.end(),
                           [buffInstance](const auto& carried) { return carried.get() == buffInstance; });
    if (it == buffList.end()) return false;
    // Keeps the record alive through the rest of the method, since the list may have held the last
    // handle.
    std::shared_ptr<TowerBuffInstance> removed = *it;
    // Taken out before the callback runs, so that a callback giving the record back adds it anew.
    buffList.erase(it);
    if (auto timeOut = buffTimeOutDict.find(removed.get()); timeOut != buffTimeOutDict.end())
        CallIfLive(timeOut->second, this);
    CalculateAllValue();
    return true;
}

// ---- Units in range ----

void Tower::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject& go = other->GetGameObject();
    // This is the unit id, the one IUnitRecycle carries, so both ways of leaving remove the same
    // entry.
    const int id = go.GetTransform().GetInstanceID();
    if (go.CompareTag("Enemy")) {
        // A unit already listed is ignored, so OnUnitEnter is raised once for each stay in range.
        if (Contains(eIdList, id)) return;
        IUnit* unit = go.GetComponent<IUnit>();
        eIdList.push_back(id);
        idToIUnitDict[id] = UnitRef(unit);
        OnUnitEnter.Raise(this, unit);
    } else if (go.CompareTag("Barrier")) {
        // Barriers are only listed; entering and leaving through the trigger raises no hook for
        // them.
        if (Contains(bIdList, id)) return;
        bIdList.push_back(id);
        idToIUnitDict[id] = UnitRef(go.GetComponent<IUnit>());
    }
}

void Tower::OnTriggerExit2D(Collider2D* other) {
    if (!other) return;
    GameObject& go = other->GetGameObject();
    const int id = go.GetTransform().GetInstanceID();
    if (go.CompareTag("Enemy")) {
        // When OnIUnitRecycle has already removed the unit, a later trigger exit stops here and
        // does not raise OnUnitLeave a second time.
        if (!RemoveId(eIdList, id)) return;
        idToIUnitDict.erase(id);
        OnUnitLeave.Raise(this, nullptr);
    } else if (go.CompareTag("Barrier")) {
        if (!RemoveId(bIdList, id)) return;
        idToIUnitDict.erase(id);
    }
}

// A recycled unit is dropped from the focus and from both lists, as its id alone does not tell an
// enemy from a barrier. OnUnitLeave is raised for any recycled unit, in range or not, and without
// the unit.
void Tower::OnIUnitRecycle(const QMsgDispatcher::ParamList& param) {
    const std::optional<int> id = param.Get<int>(0);
    if (!id) return;
    if (currFocus && currFocusId == *id) {
        currFocus.Reset();
        currFocusId = 0;
    }
    RemoveId(eIdList, *id);
    RemoveId(bIdList, *id);
    idToIUnitDict.erase(*id);
    OnUnitLeave.Raise(this, nullptr);
}

void Tower::OnSetFocus(const QMsgDispatcher::ParamList& param) {
    const std::optional<Ref<IUnit>> unit = param.Get<Ref<IUnit>>(0);
    // A message without a unit handle leaves the focus as it is, while an empty handle clears it.
    if (!unit) return;
    currFocus = *unit;
    currFocusId = *unit ? UnitId(unit->Get()) : 0;
}

void Tower::OnCancelFocus(const QMsgDispatcher::ParamList&) {
    currFocus.Reset();
    currFocusId = 0;
}

// Answers the tower's own tempTargets, which the next call empties and fills again; a caller that
// needs the result longer has to copy it.
std::vector<Ref<IUnit>>& Tower::CastCircleIUnit(Vector2 ori, float radius, std::string_view tag) {
    tempTargets.clear();
    const int layer = LayerMask::NameToLayer("IUnit");
    // A negative layer cannot be used in the shift below, so an unknown layer gives an empty
    // result.
    if (layer < 0) return tempTargets;
    // The mask has one bit for the layer: layer 8 gives 256.
    for (Collider2D* hit : Physics2D::OverlapCircleAll(ori, radius, 1u << layer)) {
        GameObject& go = hit->GetGameObject();
        if (!go.CompareTag(tag)) continue;
        IUnit* unit = go.GetComponent<IUnit>();
        if (!unit || unit->IsDead()) continue;
        tempTargets.push_back(UnitRef(unit));
    }
    return tempTargets;
}

// ---- Messages ----

void Tower::RegisterMsg() {
    // Keeps the tower from being registered twice, which would need a second removal.
    if (messagesRegistered_) return;
    messagesRegistered_ = true;
    Ref<IMsgReceiver> self(this);
    QMsgDispatcher::RegisterGlobalMsg(self, MsgName::SetFocus, {this, &Tower::OnSetFocus});
    QMsgDispatcher::RegisterGlobalMsg(self, MsgName::CancelFocus, {this, &Tower::OnCancelFocus});
    QMsgDispatcher::RegisterGlobalMsg(self, MsgName::IUnitRecycle, {this, &Tower::OnIUnitRecycle});
    QMsgDispatcher::RegisterGlobalMsg(self, MsgName::WhenTowerAdd, {this, &Tower::OnWhenTowerAdd});
    QMsgDispatcher::RegisterGlobalMsg(self, MsgName::WhenTowerReduce, {this, &Tower::OnWhenTowerReduce});
    QMsgDispatcher::RegisterGlobalMsg(self, MsgName::WhenWaveEnd, {this, &Tower::OnWhenWaveEnd});
    QMsgDispatcher::RegisterGlobalMsg(self, MsgName::WhenTimeScaleChange,
                                      {this, &Tower::OnWhenTimeScaleChange});
}

void Tower::UnRegisterMsg() {
    if (!messagesRegistered_) return;
    messagesRegistered_ = false;
    Ref<IMsgReceiver> self(this);
    // This list has to name the same messages as RegisterMsg; one left out would stay registered
    // after the tower is disabled.
    for (MsgName name :
         {MsgName::SetFocus, MsgName::CancelFocus, MsgName::IUnitRecycle, MsgName::WhenTowerAdd,
          MsgName::WhenTowerReduce, MsgName::WhenWaveEnd, MsgName::WhenTimeScaleChange})
        QMsgDispatcher::UnRegisterGlobalMsg(self, name);
}

void Tower::OnWhenTowerAdd(const QMsgDispatcher::ParamList& param) {
    const std::optional<Ref<Tower>> tower = param.Get<Ref<Tower>>(0);
    // The flag tells listeners whether the added tower is this one; a message without a tower
    // gives false.
    OnTowerAdd.Raise(this, tower && tower->Get() && (*tower)->GetInstanceID() == GetInstanceID());
}

void Tower::OnWhenTowerReduce(const QMsgDispatcher::ParamList& param) {
    const std::optional<Ref<Tower>> tower = param.Get<Ref<Tower>>(0);
    OnTowerReduce.Raise(this, tower && tower->Get() && (*tower)->GetInstanceID() == GetInstanceID());
}

void Tower::OnWhenWaveEnd(const QMsgDispatcher::ParamList& param) {
    // The first field, a tower, is optional.
    Tower* tower = param.Holds<Ref<Tower>>(0) ? param.Get<Ref<Tower>>(0)->Get() : nullptr;
    // Passes on the tower named in the message, or null, whereas the add and reduce hooks pass
    // this tower.
    OnWaveEnd.Raise(tower);
}

void Tower::OnWhenTimeScaleChange(const QMsgDispatcher::ParamList&) {
    OnTimeScaleChange.Raise(this);
}

// ---- Talents ----

std::shared_ptr<TowerTalent> Tower::GetTalent(const std::string& talentID) {
    // Indexed by the value of TowerClass, so the order has to match the enum: Flower is 1 and
    // loads from "ABPrefab/TowerTalent/Flower". A value outside 0 to 5, or a tower without data,
    // uses "None".
    static constexpr const char* kClassNames[] = {"None",  "Flower",   "Vegetable",
                                                  "Fruit", "Mushroom", "Succulent"};
    const int cls = useData ? static_cast<int>(useData->towerClass) : 0;
    const char* className = cls >= 0 && cls <= 5 ? kClassNames[cls] : "None";
    return ABOperation::Load<TowerTalent>(talentID, std::string("ABPrefab/TowerTalent/") + className);
}

void Tower::SetActionHitBefore(HitBeforeHandler handler) {
    // Empty handlers are dropped here, and the others keep the order in which they were added.
    if (handler) OnHitBefore.push_back(std::move(handler));
}

HitAction Tower::HitCallback() {
    return {this, &Tower::SendDamage};
}

// Bound to this tower, so CallIfLive skips it when a projectile's hit kills a unit after the tower
// is destroyed.
KillAction Tower::KillCallback() {
    return {this, &Tower::UnitBeKill};
}
