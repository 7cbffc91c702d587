/*
 * Checks that prefab items are kept in pools named after the last part of their path, and are
 * handed out and taken back without loss or duplication. SetUp registers two templates and fetches
 * the manager; the tests then make a pool ahead with PreviewCreate or let the first
 * GetObjectFromPool make it, and give items back through ReturnObjToPool. An item's PoolName ties
 * it to its pool, and IsPooled tells whether it is inside. Results are read from the returned
 * pointers, from the queues in poolMap and from the number of logged lines.
 */
#include "foundation/pools/ObjectPoolManager.h"

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/pools/PrefabBase.h"
#include "tests/support/EngineTest.h"

namespace {

// A pooled item type, as reward icons are.
class PropItem : public PrefabBase {
  public:
    int filled = 0;
    // The argument must hold exactly an int: any_cast throws std::bad_any_cast for another type,
    // even one that converts to int.
    void Init(const std::any& arg) override { filled = std::any_cast<int>(arg); }
};

constexpr const char* kProps = "ABPrefab/UI/CommonPrefab/uiCommonProp";
constexpr const char* kButtons = "ABPrefab/UI/UIFarm/btnConsume";

class ObjectPoolManagerTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The folder and the template's name are registered separately, while requests use the
        // joined path such as kProps. The builder adds a PropItem, so copies carry their own item
        // type; btnConsume below has none.
        lf::AssetStore::RegisterTemplate("ABPrefab/UI/CommonPrefab", "uiCommonProp", [] {
            lf::GameObject* t = lf::GameObject::CreateTemplate("uiCommonProp");
            t->AddComponent<PropItem>();
            return t;
        });
        lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIFarm", "btnConsume",
                                         [] { return lf::GameObject::CreateTemplate("btnConsume"); });
        manager = ObjectPoolManager::Instance();
    }
    ObjectPoolManager* manager = nullptr;
};

TEST_F(ObjectPoolManagerTest, PoolNamesAreTheLastPartOfThePath) {
    EXPECT_EQ(ObjectPoolManager::GetPoolName(kProps), "uiCommonProp");
    EXPECT_EQ(ObjectPoolManager::GetPoolName("ABPrefab/UI/UITalent/uiNewSingleTalent"), "uiNewSingleTalent");
    EXPECT_EQ(ObjectPoolManager::GetPoolName("plain"), "plain");
}

TEST_F(ObjectPoolManagerTest, PoolOfTenIsReusedOldestFirstBeforeAnEleventh) {
    manager->PreviewCreate(kProps, 10);
    std::vector<PrefabBase*> firstRound;
    for (int i = 0; i < 10; ++i) {
        PrefabBase* item = manager->GetObjectFromPool(kProps);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->IsPooled);
        EXPECT_EQ(item->PoolName, "uiCommonProp");
        EXPECT_NE(dynamic_cast<PropItem*>(item), nullptr);  // the template's own item type
        firstRound.push_back(item);
    }
    // A set drops duplicates, so a size of 10 proves that no item was handed out twice while it
    // was in use.
    EXPECT_EQ(std::set<PrefabBase*>(firstRound.begin(), firstRound.end()).size(), 10u);
    // Returned in a different order: handed out again in the order of return.
    std::vector<PrefabBase*> returned(firstRound.rbegin(), firstRound.rend());
    for (PrefabBase* item : returned) {
        manager->ReturnObjToPool(item);
        EXPECT_TRUE(item->IsPooled);
        EXPECT_FALSE(item->GetGameObject().ActiveInHierarchy());  // under the inactive holder
    }
    // The queue is first in, first out: the item returned first, which was the last one taken,
    // must come back first.
    for (PrefabBase* expected : returned)
        EXPECT_EQ(manager->GetObjectFromPool(kProps), expected);
    // All ten are out again, so the queue is empty and the pool has to make another item instead
    // of failing or repeating one.
    PrefabBase* eleventh = manager->GetObjectFromPool(kProps);
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(std::count(firstRound.begin(), firstRound.end(), eleventh), 0);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ObjectPoolManagerTest, RequestWithoutAPoolCreatesOneOfOneItem) {
    PrefabBase* first = manager->GetObjectFromPool(kButtons);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PoolName, "btnConsume");  // a plain item for a template without one
    ASSERT_TRUE(manager->poolMap.contains("btnConsume"));
    // The pool was made with a single item and that item has been handed out, so nothing is left
    // in the queue. The second request therefore adds an item to the same pool, and poolMap still
    // holds one entry.
    EXPECT_TRUE(manager->poolMap["btnConsume"]->availableObjQueue.empty());
    PrefabBase* second = manager->GetObjectFromPool(kButtons);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(manager->poolMap.size(), 1u);
}

