// A tower's art by level and facing, its range lists, its messages and the order of its talents.
#include <any>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/events/QMsgDispatcher.h"
#include "tests/towers/TowerFixture.h"
#include "towers/core/TUI.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "towers/talents/TowerTalent.h"

namespace {

using lf::test::FakeUnit;

// A talent that adds a named handler to the damage chain when attached.
class MarkTalent : public TowerTalent {
  public:
    // The order list is borrowed, not owned, and must outlive every call of the handler.
    explicit MarkTalent(std::string mark, std::vector<std::string>* order)
        : mark_(std::move(mark)), order_(order) {}
    // The handler captures this talent, so the talent has to live as long as the tower may run its
    // chain; the tests hold it in shared pointers. It returns the damage unchanged and leaves only
    // its mark.
    void Init(Tower* t, std::vector<std::string>& labels, std::vector<TowerTalentRarity>& rarities,
              int level) override {
        TowerTalent::Init(t, labels, rarities, level);
        t->SetActionHitBefore([this](Tower*, IUnit*, float d) {
            order_->push_back(mark_);
            return d;
        });
    }

  private:
    std::string mark_;
    std::vector<std::string>* order_;
};

// Fixture for checks on a tower's state rather than its shots. Ready gives a started tower whose
// muzzle positions can be told apart, and At places a target relative to it, so a test can call
// one method and read the outcome straight away.
class TowerBodyTest : public lf::test::TowerFixture {
  protected:
    // Returns the tower after two frames, when it has started and its lists, talents and art can
    // be examined. Anything the tower picks up at its start, such as the roster's talents, must be
    // in place before this call.
    Tower* Ready(int lv = 1, lf::Vector3Int seat = {0, 0, 0}) {
        auto data = MakeData();
        // Distinct muzzle positions: x is the level, y the member (Up 1 ... LeftDown 8).
        lf::Vector3* sets[3][8] = {
            {&data->lvLowFirePositionUp, &data->lvLowFirePositionRight, &data->lvLowFirePositionRightUp,
             &data->lvLowFirePositionRightDown, &data->lvLowFirePositionDown, &data->lvLowFirePositionLeft,
             &data->lvLowFirePositionLeftUp, &data->lvLowFirePositionLeftDown},
            {&data->lvMiddleFirePositionUp, &data->lvMiddleFirePositionRight,
             &data->lvMiddleFirePositionRightUp, &data->lvMiddleFirePositionRightDown,
             &data->lvMiddleFirePositionDown, &data->lvMiddleFirePositionLeft,
             &data->lvMiddleFirePositionLeftUp, &data->lvMiddleFirePositionLeftDown},
            {&data->firePositionUp, &data->firePositionRight, &data->firePositionRightUp,
             &data->firePositionRightDown, &data->firePositionDown, &data->firePositionLeft,
             &data->firePositionLeftUp, &data->firePositionLeftDown}};
        // For example, sets[1][3] becomes (2, 4, 0): level 2, RightDown. The three rows must keep
        // the same member order, since the tests read the y value as that member's number.
        for (int level = 0; level < 3; ++level)
            for (int member = 0; member < 8; ++member)
                *sets[level][member] = {static_cast<float>(level + 1), static_cast<float>(member + 1), 0};
        Tower* tower = Build(seat, data, lv);
        Step(2);
        return tower;
    }
    // A unit standing at an offset from a tower.
    FakeUnit* At(Tower* tower, float dx, float dy) {
        // Measured from the tower's real position, so an offset means the same whatever seat the
        // tower has.
        const lf::Vector3 from = tower->GetTransform().Position();
        return MakeEnemy({from.x + dx, from.y + dy, 0});
    }
};

// An axis counts only when its part is beyond 0.5. At (0.5, 0.6) only the vertical part does,
// giving Up; at (0.51, 0.6) both do, giving RightUp. At (0.2, -0.5) neither does, so the face is
// Middle, and the muzzle is then the one for Right.
TEST_F(TowerBodyTest, FacingAndMuzzleFollowTheTarget) {
    struct Case {
        float dx, dy;
        TowerFace face;
        float member;  // muzzle member: Up 1, Right 2, RightUp 3, RightDown 4, Down 5, Left 6, LeftUp 7,
                       // LeftDown 8
        bool mirrored;
    } cases[] = {
        {0.5f, 0.6f, TowerFace::Up, 1, false},  // the horizontal part must exceed 0.5
        {0.51f, 0.6f, TowerFace::RightUp, 3, false},   {0.6f, 0, TowerFace::Right, 2, false},
        {0.6f, -0.6f, TowerFace::RightDown, 4, false}, {0, -0.51f, TowerFace::Down, 5, false},
        {-0.6f, 0, TowerFace::Left, 6, true},          {-0.6f, 0.6f, TowerFace::LeftUp, 7, true},
        {-0.6f, -0.6f, TowerFace::LeftDown, 8, true},  {0.2f, -0.5f, TowerFace::Middle, 2, false},
    };
    Tower* tower = Ready(2);
    for (const Case& c : cases) {
        FakeUnit* target = At(tower, c.dx, c.dy);
        // Called directly, without stepping frames, so the attack loop cannot turn the tower in
        // between.
        tower->TurnFace(target);
        EXPECT_EQ(tower->CurrFace, c.face) << c.dx << ", " << c.dy;
        EXPECT_FLOAT_EQ(tower->firePosition->LocalPosition().x, 2) << "the level-2 set";
        EXPECT_FLOAT_EQ(tower->firePosition->LocalPosition().y, c.member) << c.dx << ", " << c.dy;
        // The left faces show the right-hand art mirrored, so the flip must also be undone when
        // the tower turns back.
        EXPECT_EQ(tower->puppet->FlipX(), c.mirrored) << c.dx << ", " << c.dy;
        // Removed at once, so that targets do not pile up around the tower from case to case.
        lf::DestroyImmediate(&target->GetGameObject());
    }
}

// A turn to a face without art keeps the skeleton already worn. Down therefore shows Right after a
// turn right and Up after a turn up, and each such turn warns again, which takes the count from 1
// to 2.
TEST_F(TowerBodyTest, ThePuppetWearsTheArtOfEachFaceAsItTurnsBackAndForth) {
    // Without the variable the assets are looked for below the working directory.
    const char* root = std::getenv("LANTERNFIELD_SOURCE_DIR");
    lf::AssetStore::SetAssetsDir(std::filesystem::path(root ? root : ".") / "assets");
    // The loader has to be registered before a turn asks for a skeleton by its path.
    lf::SkeletonDataLoader::Register();
    Tower* tower = Ready(2);
    // The paths are changed on the data the running tower already uses; they are read when it
    // turns.
    tower->useData->puppetRight = "ABPrefab/Tower/T101/Puppet_Right";
    tower->useData->puppetUp = "ABPrefab/Tower/T101/Puppet_Up";
    tower->useData->puppetDown = "ABPrefab/Tower/T101/Puppet_Nope";  // no such art
    struct Case {
        float dx, dy;
        const char* art;  // the skeleton's name after the turn
        int missing;      // the warnings of the missing art so far
    } cases[] = {
        {0.6f, 0, "T101 Right", 0},   {0.5f, 0.6f, "T101 Up", 0}, {-0.6f, 0, "T101 Right", 0},
        {0, -0.51f, "T101 Right", 1}, {0.5f, 0.6f, "T101 Up", 1}, {0, -0.51f, "T101 Up", 2},
        {0.6f, 0, "T101 Right", 2},
    };
    for (const Case& c : cases) {
        FakeUnit* target = At(tower, c.dx, c.dy);
        tower->TurnFace(target);
        // Fatal, because the next line reads the name through this pointer.
        ASSERT_TRUE(tower->puppet->Core().data) << c.dx << ", " << c.dy;
        EXPECT_EQ(tower->puppet->Core().data->name, c.art) << c.dx << ", " << c.dy;
        // The log is not cleared between cases, so the count is a running total.
        EXPECT_EQ(log.Count("Puppet_Nope"), c.missing) << c.dx << ", " << c.dy;
        lf::DestroyImmediate(&target->GetGameObject());
    }
}

// Each level has its own scale and muzzle set, but levels 1 and 2 share a skin. The growth tip
// sits at a height equal to the scale, so it rises as the tower grows.
TEST_F(TowerBodyTest, SizeSkinAndMuzzleSetFollowTheLevel) {
    struct Case {
        int level;
        float scale;
        const char* skin;
    } cases[] = {{1, 0.7f, "1"}, {2, 0.85f, "1"}, {3, 1, "3"}};
    // The towers of earlier cases stay on the board, so each new one takes the next column.
    int column = 0;
    for (const Case& c : cases) {
        Tower* tower = Ready(c.level, {column++, 0, 0});
        EXPECT_FLOAT_EQ(tower->puppet->GetTransform().LocalScale().x, c.scale) << c.level;
        EXPECT_FLOAT_EQ(tower->growTipsTr->LocalPosition().y, c.scale) << c.level;
        EXPECT_EQ(tower->puppet->Core().initialSkinName, c.skin) << c.level;
        EXPECT_FLOAT_EQ(tower->firePosition->LocalPosition().x, static_cast<float>(c.level)) << c.level;
    }
    // A level outside 1 to 3 changes nothing.
    Tower* tower = Ready(1, {column, 0, 0});
    tower->SetLevelScale(4);
    EXPECT_FLOAT_EQ(tower->puppet->GetTransform().LocalScale().x, 0.7f);
}

// The enter and leave events concern enemies crossing the range, while a unit's death clears it
// from every list at once. Handlers get the unit on entering but null on leaving, so a listener
// cannot learn from a leave who went.
TEST_F(TowerBodyTest, UnitsInRangeAreListedOnceAndLeaveOnRecycle) {
    Tower* tower = Ready();
    std::vector<std::string> seen;
    tower->OnUnitEnter.Add(*tower,
                           [&seen](Tower*, IUnit* unit) { seen.push_back(unit ? "enter" : "enter none"); });
    tower->OnUnitLeave.Add(*tower,
                           [&seen](Tower*, IUnit* unit) { seen.push_back(unit ? "leave unit" : "leave"); });
    FakeUnit* enemy = At(tower, 1, 0);
    // A frame has to pass before the physics reports the overlap.
    Step();
    ASSERT_EQ(tower->eIdList.size(), 1u);
    // A second enter without a leave lists it once.
    tower->OnTriggerEnter2D(enemy->GetComponent<lf::Collider2D>());
    EXPECT_EQ(tower->eIdList.size(), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter"}));
    // A barrier is listed apart and raises nothing.
    FakeUnit* barrier = MakeEnemy({0, 1, 0}, 10, "Barrier");
    Step();
    EXPECT_EQ(tower->bIdList, (std::vector<int>{UnitId(barrier)}));
    EXPECT_EQ(seen.size(), 1u);
    // Moving out of range.
    enemy->GetTransform().SetPosition({5, 0, 0});
    Step();
    EXPECT_TRUE(tower->eIdList.empty());
    EXPECT_EQ(seen.back(), "leave");
    // A unit leaving the battle leaves every list, and the focus, with a leave in every case.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SetFocus, {std::any(UnitRef(barrier))});
    EXPECT_EQ(tower->currFocusId, UnitId(barrier));
    // No frame is stepped before the checks: the death message itself takes the unit out of the
    // list, the dictionary and the focus.
    barrier->Dead(true);
    EXPECT_TRUE(tower->bIdList.empty());
    EXPECT_TRUE(tower->idToIUnitDict.empty());
    EXPECT_FALSE(tower->currFocus);
    EXPECT_EQ(tower->currFocusId, 0);
    EXPECT_EQ(seen.back(), "leave");
}

// The handlers are added once the first tower has started, so its own arrival is not heard. Its
// own removal is, and the flag tells it apart from the other tower's.
TEST_F(TowerBodyTest, TowersHearEachOthersArrivalAndRemoval) {
    Tower* first = Ready(1, {0, 0, 0});
    std::vector<std::string> heard;
    first->OnTowerAdd.Add(*first,
                          [&heard](Tower*, bool self) { heard.push_back(self ? "add self" : "add other"); });
    first->OnTowerReduce.Add(
        *first, [&heard](Tower*, bool self) { heard.push_back(self ? "reduce self" : "reduce other"); });
    Tower* second = Ready(1, {3, 0, 0});
    // This reference turns false when the tower is destroyed, which a raw pointer could not show.
    lf::Ref<Tower> firstRef(first);
    second->Recycle(true);
    first->Recycle(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"add other", "reduce other", "reduce self"}));
    // The recycled tower can still be read here, as it is destroyed only at a later flush; it is
    // already marked and its collider is off.
    EXPECT_TRUE(first->isRecycle);
    EXPECT_FALSE(first->operationCol->Enabled());
    StepSeconds(0.3);
    EXPECT_FALSE(firstRef) << "gone at the pool's next flush";
}

