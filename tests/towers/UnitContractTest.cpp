// The unit interface's contract, checked over each implementation towers hit: a fake enemy (the towers'
// test unit) and the battle's Barrier.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/Barrier.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/MapPoint.h"
#include "foundation/startup/Global.h"
#include "tests/towers/TowerFixture.h"
#include "units/enemies/Enemy.h"

namespace {

using lf::test::FakeUnit;

// Hears IUnitRecycle and notes it in the shared order of events.
class RecycleEar : public lf::Component, public IMsgReceiver {
  public:
    RecycleEar() = default;
    // Only the two bases are copied: a clone starts with no order list and no ids.
    RecycleEar(const RecycleEar& other) : lf::Component(other), IMsgReceiver(other) {}
    // Borrowed from the test, which keeps the list alive while this ear can still hear messages.
    // Null means that only the ids are noted.
    std::vector<std::string>* order = nullptr;
    std::vector<int> ids;
    void Listen() {
        // A global registration hears the recycling of every unit, whichever one sends it.
        QMsgDispatcher::RegisterGlobalMsg(this, MsgName::IUnitRecycle, {this, &RecycleEar::OnRecycle});
    }
    void OnRecycle(const QMsgDispatcher::ParamList& args) {
        // The first argument is the unit's id. A message without an int there is still noted in
        // the order, but adds no id.
        if (std::optional<int> id = args.Get<int>(0)) ids.push_back(*id);
        if (order) order->push_back("recycle");
    }
};

// Counts kill callbacks; a component, so that its delegate watches it.
class Killer : public lf::Component {
  public:
    Killer() = default;
    Killer(const Killer& other) : lf::Component(other) {}
    std::vector<std::string>* order = nullptr;
    int kills = 0;
    IUnit* lastUnit = nullptr;
    lf::Vector3 lastPosition;
    void OnKill(lf::Vector3 position, IUnit* unit) {
        ++kills;
        lastUnit = unit;
        lastPosition = position;
        if (order) order->push_back("kill");
    }
    // Binds this component and its method, so the callback is tied to the component's lifetime.
    KillAction Callback() { return {this, &Killer::OnKill}; }
};

// The fake enemy stands in for the real one in tower tests, so both go through the same checks; if
// they drifted apart, those tests would prove little about the game's own enemy.
enum class Kind { Enemy, Barrier, RealEnemy };

// The unit interface gives no direct way to its game object, so both are kept: one to hit, the
// other to destroy or to compare ids.
struct Made {
    IUnit* unit = nullptr;
    lf::GameObject* object = nullptr;
};

class UnitContractTest : public lf::test::TowerFixture {
  protected:
    // A unit of the kind at (2, 3) with `hp` and, for an enemy, `shield`.
    Made MakeUnit(Kind kind, float hp, float shield = 0) {
        if (kind == Kind::Enemy) {
            FakeUnit* enemy = MakeEnemy({2, 3, 0.5f}, hp);
            enemy->oriHp = 100;  // the full HP a heal stops at
            enemy->shield = shield;
            return {enemy, &enemy->GetGameObject()};
        }
        if (kind == Kind::RealEnemy) {
            Global::SetDifficultValue(1);
            lf::GameObject* go = lf::GameObject::Create("Enemy");
            go->SetTag("Enemy");
            go->SetLayer(8);
            go->GetTransform().SetPosition({2, 3, 0.5f});
            go->AddComponent<lf::CircleCollider2D>()->SetRadius(0.3f);
            auto* enemy = go->AddComponent<Enemy>();
            EnemyConfig config;
            config.hp = 100;  // full HP; the current HP is then set
            // Without speed the enemy stays at (2, 3), where the kill position is checked later.
            config.moveSpeed = 0;
            enemy->Init(config, 1, EnemyFace::Right, {{2, 3, 0, 0}, {2, -9, 0, 0}}, 0.5f, 1);
            // Written after Init, so that current HP and full HP can differ: the heal case starts
            // at 50 of 100.
            enemy->_hp = hp;
            enemy->_shield = shield;
            return {enemy, go};
        }
        lf::GameObject* go = lf::GameObject::Create("Barrier");
        go->SetTag("Barrier");
        go->SetLayer(8);
        go->GetTransform().SetPosition({2, 3, 0.5f});
        go->AddComponent<lf::CircleCollider2D>()->SetRadius(0.4f);
        auto* barrier = go->AddComponent<Barrier>();
        // A barrier takes its HP through Init and has no shield, so the shield argument is not
        // used for it.
        barrier->Init(0, 1, {2, 3, 0}, Barrier::SingleBreak{}, MapPoint(), hp);
        return {barrier, go};
    }
    static const char* Name(Kind kind) {
        return kind == Kind::Enemy ? "fake enemy" : kind == Kind::Barrier ? "barrier" : "enemy";
    }

