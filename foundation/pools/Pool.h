#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "foundation/pools/PoolInfo.h"
#include "foundation/pools/PrefabBase.h"

// One named pool of interface items, copies of one template, handed out oldest first. Queued items stay
// under the pool's object, below the manager's inactive holder, so they are hidden by their place. A pool
// whose template cannot be loaded makes no items (each attempt is logged) but still takes its own items
// back and hands out those.
class Pool {
  public:
    // Creates the pool's object under `holder` and fills the pool with initialSize items.
    Pool(PoolInfo info, lf::Transform* holder);

    std::deque<lf::Ref<PrefabBase>> availableObjQueue;
    PoolInfo poolInfo;

    // A new item under the pool's object, with the template's PrefabBase (a plain one added when the
    // template has none) and PoolName set; none when there is no template.
    PrefabBase* NewObjInstance();
    void AddObjToPool(PrefabBase* pb);
    // The oldest queued item, or a new one that is not queued when the queue is empty; none when the
    // oldest was destroyed while it waited, or when no item can be made.
    PrefabBase* GetAnAvailableObject();
    // Takes an item back: ignores one of another pool; logs one that is queued already.
    void ReturnObjectToPool(PrefabBase* pb);
};
