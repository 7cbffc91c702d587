#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

// An instantiation order: fill `objLst` (shared with the sender) up to `createNum` copies of `prefab`
// under `objParent`, each scaled to `Scale`, each costing `weight`.
struct CreateObj {
    lf::Ref<lf::GameObject> prefab;
    lf::Vector3 Scale{1, 1, 1};
    lf::Ref<lf::Transform> objParent;
    int createNum = 0;
    int weight = 1;
    std::shared_ptr<std::vector<lf::Ref<lf::GameObject>>> objLst;
};

// Instantiation spread over frames, a service of ComponentMgr. Queued orders are worked one after the
// other on game time; within a frame copies are made while the running weight sum is below 7 (the copy
// that brings it to 7 or more is the frame's last), and the rest waits for the next frame.
class InstantiateComponent : public lf::Component {
  public:
    static constexpr int kFrameWeight = 7;
    static constexpr double kOrderPause = 0.015;

    std::deque<CreateObj> CreateQueue;
    CreateObj tempCreate;
    int createWeightSum = 0;
    lf::Ref<lf::GameObject> tempObj;

    void AddObj(CreateObj newCreateObj) { CreateQueue.push_back(std::move(newCreateObj)); }

    // Fills a list of T components copied from `prefab` under `transParent` up to `needNum` items, calling
    // `ac` with each item (after each call waiting for the end of the frame when `waitFrame` is set).
    // Items past needNum are deactivated; existing items are not reactivated (`ac` shows them).
    template <class T>
    lf::RoutineHandle Instantiate(const T* prefab, lf::Transform* transParent, int needNum,
                                  std::shared_ptr<std::vector<lf::Ref<T>>> folderList, bool waitFrame,
                                  std::function<void(T*)> ac) {
        return StartCoroutine(CreateObjList<T>(lf::Ref<T>(const_cast<T*>(prefab)),
                                               lf::Ref<lf::Transform>(transParent), needNum,
                                               std::move(folderList), std::move(ac), waitFrame));
    }

    InstantiateComponent() = default;
    InstantiateComponent(const InstantiateComponent& other) : lf::Component(other) {}

  protected:
    void Awake() override;

  private:
    lf::Routine CreateObjQueue();

    template <class T>
    lf::Routine CreateObjList(lf::Ref<T> prefab, lf::Ref<lf::Transform> transParent, int needNum,
                              std::shared_ptr<std::vector<lf::Ref<T>>> folderList, std::function<void(T*)> ac,
                              bool waitFrame) {
        if (!folderList) folderList = std::make_shared<std::vector<lf::Ref<T>>>();
        auto& list = *folderList;
        const size_t need = needNum > 0 ? static_cast<size_t>(needNum) : 0;
        if (list.size() >= need) {
            for (size_t i = need; i < list.size(); ++i)
                if (T* item = list[i].Get()) item->GetGameObject().SetActive(false);
        }
        const size_t existing = std::min(list.size(), need);
        for (size_t i = 0; i < existing; ++i) {
            if (ac) ac(list[i].Get());
            if (waitFrame) co_await lf::EndOfFrame{};
        }
        while (list.size() < need) {
            T* item = prefab ? lf::Instantiate<T>(prefab.Get(), transParent.Get()) : nullptr;
            if (!item) {
                lf::Debug::LogError("InstantiateComponent: the template is gone; the list stays short");
                co_return;
            }
            list.emplace_back(item);
            if (ac) ac(item);
            if (waitFrame) co_await lf::EndOfFrame{};
        }
    }
};
