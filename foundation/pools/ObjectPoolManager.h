#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "foundation/pools/Pool.h"
#include "foundation/pools/PoolInfo.h"

class PrefabBase;

// The scene's named pools of interface items. A pool is named after the last part of its template's path
// ("ABPrefab/UI/CommonPrefab/uiCommonProp" -> "uiCommonProp") and filled from the template of that name
// in the rest of the path. Everything ends with the scene.
class ObjectPoolManager : public lf::Component {
  public:
    // The scene's manager, created with an object "ObjectPoolManager" when the scene has none.
    static ObjectPoolManager* Instance();

    std::map<std::string, std::shared_ptr<Pool>> poolMap;
    // The inactive holder "ObjectPool" under the manager, created at first need.
    lf::Ref<lf::Transform> transPoolParent;
    // Not used.
    std::deque<PoolInfo> poolInfoQueue;

    void Init() {}
    static std::string GetPoolName(std::string_view path);
    // Builds (does not register) a pool of the template at `path` with initialNum items.
    std::shared_ptr<Pool> CreatePool(std::string_view path, int initialNum);
    // Creates and registers a pool; a pool of that name existing already is logged and kept.
    void PreviewCreate(std::string_view path, int initialNum);
    // An item of the pool at `path` (a pool of one item is created first when there is none); none,
    // logged, when no item could be had.
    PrefabBase* GetObjectFromPool(std::string_view path);
    void ReturnObjToPool(PrefabBase* pb);
    // Returns every item of the list in order and empties it.
    void ReturnObjToPool(std::vector<lf::Ref<PrefabBase>>* pbList);

    ObjectPoolManager() = default;
    ObjectPoolManager(const ObjectPoolManager& other) : lf::Component(other) {}

  protected:
    void Awake() override;

  private:
    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<ObjectPoolManager> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<ObjectPoolManager>& instance = State().instance;
    lf::Transform* PoolParent();
};