TEST_F(TowerBodyTest, ALevelLabelFollowsItsTowerAndShowsItsLevel) {
    Tower* tower = Ready(1);
    lf::GameObject* cameraObject = lf::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<lf::Camera>();
    lf::GameObject* panel = lf::GameObject::CreateWith<lf::RectTransform>("Panel");
    lf::GameObject* labelObject =
        lf::GameObject::CreateWith<lf::RectTransform>("Label", &panel->GetTransform());
    auto* label = labelObject->AddComponent<TUI>();
    // The text is assigned by hand before Init, since no template fills it in here.
    label->txt = labelObject->AddComponent<lf::Text>();
    label->Init(camera, &tower->GetTransform(), tower);
    // Gives the starting position for the comparison after the move.
    label->RefreshNow(0);
    EXPECT_EQ(label->txt->GetText(), "1");
    const lf::Vector3 before = labelObject->GetTransform().LocalPosition();
    tower->GetTransform().SetPosition({2, 1, 0});
    tower->LevelUp(100);
    label->RefreshNow(0);
    EXPECT_EQ(label->txt->GetText(), "2");
    // Only the direction is compared, because the exact distance depends on the camera and the
    // panel.
    EXPECT_GT(labelObject->GetTransform().LocalPosition().x, before.x);
    EXPECT_GT(labelObject->GetTransform().LocalPosition().y, before.y);
}

