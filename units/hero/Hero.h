#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector3Int.h"
#include "engine/routine/Routine.h"
#include "foundation/events/GameEvent.h"
#include "foundation/records/HeroClass.h"
#include "foundation/startup/HeroState.h"
#include "towers/core/TowerFace.h"

namespace lf {
class Camera;
class GameObject;
class SkeletonAnimation;
class TrackEntry;
}  // namespace lf
class BloodUIHero;
class HeroDataCollection;
class HeroSkill;
class HeroSkillBehaviour;

// The hero at the base: the component of the hero template "HeroPrefab" of "ABPrefab/Hero/" + hero class
// name. It is not a target: the base HP belongs to the battle controller and the hero is its visible
// owner. It sets up its auto-attack and its unlocked skills, hands its first two castable skills to the
// battle interface's two skill buttons, keeps the cool-down clocks of its four skill slots and of the
// three battle props (scaled game time, still before the first round starts), shows the base HP and
// shield in its bar, and reacts to every loss of base HP, passing it on to the skills that listen.
//
// A component of the battle scene's hero object: Instance() is set when it wakes and cleared when it goes.
// The skill assets are read-only records; the live skills are components on this object
// (HeroSkillBehaviour), made by Init.
class Hero : public lf::Component {
  public:
    // The hero chosen for battles and used by the hero rules; Girl until a scene sets it. A name for
    // HeroState's field (renewed at every engine reset), not state of its own.
    static inline HeroClass& currHero = HeroState::Get().currHero;

    // The asset "HeroDataCollection" of "ABPrefab/Hero/Common" (HeroState::HeroConfig).
    static const HeroDataCollection* HeroConfig();

    // The hero of the running battle; none outside a battle.
    static Hero* Instance();

    // ---- Progression rules (the profile's hero state; HeroConfig tells the costs and grants) ----
    // The skin index `currHero` wears, and the hero the menu shows (`currHero`).
    static int CurrHeroSkin();
    static HeroClass showHero() { return currHero; }
    // Raises `c`'s level by `up` (nothing at or above the cap), raising OnHeroLevelUp with the level
    // before; writes the profile when `write`.
    static void HeroLevelUp(HeroClass c, int up, bool write);
    // One more star (no write, no event).
    static void HeroStarUp(HeroClass c);
    // Unlocks `c` with its starting level, star and skills (nothing when already unlocked).
    static void UnlockNewHero(HeroClass c, bool write);
    // The skills of `h` (its skill list, indexed like the tuning asset's unlock levels) that the hero
    // levels lvBefore to lvAfter open: the first one's id (with `noRepeat`, one the profile has is passed
    // over), the first one, or all of them (one per level, none repeated); none when nothing matches or
    // lvAfter < lvBefore.
    static std::optional<std::string> GetFirstUnlockSkillID(const Hero& h, HeroClass c, int lvBefore,
                                                            int lvAfter, bool noRepeat);
    static std::shared_ptr<const HeroSkill> GetUnlockSkill(const Hero& h, int lvBefore, int lvAfter);
    static std::optional<std::vector<std::shared_ptr<const HeroSkill>>> GetAllUnlockSkill(const Hero& h,
                                                                                          int lvBefore,
                                                                                          int lvAfter);

    Hero() = default;
    Hero(const Hero& other);
    ~Hero() override;

    // ---- Template parts ----
    lf::Ref<lf::SkeletonAnimation> puppet;
    lf::Ref<lf::GameObject> HUIPrefab;
    float YOffest = 1;
    bool inSkill = false;
    int HPMax = 10;
    // Skills 1 to 4 in slot order and the auto-attack (skill 0): the assets.
    std::vector<std::shared_ptr<const HeroSkill>> skillList;
    std::shared_ptr<const HeroSkill> AutoAtk;

    // ---- Battle state ----
    lf::Vector3Int v3Anchor;
    lf::Ref<BloodUIHero> HeroUI;
    lf::Ref<lf::Camera> mainCam;
    TowerFace Face = TowerFace::Right;
    int skinId = 0;
    bool skillLock = false;
    // The live skills: by slot (none for a skill left locked), and the auto-attack.
    std::vector<lf::Ref<HeroSkillBehaviour>> skills;
    lf::Ref<HeroSkillBehaviour> autoAtkSkill;
    // The skills handed to the two skill buttons (either may be none).
    std::array<lf::Ref<HeroSkillBehaviour>, 2> buttonSkills;
    // Each loss of base HP, with its size.
    GameEvent<float> OnTakeDamage{"Hero.OnTakeDamage"};
    lf::Ref<lf::GameObject> effTakeDamage;
    bool setTrackComplete = false;
    std::array<float, 4> coolDownArray{};
    lf::RoutineHandle coolDownCor;
    std::array<float, 3> itemCoolDownArray{};
    lf::RoutineHandle itemCoolDownCor;

    // The battle controller's set-up, once, after the hero is placed on its cell and given its skin's
    // figure: face Left (-4) or Right (4); `skillLock` sets up the auto-attack only; skills may add tower
    // ids to `useTowerList`, which the controller hands to the roster afterwards.
    void Init(lf::Vector3Int anchor, TowerFace face, bool skillLock, int skinId,
              std::vector<std::string>& useTowerList);

    // ---- Virtual operations, in slot order ----
    // The health bar, made on first call.
    virtual BloodUIHero* GetHUI();
    // Redraws the bar from the battle controller's HP, HPMax and shield.
    virtual void UpdateHP();
    virtual void OnComplete(lf::TrackEntry& entry);

    // Every loss of base HP (also one the shield took whole), except the one that brings HP to 0.
    void TakeDamage(float damage);

    // The clocks: remaining seconds by slot (may end slightly below 0).
    void SetSkillCooldown(int index, float seconds);
    float SkillIsCoolTime(int index) const;
    void SetItemCooldown(int index, float seconds);
    float ItemIsCoolTime(int index) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

    // Hands buttonSkills to the battle interface's two skill buttons (the second hidden for Hero4).
    void BindSkillButtons();
    lf::Routine SkillCoolDown();
    lf::Routine ItemCoolDown();
    // True while the battle waits for its first round.
    static bool BattleNotStarted();
};