TEST_F(ObjectPoolManagerTest, DoubleReturnsAndForeignItemsAreRefused) {
    manager->PreviewCreate(kProps, 2);
    // A second creation under an existing name is refused with an error. The queue keeps its 2
    // items; it is neither replaced by 5 nor grown to 7.
    manager->PreviewCreate(kProps, 5);
    EXPECT_EQ(log.Count("与uiCommonProp同名对象池已存在，请检查", lf::LogType::Error), 1);
    EXPECT_EQ(manager->poolMap["uiCommonProp"]->availableObjQueue.size(), 2u);

    PrefabBase* item = manager->GetObjectFromPool(kProps);
    manager->ReturnObjToPool(item);
    // The item is already inside, so this return only warns. Queued twice, it would later be
    // handed to two users at once.
    manager->ReturnObjToPool(item);
    EXPECT_EQ(log.Count("实例已在对象池中，请检查", lf::LogType::Warning), 1);
    EXPECT_EQ(manager->poolMap["uiCommonProp"]->availableObjQueue.size(), 2u);

    // An item of a pool that does not exist, and an item of another pool handed to this one.
    PrefabBase* stray = lf::GameObject::Create("Stray")->AddComponent<PrefabBase>();
    stray->PoolName = "nowhere";
    manager->ReturnObjToPool(stray);
    EXPECT_EQ(log.Count("对象池为空，请检查", lf::LogType::Error), 1);
    PrefabBase* button = manager->GetObjectFromPool(kButtons);
    // Called on the pool itself, because the manager is given only the item and has its PoolName
    // to go by. The pool must turn away an item named for another pool and leave its IsPooled
    // unset.
    manager->poolMap["uiCommonProp"]->ReturnObjectToPool(button);
    EXPECT_EQ(manager->poolMap["uiCommonProp"]->availableObjQueue.size(), 2u);
    EXPECT_FALSE(button->IsPooled);

    // The cast chooses the overload for a single item; a bare nullptr would fit the list overload
    // just as well and not compile.
    manager->ReturnObjToPool(static_cast<PrefabBase*>(nullptr));
    EXPECT_EQ(log.Count("实例为空，请检查", lf::LogType::Error), 1);
}

TEST_F(ObjectPoolManagerTest, ListReturnsEmptyTheList) {
    manager->PreviewCreate(kProps, 3);
    std::vector<lf::Ref<PrefabBase>> list;
    manager->ReturnObjToPool(&list);
    manager->ReturnObjToPool(static_cast<std::vector<lf::Ref<PrefabBase>>*>(nullptr));
    // One warning comes from the empty list and one from the null pointer; neither touches the
    // pool.
    EXPECT_EQ(log.Count("还回对象池内容为空", lf::LogType::Warning), 2);
    for (int i = 0; i < 3; ++i)
        list.emplace_back(manager->GetObjectFromPool(kProps));
    manager->ReturnObjToPool(&list);
    // The caller's list is cleared as well, so it keeps no references to items that may soon be
    // handed to someone else.
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(manager->poolMap["uiCommonProp"]->availableObjQueue.size(), 3u);
}

TEST_F(ObjectPoolManagerTest, MissingTemplateGivesNoneAndThePoolStaysUsable) {
    const char* missing = "ABPrefab/UI/Nothing/uiGone";
    manager->PreviewCreate(missing, 4);
    ASSERT_TRUE(manager->poolMap.contains("uiGone"));
    EXPECT_EQ(log.Count("ABPrefab/UI/Nothing/uiGone"), 1);  // the store names the location
    EXPECT_EQ(log.Count("uiGone的模板无法加载"), 1);        // and the pool says it made nothing
    log.Clear();
    // The pool exists but its queue is empty, so the request tries the template again, fails again
    // and gives null with an error.
    EXPECT_EQ(manager->GetObjectFromPool(missing), nullptr);
    EXPECT_EQ(log.Count("未取到实例，请检查", lf::LogType::Error), 1);

    // It still takes back and hands out items that belong to it.
    PrefabBase* adopted = lf::GameObject::Create("Adopted")->AddComponent<PrefabBase>();
    // Belonging is decided by PoolName alone: an item built elsewhere is accepted once it carries
    // the pool's name.
    adopted->PoolName = "uiGone";
    manager->ReturnObjToPool(adopted);
    EXPECT_TRUE(adopted->IsPooled);
    EXPECT_EQ(manager->GetObjectFromPool(missing), adopted);
    // And other pools are untouched.
    EXPECT_NE(manager->GetObjectFromPool(kProps), nullptr);
}

TEST_F(ObjectPoolManagerTest, ItemDestroyedInItsPoolCountsAsAbsent) {
    manager->PreviewCreate(kProps, 1);
    lf::Ref<PrefabBase> item = manager->poolMap["uiCommonProp"]->availableObjQueue.front();
    lf::DestroyImmediate(&item->GetGameObject());
    // The destroyed item still fills its place in the queue. This request takes that dead entry
    // out and yields null, which leaves the queue empty for the next request.
    EXPECT_EQ(manager->GetObjectFromPool(kProps), nullptr);
    EXPECT_EQ(log.Count("未取到实例，请检查", lf::LogType::Error), 1);
    EXPECT_NE(manager->GetObjectFromPool(kProps), nullptr);  // the empty pool makes a new one
}

TEST_F(ObjectPoolManagerTest, PoolsEndWithTheScene) {
    lf::SceneManager::Register("Menu", nullptr);
    manager->PreviewCreate(kProps, 2);
    // A Ref turns false once its object is destroyed, so it can be tested after the scene change,
    // where the raw manager pointer would dangle.
    lf::Ref<ObjectPoolManager> first(manager);
    ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate("Menu"));
    EXPECT_FALSE(first);
    ObjectPoolManager* second = ObjectPoolManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->poolMap.empty());
    EXPECT_EQ(second->GetGameObject().Name(), "ObjectPoolManager");
}

TEST_F(ObjectPoolManagerTest, ItemsFillThemselves) {
    auto* item = dynamic_cast<PropItem*>(manager->GetObjectFromPool(kProps));
    ASSERT_NE(item, nullptr);
    // Called through the base type, as code that knows only PrefabBase would do; the virtual call
    // still reaches PropItem.
    static_cast<PrefabBase*>(item)->Init(std::any(7));
    EXPECT_EQ(item->filled, 7);
}

}  // namespace
