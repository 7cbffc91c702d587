/*
 * Brings up the game's normal stage for tests and gives them short ways to place enemies, build
 * towers and make skill assets. SetUp registers the scenes and templates that Load depends on.
 * Load then stores the hero choice and levels, loads the scene and fills the pointers to its
 * managers, which the other helpers use, so a test calls it first. A second Load in one test fills
 * those pointers anew, and pointers kept from the earlier stage should not be used after it.
 */
#include "tests/units/HeroStageFixture.h"

#include <algorithm>

#include "battle/board/BattleTemplates.h"
#include "battle/hud/UIManager.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"

namespace lf::test {

void HeroStageFixture::SetUp() {
    EngineTest::SetUp();
    Screen::SetSize(540, 960);
    lanternfield::RegisterBattleScenes();
    lanternfield::RegisterGameScenes();
    BattleTemplates::RegisterAll();
    Global::currChapter = 1;
    Global::currStage = 1;
}

void HeroStageFixture::Load(HeroClass heroClass, const std::map<std::string, int>& skillLevels,
                            int heroLevel) {
    // The class and the levels are stored before the scene loads, because the hero reads them
    // while it is set up.
    Hero::currHero = heroClass;
    SaveData::SaveHeroLevel(heroClass, heroLevel, false);
    for (const auto& [id, level] : skillLevels)
        SaveData::SaveHeroSkillLevel(heroClass, id, level);
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("NormalStage"));
    Step(2);
    stage = StageManager::Instance();
    roster = TowerManager::Instance();
    ui = UIManager::Instance();
    hero = Hero::Instance();
    // A failed assertion ends only Load; the calling test still runs on.
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(roster, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(EnemyManager::Instance(), nullptr);
}

void HeroStageFixture::Begin(int round) {
    // With inFirst set, the hero's clocks stand still and a skill such as HeroSkill2001 refuses to
    // cast.
    stage->inFirst = false;
    stage->round = round;
}

std::shared_ptr<HeroSkill> HeroStageFixture::Asset(const std::string& id, SkillType type, float v1, float v2,
                                                   float v3, float coolDown) {
    auto s = std::make_shared<HeroSkill>();
    s->Id = id;
    s->type = type;
    // A single entry serves any level. The radius gets an entry of 0 because an empty list would
    // log a message when read.
    s->RadiusList = {0};
    s->CoolDownList = {coolDown};
    s->value1List = {v1};
    s->value2List = {v2};
    s->value3List = {v3};
    return s;
}

Enemy* HeroStageFixture::SpawnAt(Vector3 at, float hp) {
    EnemyManager* spawner = EnemyManager::Instance();
    // The entry is a copy, so the stage's own configuration stays as loaded. Without speed, boss
    // flag and skills the enemy keeps its place and brings no effects of its own.
    EnemyConfig entry = stage->currConfig->eConfigList.at(0).ECData.at(0);
    entry.hp = hp;
    entry.moveSpeed = 0;
    entry.isBoss = false;
    entry.skl1ID.clear();
    entry.skl2ID.clear();
    const size_t before = spawner->eList.size();
    spawner->Create(entry, false, {{at.x, at.y, 0, 0}, {at.x + 1, at.y, 0, 0}});
    // An unchanged list size means that nothing was spawned. Without this test, back() would
    // return an older enemy, or fail on an empty list.
    if (spawner->eList.size() == before) return nullptr;
    auto* enemy = dynamic_cast<Enemy*>(spawner->eList.back().Get());
    if (enemy) enemy->GetTransform().SetPosition(at);
    return enemy;
}

float HeroStageFixture::HpOf(Enemy* enemy) {
    // A null enemy reads as 0 health, so callers assert the pointer before they compare health.
    float hp = 0, ori = 0, shield = 0;
    if (enemy) enemy->GetHp(hp, ori, shield);
    return hp;
}

Tower* HeroStageFixture::BuildOnSeat(int index, const std::string& id, int level) {
    // The seats are listed afresh on each call, so an index counts the seats empty at that moment.
    // An index outside the list gives null.
    const std::vector<Vector3Int> seats = roster->GetTotalEmptySeat();
    if (index < 0 || index >= static_cast<int>(seats.size())) return nullptr;
    return roster->BuildTower(seats[static_cast<size_t>(index)], id, level, false);
}

bool HeroStageFixture::Carries(const Tower* tower, const TowerBuffInstance* buff) {
    // The record is compared by address: another buff with equal values does not count. A null
    // tower carries nothing.
    return tower && std::any_of(tower->buffList.begin(), tower->buffList.end(),
                                [buff](const auto& b) { return b.get() == buff; });
}

Vector3 HeroStageFixture::HeroPosition() const {
    return hero->GetTransform().Position();
}

}  // namespace lf::test
