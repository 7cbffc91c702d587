#include "units/hero/Hero.h"

#include <algorithm>
#include <utility>

#include "battle/hud/UIManager.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/audio/AudioController.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "units/hero/BloodUIHero.h"
#include "units/hero_skills/HeroSkillBehaviour.h"
#include "units/hero_skills/HeroSkillKinds.h"

namespace {

// The hero of the running scene, renewed at every engine reset.
struct HeroInstanceState {
    lf::Ref<Hero> instance;
};

HeroInstanceState& State() {
    return lf::ModuleState<HeroInstanceState>();
}

bool TakesButton(SkillType type) {
    return type == SkillType::Cast || type == SkillType::ActiveSkill;
}

// Lowers every running slot by the frame's scaled time; slots at 0 or below are left alone.
template <size_t N>
void CountDown(std::array<float, N>& slots) {
    const float dt = lf::Time::DeltaTime();
    for (float& slot : slots)
        if (slot > 0) slot -= dt;
}

}  // namespace

const HeroDataCollection* Hero::HeroConfig() {
    return HeroState::HeroConfig();
}

Hero* Hero::Instance() {
    return State().instance.Get();
}

// ---- Progression rules ----

namespace {

// The walk over `h`'s skills and the levels lvBefore .. lvAfter together (entry i of the tuning asset's
// need list is the level that opens skill i). `onMatch` is told of each match (skill index, level) and
// answers how the walk goes on; the walk ends when the skills or the levels run out.
enum class WalkStep { Stop, NextLevel, NextBoth };

template <class OnMatch>
void WalkUnlocks(const Hero& h, int lvBefore, int lvAfter, OnMatch onMatch) {
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) {
        lf::Debug::LogError("Hero: no tuning asset, no skill unlock levels");
        return;
    }
    const std::vector<int>& needs = config->SkillUnlockHeroLevelNeedList;
    size_t i = 0;
    int level = lvBefore;
    while (i < h.skillList.size() && level <= lvAfter) {
        if (i >= needs.size()) {
            lf::Debug::LogError("Hero: the skill unlock levels end before skill " + std::to_string(i));
            return;
        }
        const int need = needs[i];
        if (need < level) {
            ++i;
        } else if (need > level) {
            ++level;
        } else {
            const WalkStep step = onMatch(i, level);
            if (step == WalkStep::Stop) return;
            if (step == WalkStep::NextBoth) ++i;
            ++level;
        }
    }
}

}  // namespace

int Hero::CurrHeroSkin() {
    return SaveData::GetHeroWearSuit(currHero);
}

void Hero::HeroLevelUp(HeroClass c, int up, bool write) {
    // Not past the level cap.
    const int level = SaveData::GetHeroLevel(c);
    if (level >= Global::MaxHeroLevel) return;
    // The new level, its listeners told, saved when asked, reported.
    SaveData::SaveHeroLevel(c, level + up, true);
    Global::OnHeroLevelUp.Raise(c, level);
    if (write) SaveData::Write();
    if (SDKInterface* sdk = SDKInterface::Instance()) sdk->PointHeroLevelUp(c, level, level + up);
}

void Hero::HeroStarUp(HeroClass c) {
    SaveData::SaveHeroStar(c, SaveData::GetHeroStar(c) + 1);
}

void Hero::UnlockNewHero(HeroClass c, bool write) {
    if (SaveData::CheckHeroUnlock(c)) return;
    // Its first star; a new hero other than the Girl is kept to be presented; the analytics hear.
    SaveData::SaveHeroStar(c, 1);
    if (c != HeroClass::Girl) SaveData::SaveHeroShow(static_cast<int>(c));
    SDKInterface* sdk = SDKInterface::Instance();
    if (sdk) sdk->PointHeroUnlock(c);
    // Its starting level and first two skills: the Girl at level 1, every other hero at level 5 with
    // its first skill at level 2; the analytics hear of each skill.
    auto skill = [&](const std::string& id, int level) {
        SaveData::SaveHeroSkillLevel(c, id, level);
        if (sdk) sdk->PointHeroSkillUnlock(c, id, id);
    };
    if (c == HeroClass::Girl) {
        SaveData::SaveHeroLevel(c, 1, true);
        skill("HS1001", 1);
        skill("HS1002", 1);
        SaveData::HeroLevel = 1;
    } else {
        const std::string number = std::to_string(static_cast<int>(c));
        SaveData::SaveHeroLevel(c, 5, true);
        skill("HS" + number + "001", 2);
        skill("HS" + number + "002", 1);
    }
    if (write) SaveData::Write();
}