    // GetHp fills three outputs at once; this helper and the next pick out one each.
    static float Hp(IUnit* unit) {
        float hp = 0, ori = 0, shield = 0;
        unit->GetHp(hp, ori, shield);
        return hp;
    }
    static float Shield(IUnit* unit) {
        float hp = 0, ori = 0, shield = 0;
        unit->GetHp(hp, ori, shield);
        return shield;
    }
};

TEST_F(UnitContractTest, HitsShieldsAndHeals) {
    // Negative damage heals. From 50, a hit of -80 reaches 130: an enemy stops at its full 100,
    // while a barrier keeps all 130. A shield is used up first and only the rest reaches the HP:
    // 100 - (8 - 5) = 97. HP of exactly 0 already counts as dead.
    struct Case {
        const char* what;
        Kind kind;
        float hp, shield, damage;
        float hpAfter, shieldAfter;
        bool dead;
    } cases[] = {
        {"a hit below the shield only lowers it", Kind::Enemy, 100, 10, 4, 100, 6, false},
        {"a hit above the shield empties it and takes the rest", Kind::Enemy, 100, 5, 8, 97, 0, false},
        {"a hit to exactly 0 kills", Kind::Enemy, 10, 0, 10, 0, 0, true},
        {"an enemy heals up to its full HP", Kind::Enemy, 50, 0, -80, 100, 0, false},
        {"the real enemy: a hit below the shield", Kind::RealEnemy, 100, 10, 4, 100, 6, false},
        {"the real enemy: a hit above the shield", Kind::RealEnemy, 100, 5, 8, 97, 0, false},
        {"the real enemy: exactly 0", Kind::RealEnemy, 10, 0, 10, 0, 0, true},
        {"the real enemy heals up to its full HP", Kind::RealEnemy, 50, 0, -80, 100, 0, false},
        {"a barrier has no shield", Kind::Barrier, 100, 0, 8, 92, 0, false},
        {"a barrier at exactly 0 breaks", Kind::Barrier, 10, 0, 10, 0, 0, true},
        {"a barrier heals without a cap", Kind::Barrier, 50, 0, -80, 130, 0, false},
    };
    for (const Case& c : cases) {
        Made made = MakeUnit(c.kind, c.hp, c.shield);
        // A new killer for each case, so its count starts at 0.
        Killer* killer = lf::GameObject::Create("Killer")->AddComponent<Killer>();
        made.unit->TakeDamage(c.damage, killer->Callback(), false);
        // A unit killed by the hit is still read here, so it has to stay readable until the step
        // ends.
        EXPECT_FLOAT_EQ(Hp(made.unit), c.hpAfter) << c.what;
        EXPECT_FLOAT_EQ(Shield(made.unit), c.shieldAfter) << c.what;
        EXPECT_EQ(made.unit->IsDead(), c.dead) << c.what;
        // A hit that leaves the unit alive must not call back at all.
        EXPECT_EQ(killer->kills, c.dead ? 1 : 0) << c.what;
        if (c.dead) {
            EXPECT_EQ(killer->lastUnit, made.unit) << c.what;
            EXPECT_FLOAT_EQ(killer->lastPosition.x, 2) << c.what;
            EXPECT_FLOAT_EQ(killer->lastPosition.y, 3) << c.what;
        }
        Step();
    }
}

TEST_F(UnitContractTest, TheKillCallbackComesOnceAfterIUnitRecycle) {
    for (Kind kind : {Kind::Enemy, Kind::Barrier, Kind::RealEnemy}) {
        std::vector<std::string> order;
        auto* ear = lf::GameObject::Create("Ear")->AddComponent<RecycleEar>();
        ear->order = &order;
        // Registered before the hit, as the recycle message goes out while the damage is being
        // dealt.
        ear->Listen();
        Killer* killer = lf::GameObject::Create("Killer")->AddComponent<Killer>();
        killer->order = &order;
        Made made = MakeUnit(kind, 10);
        made.unit->TakeDamage(15, killer->Callback(), false);
        // A second hit on the dead unit pays nothing more.
        made.unit->TakeDamage(15, killer->Callback(), true);
        // Both listeners write to one list, which shows their order as well as their number: the
        // unit is announced as recycled before its killer hears of it, and the second hit adds
        // neither entry.
        EXPECT_EQ(order, (std::vector<std::string>{"recycle", "kill"})) << Name(kind);
        ASSERT_EQ(ear->ids.size(), 1u) << Name(kind);
        // The message carries the id that UnitId gives, so a listener can match it with the unit
        // it has stored.
        EXPECT_EQ(ear->ids[0], UnitId(made.unit)) << Name(kind);
        EXPECT_TRUE(made.unit->IsDead()) << Name(kind);
        // The ear's registration is global, so it is removed before the next kind is tested; the
        // step completes the removal while the order list still exists.
        lf::Destroy(&ear->GetGameObject());
        Step();
    }
}

TEST_F(UnitContractTest, AKillCallbackOfADestroyedAttackerIsNotCalled) {
    for (Kind kind : {Kind::Enemy, Kind::Barrier, Kind::RealEnemy}) {
        Killer* killer = lf::GameObject::Create("Killer")->AddComponent<Killer>();
        // Taken while the killer is alive, as a projectile in flight would hold it.
        KillAction callback = killer->Callback();
        // Destroyed at once and not at the end of the frame, so the killer is really gone when the
        // hit lands.
        lf::DestroyImmediate(&killer->GetGameObject());
        Made made = MakeUnit(kind, 10);
        made.unit->TakeDamage(15, callback, false);  // must not reach the destroyed attacker
        // The lost callback must not stop the death itself.
        EXPECT_TRUE(made.unit->IsDead()) << Name(kind);
        Step();
    }
}

TEST_F(UnitContractTest, TheUnitIdIsTheTransformsAndTheHitPositionIsTheUnits) {
    for (Kind kind : {Kind::Enemy, Kind::Barrier, Kind::RealEnemy}) {
        Made made = MakeUnit(kind, 10);
        EXPECT_EQ(UnitId(made.unit), made.object->GetTransform().GetInstanceID()) << Name(kind);
        // The component has an id of its own, different from the transform's. Storing one and
        // comparing it with the other would never match. The cast is needed because the unit
        // interface is not itself a component.
        EXPECT_NE(UnitId(made.unit), dynamic_cast<lf::Component*>(made.unit)->GetInstanceID()) << Name(kind);
        const lf::Vector3 at = made.unit->GetHitPosition();
        EXPECT_FLOAT_EQ(at.x, 2) << Name(kind);
        // An enemy is hit at depth 0, a barrier at its transform's.
        EXPECT_FLOAT_EQ(at.z, kind == Kind::Barrier ? 0.5f : 0) << Name(kind);
        // Only enemies have a config. A barrier returns null, so code that handles any unit has to
        // check before reading it.
        EXPECT_EQ(made.unit->GetEnemyConfig() == nullptr, kind == Kind::Barrier) << Name(kind);
        EXPECT_FALSE(made.unit->IsMoveSpeedDown()) << Name(kind);
        // The weak handle reaches the unit while it lives, and none once its object is gone.
        const lf::Ref<IUnit> handle = UnitRef(made.unit);
        EXPECT_EQ(handle.Get(), made.unit) << Name(kind);
        // Destroyed at once, so the handle is tested against an object that is already gone and
        // not one still waiting for the end of the frame.
        lf::DestroyImmediate(made.object);
        EXPECT_FALSE(handle) << Name(kind);
    }
    // A null unit gives an empty handle, so callers can wrap a target without checking it first.
    EXPECT_FALSE(UnitRef(nullptr));
}

}  // namespace
