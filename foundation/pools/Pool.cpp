/*
 * Builds a queue of reusable component instances and cycles them through it. The constructor
 * prefills the queue, GetAnAvailableObject takes from the front, and ReturnObjectToPool appends at
 * the back through AddObjToPool. IsPooled changes together with queue membership, and PoolName
 * ties an instance to the pool that made it.
 */
#include "foundation/pools/Pool.h"

#include "engine/core/Log.h"

Pool::Pool(PoolInfo info, lf::Transform* holder) : poolInfo(std::move(info)) {
    lf::GameObject* object = lf::GameObject::Create(poolInfo.poolName, holder);
    // Must be set before the loop, because NewObjInstance and AddObjToPool both parent under it; a
    // transParent passed in with info is overwritten.
    poolInfo.transParent = &object->GetTransform();
    for (int i = 0; i < poolInfo.initialSize; ++i) {
        PrefabBase* pb = NewObjInstance();
        if (!pb) break;  // no template: logged once, the pool starts empty
        AddObjToPool(pb);
    }
}

PrefabBase* Pool::NewObjInstance() {
    if (!poolInfo.prefab) {
        lf::Debug::LogError("对象池" + poolInfo.poolName + "的模板无法加载，未能创建实例");
        return nullptr;
    }
    lf::GameObject* copy = lf::Instantiate(poolInfo.prefab.Get(), poolInfo.transParent.Get());
    PrefabBase* pb = copy->GetComponent<PrefabBase>();
    if (!pb) pb = copy->AddComponent<PrefabBase>();
    pb->PoolName = poolInfo.poolName;
    return pb;
}

void Pool::AddObjToPool(PrefabBase* pb) {
    if (!pb) return;
    availableObjQueue.emplace_back(pb);
    pb->GetTransform().SetParent(poolInfo.transParent.Get(), false);
    pb->IsPooled = true;
}

PrefabBase* Pool::GetAnAvailableObject() {
    PrefabBase* pb = nullptr;
    if (!availableObjQueue.empty()) {
        pb = availableObjQueue.front().Get();
        availableObjQueue.pop_front();
    } else {
        pb = NewObjInstance();
    }
    if (pb) pb->IsPooled = false;
    return pb;
}

void Pool::ReturnObjectToPool(PrefabBase* pb) {
    if (!pb || pb->PoolName != poolInfo.poolName) return;
    // Without this check the item would sit in the queue twice and be handed to two callers.
    if (pb->IsPooled) {
        lf::Debug::LogWarning("实例已在对象池中，请检查");
        return;
    }
    AddObjToPool(pb);
}
