#include "foundation/windows/UIEntry.h"

#include "engine/core/GameObject.h"
#include "foundation/events/GameHooks.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/windows/Helper.h"

void UIEntry::Start() {
    StartCoroutine(InitUIScene());
}

lf::Routine UIEntry::InitUIScene() {
    Helper::UIScenePreLoad();
    co_await lf::WaitForSecondsRealtime{kWait};
    // The day's tasks and the daily reset of the counters, again: the server time may have arrived since
    // start-up.
    GameHooks::Get().DailyStartUp();
    if (lf::Ref<lf::GameObject> root = ABOperation::Load<lf::GameObject>("UIRoot", "ABPrefab/UI/UICanvas"))
        lf::Instantiate(root.Get());
}