std::optional<std::string> Hero::GetFirstUnlockSkillID(const Hero& h, HeroClass c, int lvBefore, int lvAfter,
                                                       bool noRepeat) {
    if (lvAfter < lvBefore) return std::nullopt;
    std::optional<std::string> found;
    WalkUnlocks(h, lvBefore, lvAfter, [&](size_t i, int) {
        const std::shared_ptr<const HeroSkill>& skill = h.skillList[i];
        const std::string id = skill ? skill->Id : std::string();
        if (noRepeat && SaveData::GetHeroSkillLevel(c, id) > 0) return WalkStep::NextLevel;
        found = id;
        return WalkStep::Stop;
    });
    return found;
}

std::shared_ptr<const HeroSkill> Hero::GetUnlockSkill(const Hero& h, int lvBefore, int lvAfter) {
    if (lvAfter < lvBefore) return nullptr;
    std::shared_ptr<const HeroSkill> found;
    WalkUnlocks(h, lvBefore, lvAfter, [&](size_t i, int) {
        found = h.skillList[i];
        return WalkStep::Stop;
    });
    return found;
}

std::optional<std::vector<std::shared_ptr<const HeroSkill>>> Hero::GetAllUnlockSkill(const Hero& h,
                                                                                     int lvBefore,
                                                                                     int lvAfter) {
    if (lvAfter < lvBefore) return std::nullopt;
    std::vector<std::shared_ptr<const HeroSkill>> found;
    WalkUnlocks(h, lvBefore, lvAfter, [&](size_t i, int) {
        const std::shared_ptr<const HeroSkill>& skill = h.skillList[i];
        if (std::find(found.begin(), found.end(), skill) == found.end()) found.push_back(skill);
        return WalkStep::NextBoth;
    });
    if (found.empty()) return std::nullopt;
    return found;
}

Hero::Hero(const Hero& other)
    : lf::Component(other),
      puppet(other.puppet),
      HUIPrefab(other.HUIPrefab),
      YOffest(other.YOffest),
      inSkill(other.inSkill),
      HPMax(other.HPMax),
      skillList(other.skillList),
      AutoAtk(other.AutoAtk) {}

Hero::~Hero() = default;

void Hero::Awake() {
    State().instance = this;
}

void Hero::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
}

// ---- Set-up ----

void Hero::Init(lf::Vector3Int anchor, TowerFace face, bool lockSkills, int skin,
                std::vector<std::string>& useTowerList) {
    mainCam = lf::Camera::Main();
    skillLock = lockSkills;
    Face = face;
    skinId = skin;
    v3Anchor = anchor;
    // The auto-attack, whatever the lock.
    if (AutoAtk) {
        autoAtkSkill = HeroSkillKinds::Make(AutoAtk->Id, GetGameObject());
        if (autoAtkSkill) {
            autoAtkSkill->SetAsset(AutoAtk);
            autoAtkSkill->Init(this, 1, useTowerList, -1);
        }
    }
    // A locked hero casts no skills of its own.
    if (skillLock) return;
    // Saved levels; a skill at level 0 stays locked. The first two castable skills, in list
    // order, take the buttons.
    skills.assign(skillList.size(), nullptr);
    buttonSkills = {};
    size_t buttons = 0;
    for (size_t i = 0; i < skillList.size(); ++i) {
        const std::shared_ptr<const HeroSkill>& asset = skillList[i];
        if (!asset) continue;
        const int level = SaveData::GetHeroSkillLevel(currHero, asset->Id);
        if (level <= 0) continue;
        HeroSkillBehaviour* skill = HeroSkillKinds::Make(asset->Id, GetGameObject());
        if (!skill) continue;
        skill->SetAsset(asset);
        skill->Init(this, level, useTowerList, static_cast<int>(i));
        skills[i] = skill;
        if (buttons < buttonSkills.size() && TakesButton(asset->type)) buttonSkills[buttons++] = skill;
    }
    // The skill buttons of the interface.
    BindSkillButtons();
}

void Hero::BindSkillButtons() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->SetHeroSkill(buttonSkills[0].Get(), buttonSkills[1].Get());
    if (currHero == HeroClass::Hero4) ui->CloseHeroSkill2();
}

// ---- Health bar ----

BloodUIHero* Hero::GetHUI() {
    if (HeroUI) return HeroUI.Get();
    if (!HUIPrefab) return nullptr;
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return nullptr;
    lf::GameObject* parent = lf::GameObject::Find(BattleScene::kUnitInfoParent);
    lf::GameObject* bar = pool->Get(HUIPrefab.Get(), parent ? &parent->GetTransform() : nullptr, "", false);
    if (!bar) return nullptr;
    BloodUIHero* ui = bar->GetComponent<BloodUIHero>();
    if (!ui) {
        lf::Debug::LogError("Hero: the health bar template has no BloodUIHero");
        return nullptr;
    }
    ui->Init(mainCam.Get(), &GetTransform(), this, YOffest);
    HeroUI = ui;
    return ui;
}

