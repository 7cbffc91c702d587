/*
 * Works through queued instantiation orders in one endless coroutine started by Awake. Each order
 * either adjusts which objects of its list are active or adds the copies it lacks, within a weight
 * budget per frame.
 */
#include "foundation/pools/InstantiateComponent.h"

#include "engine/core/Log.h"

void InstantiateComponent::Awake() {
    CreateQueue.clear();
    StartCoroutine(CreateObjQueue());
}

lf::Routine InstantiateComponent::CreateObjQueue() {
    for (;;) {
        co_await lf::WaitForSeconds{kOrderPause};
        if (CreateQueue.empty()) {
            co_await lf::NextFrame{};
            continue;
        }
        tempCreate = std::move(CreateQueue.front());
        CreateQueue.pop_front();
        if (!tempCreate.objLst) tempCreate.objLst = std::make_shared<std::vector<lf::Ref<lf::GameObject>>>();
        auto& list = *tempCreate.objLst;
        const size_t need = tempCreate.createNum > 0 ? static_cast<size_t>(tempCreate.createNum) : 0;
        // Enough objects exist already: with 5 in the list and 3 needed, the first three are
        // activated and the last two deactivated.
        if (list.size() >= need) {
            for (size_t i = 0; i < list.size(); ++i)
                if (lf::GameObject* object = list[i].Get()) object->SetActive(i < need);
            continue;
        }
        while (list.size() < need) {
            // With weight 3 the sum runs 3, 6, 9, so three copies are made before the wait. The
            // sum is reset only here and carries over into the next order.
            if (createWeightSum >= kFrameWeight) {
                // The frame's budget is spent: the rest of the order goes on in the next frame.
                createWeightSum = 0;
                co_await lf::NextFrame{};
            }
            // Checked before every copy, since the template can be destroyed while the routine
            // waits between frames.
            if (!tempCreate.prefab) {
                lf::Debug::LogError(
                    "InstantiateComponent: an order's template is gone; the order is dropped");
                break;
            }
            tempObj = lf::Instantiate(tempCreate.prefab.Get(), tempCreate.objParent.Get());
            tempObj->GetTransform().SetLocalScale(tempCreate.Scale);
            createWeightSum += tempCreate.weight;
            list.emplace_back(tempObj);
        }
    }
}
