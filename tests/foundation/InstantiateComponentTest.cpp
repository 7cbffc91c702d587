/*
 * Checks how InstantiateComponent spreads the making of objects over frames. An order names a
 * prefab, a parent, a count and a weight; AddObj queues it, and the copies appear in the shared
 * list as frames are stepped. Each copy adds its weight to a running sum, and work pauses until
 * the next frame once the sum reaches 7. The last test uses the typed Instantiate call instead,
 * which fills a list of components and calls back per item.
 */
#include "foundation/pools/InstantiateComponent.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/pools/PrefabBase.h"
#include "tests/support/EngineTest.h"

namespace {

class InstantiateComponentTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template carries a PrefabBase so that one prefab serves both the orders and the
        // typed call.
        prefab = lf::GameObject::CreateTemplate("Card");
        prefab->AddComponent<PrefabBase>();
        parent = lf::GameObject::Create("Parent");
        service = lf::GameObject::Create("ComponentMgr")->AddComponent<InstantiateComponent>();
    }
    // The list is shared, not copied: the service adds to the same vector that the test watches. A
    // scale other than 1 shows that the service applies it to the copies.
    CreateObj Order(int createNum, int weight,
                    std::shared_ptr<std::vector<lf::Ref<lf::GameObject>>> list) const {
        CreateObj order;
        order.prefab = prefab;
        order.Scale = {2, 2, 1};
        order.objParent = &parent->GetTransform();
        order.createNum = createNum;
        order.weight = weight;
        order.objLst = std::move(list);
        return order;
    }

    lf::GameObject* prefab = nullptr;
    lf::GameObject* parent = nullptr;
    InstantiateComponent* service = nullptr;
};

TEST_F(InstantiateComponentTest, SpendsABudgetOfSevenPerFrame) {
    // The frame closes when the sum reaches or passes 7. With weight 7 one copy fills a frame;
    // with weight 1 seven fit and the eighth waits.
    struct Case {
        int createNum, weight;
        std::vector<int> perFrame;  // objects made in each frame once the order is taken
    } cases[] = {
        {10, 3, {3, 3, 3, 1}},  // sums 9: the third copy passes 7 and closes the frame
        {5, 7, {1, 1, 1, 1, 1}},
        {8, 1, {7, 1}},
        {4, 2, {4}},  // sum 8 reached with the fourth: nothing waits
    };
    for (const Case& c : cases) {
        auto list = std::make_shared<std::vector<lf::Ref<lf::GameObject>>>();
        // Clears what the previous case left over. Ten copies of weight 3 end with a sum of 3,
        // which would otherwise shorten the next case's first frame.
        service->createWeightSum = 0;
        service->AddObj(Order(c.createNum, c.weight, list));
        // The queue routine pauses 0.015 s between orders and a frame when idle: step to the first copy.
        for (int i = 0; i < 3 && list->empty(); ++i)
            Step();
        // The first entry is the frame in which the order was taken. The limit of 20 entries ends
        // the loop if the copies stop coming.
        std::vector<int> made{static_cast<int>(list->size())};
        size_t before = list->size();
        while (static_cast<int>(list->size()) < c.createNum && made.size() < 20) {
            Step();
            made.push_back(static_cast<int>(list->size() - before));
            before = list->size();
        }
        EXPECT_EQ(made, c.perFrame) << c.createNum << " x " << c.weight;
        for (const auto& object : *list) {
            ASSERT_TRUE(object);
            EXPECT_EQ(object->GetTransform().Parent(), &parent->GetTransform());
            EXPECT_EQ(object->GetTransform().LocalScale(), (lf::Vector3{2, 2, 1}));
        }
        Step(3);
    }
}

// If the sum began anew for each order, both copies of the second would fit into one frame with a
// sum of 6. Carried over, the first copy brings it to 9 and the other has to wait.
TEST_F(InstantiateComponentTest, WeightCarriesOverToTheNextOrder) {
    auto first = std::make_shared<std::vector<lf::Ref<lf::GameObject>>>();
    auto second = std::make_shared<std::vector<lf::Ref<lf::GameObject>>>();
    service->AddObj(Order(2, 3, first));   // sum 6
    service->AddObj(Order(2, 3, second));  // 9 after its first copy, then a frame break
    Step();
    EXPECT_EQ(first->size(), 2u);
    EXPECT_EQ(second->size(), 0u);  // 0.015 s pause between orders ends within the next frame
    Step();
    EXPECT_EQ(second->size(), 1u);
    Step();
    EXPECT_EQ(second->size(), 2u);
}

TEST_F(InstantiateComponentTest, FullListIsShownAndTrimmedAndPausedTimeHoldsTheQueue) {
    auto list = std::make_shared<std::vector<lf::Ref<lf::GameObject>>>();
    for (int i = 0; i < 4; ++i)
        list->emplace_back(lf::GameObject::Create("Old", &parent->GetTransform()));
    (*list)[1]->SetActive(false);
    SetTimeScale(0);
    service->AddObj(Order(2, 1, list));
    // However many frames pass, the queue waits on scaled time and does not move while that is 0.
    Step(50);
    EXPECT_TRUE((*list)[3]->ActiveSelf());  // paused: not taken yet
    SetTimeScale(1);
    Step();
    EXPECT_EQ(list->size(), 4u);
    EXPECT_TRUE((*list)[0]->ActiveSelf());
    EXPECT_TRUE((*list)[1]->ActiveSelf());
    EXPECT_FALSE((*list)[2]->ActiveSelf());
    EXPECT_FALSE((*list)[3]->ActiveSelf());
}

TEST_F(InstantiateComponentTest, FillListCallsBackForEachItemAcrossFrames) {
    auto list = std::make_shared<std::vector<lf::Ref<PrefabBase>>>();
    list->emplace_back(
        lf::GameObject::Create("Existing", &parent->GetTransform())->AddComponent<PrefabBase>());
    // The callback writes to this local by reference, so the stepping below must finish the work
    // before the test returns.
    std::vector<int> frames;
    service->Instantiate<PrefabBase>(prefab->GetComponent<PrefabBase>(), &parent->GetTransform(), 3, list,
                                     true, [&](PrefabBase*) { frames.push_back(lf::Time::FrameCount()); });
    EXPECT_EQ(frames.size(), 1u);  // the existing item, at once
    Step(3);
    ASSERT_EQ(list->size(), 3u);
    ASSERT_EQ(frames.size(), 3u);
    // Two items are missing and each arrives in a frame of its own, so the three frame numbers
    // rise strictly.
    EXPECT_LT(frames[0], frames[1]);
    EXPECT_LT(frames[1], frames[2]);

    // A longer list: items past the need are hidden, the first ones called back without waiting.
    int calls = 0;
    service->Instantiate<PrefabBase>(prefab->GetComponent<PrefabBase>(), &parent->GetTransform(), 1, list,
                                     false, [&](PrefabBase*) { ++calls; });
    // Read without a step in between: the item already exists, so its callback runs inside the
    // call.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE((*list)[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE((*list)[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE((*list)[2]->GetGameObject().ActiveSelf());
}

}  // namespace
