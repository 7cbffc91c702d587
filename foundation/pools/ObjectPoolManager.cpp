/*
 * Hands out and takes back reusable interface items through pools looked up by name. A request
 * finds its pool or builds one from the path, and a returned item finds its way back by its own
 * PoolName. Templates are loaded through ABOperation, and the pools are given one shared inactive
 * holder as parent.
 */
#include "foundation/pools/ObjectPoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/log/LogHelper.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/pools/PrefabBase.h"

ObjectPoolManager* ObjectPoolManager::Instance() {
    if (!instance) lf::GameObject::Create("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
    return instance.Get();
}

void ObjectPoolManager::Awake() {
    // A later manager does not take over while the first one lives.
    if (!instance) instance = this;
}

// Only the last part counts, so "A/item" and "B/item" share the pool "item", whose template comes
// from whichever path created it. A path without a slash is its own name.
std::string ObjectPoolManager::GetPoolName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

lf::Transform* ObjectPoolManager::PoolParent() {
    if (!transPoolParent) {
        lf::GameObject* holder = lf::GameObject::Create("ObjectPool", &GetTransform());
        // Objects under an inactive parent are inactive in the hierarchy, whatever their own flag
        // says.
        holder->SetActive(false);
        transPoolParent = &holder->GetTransform();
    }
    return transPoolParent.Get();
}

std::shared_ptr<Pool> ObjectPoolManager::CreatePool(std::string_view path, int initialNum) {
    PoolInfo info;
    info.poolName = GetPoolName(path);
    const size_t slash = path.rfind('/');
    const std::string_view bundle =
        slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    info.prefab = ABOperation::Load<lf::GameObject>(info.poolName, bundle, true);
    info.initialSize = initialNum;
    return std::make_shared<Pool>(std::move(info), PoolParent());
}

void ObjectPoolManager::PreviewCreate(std::string_view path, int initialNum) {
    const std::string name = GetPoolName(path);
    // Checked before CreatePool, so a duplicate name loads no template and builds no items.
    if (poolMap.contains(name)) {
        lf::Debug::LogError("与" + name + "同名对象池已存在，请检查");
        return;
    }
    poolMap[name] = CreatePool(path, initialNum);
}

PrefabBase* ObjectPoolManager::GetObjectFromPool(std::string_view path) {
    const std::string name = GetPoolName(path);
    auto it = poolMap.find(name);
    if (it == poolMap.end()) it = poolMap.emplace(name, CreatePool(path, 1)).first;
    PrefabBase* pb = it->second->GetAnAvailableObject();
    if (!pb) {
        lf::Debug::LogError("未取到实例，请检查");
        return nullptr;
    }
    return pb;
}

void ObjectPoolManager::ReturnObjToPool(PrefabBase* pb) {
    if (!pb) {
        lf::Debug::LogError("实例为空，请检查");
        return;
    }
    // The lookup relies on PoolName matching the key in poolMap; an item with an unknown name is
    // logged and left as it is.
    auto it = poolMap.find(pb->PoolName);
    if (it == poolMap.end()) {
        lf::Debug::LogError("对象池为空，请检查");
        return;
    }
    it->second->ReturnObjectToPool(pb);
}

void ObjectPoolManager::ReturnObjToPool(std::vector<lf::Ref<PrefabBase>>* pbList) {
    if (!pbList || pbList->empty()) {
        LogHelper::LogWarning("还回对象池内容为空");
        return;
    }
    // Null or destroyed entries are logged by the single form, and the loop goes on with the rest.
    for (const auto& pb : *pbList)
        ReturnObjToPool(pb.Get());
    // Emptying the list keeps the caller from returning the same items twice through it.
    pbList->clear();
}
