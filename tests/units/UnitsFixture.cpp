/*
 * Builds a small battle scene in code for tests of enemy units. SetUp points the asset store at a
 * temporary folder, registers builder functions for the templates, creates the named scene objects
 * and then gives the spawner its config. A test takes an entry from Entry, changes what it needs
 * and passes it with a path to Spawn, which hands back the new unit. MakeController adds a stage
 * that shares the spawner's config object, so it has to come after SetUp.
 */
#include "tests/units/UnitsFixture.h"

#include <filesystem>
#include <fstream>

#include "battle/hud/BloodUI.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"

namespace lf::test {

namespace {

std::shared_ptr<const SkeletonData> EnemySkeleton() {
    nlohmann::json animations = nlohmann::json::object();
    for (const char* name :
         {"walk", "idle", "stun", "cast1", "cast2", "hit1", "hit2", "eye1", "eye2", "eye3"})
        animations[name] = {{"duration", 0.5}};
    // nlohmann::json turns a braced list into an object when each element is a pair starting with
    // a string, so the outer list becomes an object while {"1", "2"} stays an array.
    return SkeletonData::FromJson(
        {{"name", "E01"}, {"skins", {"1", "2"}}, {"defaultSkin", "1"}, {"animations", animations}});
}

GameObject* BuildBar() {
    GameObject* bar = GameObject::CreateTemplate("BloodUI");
    bar->AddComponent<BloodUI>();
    return bar;
}

GameObject* BuildEnemy() {
    GameObject* root = GameObject::CreateTemplate("Enemy");
    root->SetTag(BattleScene::kTagEnemy);
    root->SetLayer(BattleScene::kLayerIUnit);
    auto* box = root->AddComponent<BoxCollider2D>();
    // 0.4 is half of the 0.8 height, so a box centred on its offset spans 0 to 0.8 above the root.
    box->SetSize({0.8f, 0.8f});
    box->SetOffset({0, 0.4f});
    box->SetTrigger(true);
    GameObject* skeletonGo = GameObject::Create("Skeleton", &root->GetTransform());
    auto* skeleton = skeletonGo->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(EnemySkeleton());
    GameObject* barRoot = GameObject::Create("HpBarRoot", &root->GetTransform());
    barRoot->GetTransform().SetLocalPosition({0, 1, 0});
    GameObject::Create("HpBar", &barRoot->GetTransform());
    // Enemy goes on after the collider, the skeleton and the bar point, so they exist when it
    // arrives. BloodUI must be registered before this builder runs.
    auto* enemy = root->AddComponent<Enemy>();
    enemy->EUIPrefab = AssetStore::LoadTemplate("ABPrefab/Common/General", "BloodUI");
    return root;
}

}  // namespace

void UnitsFixture::SetUp() {
    EngineTest::SetUp();
    AssetStore::SetAssetsDir(assets.Path());
    std::filesystem::create_directories(assets.Path() / "GameRes");
    BattleScene::DefineLayers();
    Global::SetDifficultValue(1);

    AssetStore::RegisterTemplate("ABPrefab/Common/General", "BloodUI", BuildBar);
    AssetStore::RegisterTemplate("ABPrefab/Enemy/E01", "Enemy", BuildEnemy);
    // Bare objects that carry just a name. Each lambda owns a copy of its string, as it is called
    // after the loop has moved on.
    for (const char* name : {"CommonCritHit", "DotDebuff", "SlowDownEff", "StunEff", "SleepEff",
                             "vfx_die_split", "vfx_reach_end"})
        AssetStore::RegisterTemplate("ABPrefab/Effect/Common", name,
                                     [n = std::string(name)] { return GameObject::CreateTemplate(n); });

    owner = GameObject::Create("Listeners");
    GameObject::Create("EnemyParent");
    GameObject::Create("BulletParent");
    GameObject* sceneObj = GameObject::Create("SceneObj");
    GameObject::Create("EffectParent", &sceneObj->GetTransform());
    GameObject* canvasParent = GameObject::Create("CanvasParent");
    GameObject* above = GameObject::CreateWith<RectTransform>("AboveCanvas", &canvasParent->GetTransform());
    above->AddComponent<Canvas>();
    GameObject::CreateWith<RectTransform>("UnitInfoParent", &above->GetTransform());
    GameObject::Create("PoolManager")->AddComponent<PoolManager>();

    // The path goes in before Init receives the config. The fixture keeps the same pointer, so
    // MakeController's later changes reach this one object.
    config = std::make_shared<StageConfig>();
    config->pathList.push_back(Vector4List(Line(10)));
    spawner = GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    spawner->Init(config);
}

void UnitsFixture::WriteAsset(const std::string& bundle, const std::string& name,
                              const nlohmann::json& content) {
    const std::filesystem::path dir = assets.Path() / "GameRes" / bundle;
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    std::ofstream(dir / (name + ".json")) << content.dump(2);
}

// Floats are widened to double in the JSON: 0.1f is written as 0.10000000149011612 and reads back
// as the same float. An empty coolDowns becomes [].
void UnitsFixture::WriteSkill(const std::string& name, int type, float coolDownFirst,
                              std::vector<float> coolDowns, float castTime) {
    WriteAsset("ABPrefab/Enemy/Skill", name,
               {{"type", type},
                {"coolDownFirst", coolDownFirst},
                {"coolDownList", coolDowns},
                {"castTime", castTime},
                {"holdEffPrefab", ""},
                {"castEffectPrefab", ""},
                {"takeEffectPrefab", ""}});
}

// Fields not set here, isBoss among them, keep what EnemyConfig starts with; a test that wants a
// boss sets the flag on the result.
EnemyConfig UnitsFixture::Entry(float hp, float speed, int escape) {
    EnemyConfig e;
    e.InstanceId = "1";
    e.KindId = "E01";
    e.hp = hp;
    e.moveSpeed = speed;
    e.Escape = escape;
    e.usePathIndex = 1;
    e.skinID = "1";
    e.scale = 1;
    e.energyGet = 10;
    e.goldGet = 2;
    e.expGet = 3;
    return e;
}

// Finds the new unit by comparing the joint size of both lists before and after Create. The unit
// is then taken from the end of the list that isBoss selects, so this relies on Create appending.
Enemy* UnitsFixture::Spawn(const EnemyConfig& entry, const std::vector<Point>& path) {
    const size_t before = spawner->eList.size() + spawner->eBossList.size();
    spawner->Create(entry, false, path);
    if (spawner->eList.size() + spawner->eBossList.size() == before) return nullptr;
    if (entry.isBoss) return spawner->eBossList.back().Get();
    return dynamic_cast<Enemy*>(spawner->eList.back().Get());
}

std::vector<UnitsFixture::Point> UnitsFixture::Line(float length) {
    return {{0, 0, 0, 0}, {length, 0, 0, 0}};
}

StageManager* UnitsFixture::MakeController(int hpMax) {
    StageManager* stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
    // Without a stage it would leave the battle: the pool must not think so.
    if (PoolManager* pool = PoolManager::Instance()) pool->end = false;
    // The ceiling is registered before SetHp so that it is in force when the HP is set. hpMax is
    // captured by value because the function outlives this call.
    stage->steps.HeroHPMax.Register([hpMax] { return hpMax; });
    stage->SetHp(hpMax);
    stage->cavePositoin = {0, 0, 0};
    // The battle's enemy-health multiplier: the stage's 1 x the difficulty value.
    config->enemyHp = 1;
    stage->currConfig = config;
    return stage;
}

}  // namespace lf::test