void Hero::UpdateHP() {
    StageManager* stage = StageManager::Instance();
    if (!stage) return;
    if (BloodUIHero* bar = GetHUI())
        bar->RefreshNow(static_cast<float>(stage->GetHp()), static_cast<float>(HPMax),
                        static_cast<float>(stage->Shield));
}

// ---- Taking damage ----

void Hero::TakeDamage(float damage) {
    // Its listeners hear of the damage.
    OnTakeDamage.Raise(damage);
    // Unless it is attacking, the hero plays its injured animation and then idles.
    if (puppet && puppet->State()) {
        lf::AnimationState* state = puppet->State();
        auto current = state->GetCurrent(0);
        if (!current || current->Animation() != "attack") {
            state->SetAnimation(0, "injured", false);
            state->AddAnimation(0, "idle", true, 0);
        }
        state->SetAnimation(1, "eye", false);
        if (!setTrackComplete) {
            state->AddCompleteListener([self = lf::Ref<Hero>(this)](lf::TrackEntry& entry) {
                if (self) self->OnComplete(entry);
            });
            setTrackComplete = true;
        }
    }
    // The hit effect at the hero, made once.
    if (!effTakeDamage) {
        if (lf::Ref<lf::GameObject> prefab =
                lf::AssetStore::LoadTemplate("ABPrefab/Effect/Common", "vfx_reach_end")) {
            lf::GameObject* parent = lf::GameObject::Find(BattleScene::kEffectParent);
            if (lf::GameObject* eff =
                    lf::Instantiate(prefab.Get(), parent ? &parent->GetTransform() : nullptr)) {
                eff->GetTransform().SetPosition(GetTransform().Position());
                eff->SetActive(false);
                effTakeDamage = eff;
            }
        }
    }
    if (effTakeDamage) {
        if (effTakeDamage->ActiveSelf()) {
            for (lf::ParticleSystem* ps : effTakeDamage->GetComponentsInChildren<lf::ParticleSystem>()) {
                ps->Clear(false);
                ps->Play(false);
            }
        } else {
            effTakeDamage->SetActive(true);
        }
    }
    // One of three hurt sounds at random.
    static constexpr AudioName kHurt[] = {AudioName::Battle_HeroHurt1, AudioName::Battle_HeroHurt2,
                                          AudioName::Battle_HeroHurt3};
    AudioController::Instance()->SoundPlay(kHurt[lf::Random::Range(0, 3)], &GetGameObject(), false, 0, false,
                                           1);
}

void Hero::OnComplete(lf::TrackEntry& entry) {
    if (entry.TrackIndex() == 1 && puppet && puppet->State()) puppet->State()->ClearTrack(1);
}

// ---- Clocks ----

bool Hero::BattleNotStarted() {
    StageManager* stage = StageManager::Instance();
    return stage && stage->inFirst;
}

void Hero::SetSkillCooldown(int index, float seconds) {
    if (index < 0 || index >= static_cast<int>(coolDownArray.size())) return;
    coolDownArray[static_cast<size_t>(index)] = seconds;
    if (!coolDownCor.IsRunning()) coolDownCor = StartCoroutine(SkillCoolDown());
}

float Hero::SkillIsCoolTime(int index) const {
    if (index < 0 || index >= static_cast<int>(coolDownArray.size())) return 0;
    return coolDownArray[static_cast<size_t>(index)];
}

void Hero::SetItemCooldown(int index, float seconds) {
    if (index < 0 || index >= static_cast<int>(itemCoolDownArray.size())) return;
    itemCoolDownArray[static_cast<size_t>(index)] = seconds;
    if (!itemCoolDownCor.IsRunning()) itemCoolDownCor = StartCoroutine(ItemCoolDown());
}

float Hero::ItemIsCoolTime(int index) const {
    if (index < 0 || index >= static_cast<int>(itemCoolDownArray.size())) return 0;
    return itemCoolDownArray[static_cast<size_t>(index)];
}

lf::Routine Hero::SkillCoolDown() {
    // For the rest of the battle, frame by frame on scaled game time, held before the first round.
    while (true) {
        co_await lf::NextFrame{};
        if (!BattleNotStarted()) CountDown(coolDownArray);
    }
}

lf::Routine Hero::ItemCoolDown() {
    while (true) {
        co_await lf::NextFrame{};
        if (!BattleNotStarted()) CountDown(itemCoolDownArray);
    }
}
