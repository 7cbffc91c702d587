/*
 * Copies objects from templates and retires them along two routes. Recycle feeds a list that the
 * routine started in Awake empties in batches, while RecycleBullet and GetBullet pass projectiles
 * through queues keyed by id. Setting end turns both retiring calls into immediate destruction.
 */
#include "foundation/pools/PoolManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "foundation/pools/Yielders.h"

void PoolManager::Awake() {
    instance = this;
    recycleList.clear();
    bulletQueue.clear();
    StartCoroutine(DestoryAllRecycle());
}

lf::Routine PoolManager::DestoryAllRecycle() {
    for (;;) {
        co_await *Yielders::GetWaitForSeconds(kFlushInterval);
        // Take the list first: a destroy may recycle further objects, which wait for the next batch.
        std::vector<lf::Ref<lf::GameObject>> batch;
        batch.swap(recycleList);
        for (const auto& object : batch)
            if (object) lf::Destroy(object.Get());
    }
}

lf::GameObject* PoolManager::Get(const lf::GameObject* prefab, lf::Transform* parent,
                                 const std::string& replace, bool reset) {
    if (!prefab) return nullptr;
    lf::GameObject* copy = nullptr;
    if (reset) {
        // The template's placement is taken as a world placement, kept under the parent.
        copy = lf::Instantiate(prefab, nullptr);
        if (parent) copy->GetTransform().SetParent(parent, true);
    } else {
        copy = lf::Instantiate(prefab, parent);
    }
    std::string name = copy->Name();
    // Only the first "(Clone)" is replaced, its 7 characters giving way to the new text:
    // "Arrow(Clone)" with "_2" becomes "Arrow_2". A name without the marker stays as it is.
    if (const size_t at = name.find("(Clone)"); at != std::string::npos) name.replace(at, 7, replace);
    copy->SetName(std::move(name));
    return copy;
}

void PoolManager::Recycle(lf::GameObject* go, bool now) {
    if (!go) return;
    if (now || end) {
        lf::Destroy(go);
        return;
    }
    recycleList.emplace_back(go);
}

lf::GameObject* PoolManager::GetBullet(int id, const lf::GameObject* prefab, lf::Transform* parent,
                                       const std::string& replace, bool reset) {
    // Looked up with find so that asking for an unknown id does not insert an empty queue.
    if (auto it = bulletQueue.find(id); it != bulletQueue.end()) {
        auto& queue = it->second;
        // Projectiles destroyed while queued (with their parent) are passed over.
        while (!queue.empty() && !queue.front())
            queue.pop_front();
        if (!queue.empty()) {
            lf::GameObject* bullet = queue.front().Get();
            queue.pop_front();
            // The world placement is kept here and on queueing, so without reset the projectile
            // reappears where it was recycled, unless the pool's object has moved meanwhile.
            bullet->GetTransform().SetParent(parent, true);
            if (reset) bullet->GetTransform().SetLocalPosition({0, 0, 0});
            return bullet;
        }
    }
    // Reached when the id has no queue or its queue held only destroyed entries. Here reset means
    // the template's world placement, not a zero local position as for a reused projectile.
    return Get(prefab, parent, replace, reset);
}

void PoolManager::RecycleBullet(int id, lf::GameObject* bullet, bool wailt) {
    (void)wailt;
    if (!bullet) return;
    if (end || !Alive()) {
        lf::Destroy(bullet);
        return;
    }
    // Indexing creates the queue the first time an id is recycled.
    auto& queue = bulletQueue[id];
    bullet->SetActive(false);
    bullet->GetTransform().SetParent(&GetTransform(), true);
    queue.emplace_back(bullet);
}
