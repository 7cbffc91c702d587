/*
 * Shows the mask and leaves its closing to a coroutine that watches the purchase flag.
 */
#include "foundation/windows/UIMaskBattle.h"

#include "engine/core/GameObject.h"
#include "foundation/startup/Global.h"

void UIMaskBattle::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    (void)args;
    GetGameObject().SetActive(true);
    GetTransform().SetAsLastSibling();
    // An earlier wait still running would otherwise close the mask on its own, ahead of the new
    // wait.
    StopCoroutine(routine_);
    routine_ = StartCoroutine(Wait());
}

lf::Routine UIMaskBattle::Wait() {
    while (Global::inPurchase)
        co_await lf::NextFrame{};
    co_await lf::WaitForSecondsRealtime{kCloseDelay};
    OnClose();
}

void UIMaskBattle::OnClose() {
    UIBase::OnClose();
    GetGameObject().SetActive(false);
}
