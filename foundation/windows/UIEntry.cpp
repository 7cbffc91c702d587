#include "foundation/windows/UIEntry.h"

#include "engine/core/GameObject.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/windows/Helper.h"

void UIEntry::Start() {
    StartCoroutine(InitUIScene());
}

lf::Routine UIEntry::InitUIScene() {
    Helper::UIScenePreLoad();
    co_await lf::WaitForSecondsRealtime{kWait};
    if (lf::Ref<lf::GameObject> root = ABOperation::Load<lf::GameObject>("UIRoot", "ABPrefab/UI/UICanvas"))
        lf::Instantiate(root.Get());
}
