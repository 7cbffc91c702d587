/*
 * Runs each countdown as a coroutine whose handle sits in corDict under its id.
 * CreateCountDownTimer starts it, CountDown removes its own entry when it runs out, and the stop
 * methods act through the stored handles.
 */
#include "foundation/events/TimerComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

TimerComponent* TimerComponent::Instance() {
    if (!instance) lf::GameObject::Create("TimerComponent")->AddComponent<TimerComponent>();
    return instance.Get();
}

void TimerComponent::Awake() {
    // Instance reads this field right after adding the component, so it is set here; a further
    // component leaves a living one in place.
    if (!instance) instance = this;
}

int TimerComponent::CreateCountDownTimer(lf::TimeSpan timeSpan, TimeAction timeAction) {
    const int id = ++corID;
    // The entry comes first: a countdown under one second runs out (and removes it) inside the start.
    corDict[id] = lf::RoutineHandle();
    lf::RoutineHandle handle = StartCoroutine(CountDown(timeSpan, std::move(timeAction), id));
    // Looked up again because a length under one second has already removed its entry, and storing
    // the handle would bring it back.
    if (auto it = corDict.find(id); it != corDict.end()) {
        if (handle.IsRunning())
            it->second = handle;
        else
            corDict.erase(it);
    }
    return id;
}

lf::Routine TimerComponent::CountDown(lf::TimeSpan timeSpan, TimeAction timeAction, int id) {
    for (;;) {
        if (timeAction) timeAction(timeSpan);
        // Tested before subtracting, so the count does not step below zero: 2.5 calls with 2.5,
        // 1.5 and 0.5, then ends.
        if (timeSpan < oneSecond) {
            corDict.erase(id);
            co_return;
        }
        timeSpan -= oneSecond;
        co_await lf::WaitForSecondsRealtime{1};
    }
}

bool TimerComponent::StopCountDown(int id) {
    auto it = corDict.find(id);
    if (it == corDict.end()) {
        lf::Debug::LogWarning("将要移除的计时器不存在");
        return false;
    }
    it->second.Stop();
    return true;
}

void TimerComponent::StopAllCountDown() {
    lf::Debug::LogError("请谨慎使用");
    for (auto& [id, handle] : corDict)
        handle.Stop();
    corID = 0;
}