TEST_F(TowerBodyTest, TalentsJoinTheChainGeneralThenSpecialThenClass) {
    std::vector<std::string> order;
    auto general1 = std::make_shared<MarkTalent>("general 1", &order);
    auto general2 = std::make_shared<MarkTalent>("general 2", &order);
    auto unowned = std::make_shared<MarkTalent>("level 0", &order);
    auto special = std::make_shared<MarkTalent>("special", &order);
    auto flower = std::make_shared<MarkTalent>("class", &order);
    roster->generalTalentCached = true;
    // Talents and levels are matched by index: the middle talent has level 0 and is skipped, yet
    // the last one still gets its level 2.
    roster->generalTalentList = {general1, unowned, general2};
    roster->generalTalentLvList = {1, 0, 2};
    // The special talent is looked up by the tower's id, the class talents by its class.
    roster->spTalentDict[kId] = special;
    roster->spTalentLvDict[kId] = 3;
    roster->classTalentDict[TowerClass::Flower] = {flower};
    roster->classTalentLvDict[TowerClass::Flower] = {1};
    // Built only now, because the talents attach while the tower starts.
    Tower* tower = Ready();
    // A hero skill's handler added later comes last.
    tower->SetActionHitBefore([&order](Tower*, IUnit*, float d) {
        order.push_back("later");
        return d;
    });
    // Runs the chain without a shot. The handlers ignore the unit, so null will do as the target.
    tower->BeforeHitCalculateDamage(nullptr, false);
    EXPECT_EQ(order, (std::vector<std::string>{"general 1", "general 2", "special", "class", "later"}));
    EXPECT_EQ(general2->talentLv, 2);
    // Still at its initial value, which shows that a talent of level 0 is not even initialised.
    EXPECT_EQ(unowned->talentLv, -1);
}

}  // namespace
