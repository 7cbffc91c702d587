/*
 * Builds the pieces that tests of the game's own towers share: registered battle templates, tower
 * data for an id, a seated tower, a real enemy and a hero. SetUp has to run first, since the
 * roster can only build a game id once its templates are registered. A tower test then usually
 * passes KindData's result through BuildKind to BuildId, which seats and builds it. Enemies and
 * heroes are created directly in the scene, without the roster.
 */
#include "tests/towers/KindTowerFixture.h"

#include "battle/board/BattleLayers.h"
#include "battle/board/BattleTemplates.h"
#include "battle/stage/BattleScene.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/records/EnemyConfig.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/startup/Global.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "units/enemies/Enemy.h"
#include "units/hero/Hero.h"

namespace lf::test {

void KindTowerFixture::SetUp() {
    TowerFixture::SetUp();
    // The battle's templates as the game registers them: barriers with the scenes, towers with the rest.
    lanternfield::RegisterBattleScenes();
    BattleTemplates::RegisterAll();
}

// Only the template paths are filled in here, all under the id's bundle: "T101" gives
// "ABPrefab/Tower/T101/Bullet" for the projectile. The number lists and the wind-up go to MakeData
// unchanged.
std::shared_ptr<TowerData> KindTowerFixture::KindData(const std::string& id, std::vector<float> interval,
                                                      std::vector<float> atk, std::vector<float> range,
                                                      float windUp) {
    auto data = MakeData(std::move(interval), std::move(atk), std::move(range), windUp);
    const std::string bundle = "ABPrefab/Tower/" + id + "/";
    data->towerName = id;
    data->bulletPrefab = bundle + "Bullet";
    data->bulletHitPrefab = bundle + "BulletHit";
    data->bulletHeadPrefab = bundle + "BulletHead";
    data->bulletOther1 = bundle + "BulletOther1";
    data->bulletOther2 = bundle + "BulletOther2";
    return data;
}

Tower* KindTowerFixture::BuildId(const std::string& id, Vector3Int seat, std::shared_ptr<TowerData> data,
                                 int lv) {
    // The data replaces whatever the roster held for this id, and the seat is registered before
    // the build that uses it. The dictionary shares the object with the caller, so later changes
    // to it are seen there too.
    roster->towerDataDict[id] = data;
    roster->RegisterSeat(seat, true);
    return roster->BuildTower(seat, id, data, lv, false);
}

Enemy* KindTowerFixture::MakeRealEnemy(Vector3 at, float hp) {
    // The difficulty is global and stays at 1 after this call; it is set before Init so that the
    // enemy is set up under a known value.
    Global::SetDifficultValue(1);
    GameObject* go = GameObject::Create("Enemy");
    go->SetTag("Enemy");
    go->SetLayer(BattleLayers::IUnit);
    go->GetTransform().SetPosition(at);
    go->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* enemy = go->AddComponent<Enemy>();
    EnemyConfig config;
    config.hp = hp;
    config.moveSpeed = 0;
    // The path runs from the enemy's place to a point 9 below it, but a move speed of 0 keeps it
    // at the start.
    enemy->Init(config, 1, EnemyFace::Right, {{at.x, at.y, 0, 0}, {at.x, at.y - 9, 0, 0}}, at.z, 1);
    return enemy;
}

Hero* KindTowerFixture::MakeHero(std::vector<std::shared_ptr<const HeroSkill>> skills) {
    auto* hero = GameObject::Create("Hero")->AddComponent<Hero>();
    // The skills are set right after the component is added, before the caller steps another
    // frame.
    hero->skillList = std::move(skills);
    return hero;
}

std::shared_ptr<HeroSkill> KindTowerFixture::SkillAsset(const std::string& id, std::vector<float> value1,
                                                        std::vector<float> value2,
                                                        std::vector<float> value3) {
    auto skill = std::make_shared<HeroSkill>();
    skill->Id = id;
    skill->value1List = std::move(value1);
    skill->value2List = std::move(value2);
    skill->value3List = std::move(value3);
    return skill;
}

}  // namespace lf::test
