/*
 * Turns the filed requests into one engine time scale. Pausing and resuming are requests of 0 and
 * 1 through the keyed setter, which edits the map and has Apply work out the scale from what
 * remains. While intelligent pause is off, both setters bypass the map. currSpeed is set together
 * with the engine's scale on each path.
 */
#include "battle/stage/TimeScaler.h"

#include "engine/core/ModuleState.h"
#include "engine/core/Time.h"

TimeScaler::State& TimeScaler::Get() {
    return lf::ModuleState<State>();
}

void TimeScaler::ClearTimeScale() {
    State& st = Get();
    st.scaleDict.clear();
    st.scaleDict[kClearKey] = 1;
    st.currSpeed = 1;
    lf::Time::SetTimeScale(1);
}

void TimeScaler::SetTimeScale(int instanceID, float targetValue, bool reset) {
    State& st = Get();
    if (!st.intelligentPause) {
        st.currSpeed = targetValue;
        lf::Time::SetTimeScale(targetValue);
        return;
    }
    // Clearing first also drops the requests of other keys, so a pause elsewhere ends here.
    if (reset) ClearTimeScale();
    if (targetValue != 1)
        st.scaleDict[instanceID] = targetValue;
    else
        st.scaleDict.erase(instanceID);
    Apply();
}

void TimeScaler::SetTimeScale(float targetValue) {
    State& st = Get();
    if (!st.intelligentPause) {
        st.currSpeed = targetValue;
        lf::Time::SetTimeScale(targetValue);
        return;
    }
    Apply();
}

void TimeScaler::PauseGame(int instanceID, bool reset) {
    SetTimeScale(instanceID, 0, reset);
}

void TimeScaler::ResumeGame(int instanceID, bool reset) {
    SetTimeScale(instanceID, 1, reset);
}

void TimeScaler::Apply() {
    State& st = Get();
    float r = 1;
    if (!(st.scaleDict.size() == 1 && st.scaleDict.begin()->first == kClearKey)) {
        for (const auto& [key, value] : st.scaleDict) {
            if (value == 0) {
                r = 0;
                break;
            }
            // Once r is below 1 no larger value can raise it, so key order does not matter: 2,
            // 0.5, 3 gives 2, then 0.5, and stays there.
            if (value < 1 && value < r)
                r = value;
            else if (value > r && r >= 1)
                r = value;
        }
    }
    st.currSpeed = r;
    lf::Time::SetTimeScale(r);
}

float TimeScaler::Speed() {
    State& st = Get();
    return st.currSpeed;
}

bool TimeScaler::IntelligentPause() {
    State& st = Get();
    return st.intelligentPause;
}

void TimeScaler::SetIntelligentPause(bool value) {
    State& st = Get();
    st.intelligentPause = value;
    // Open requests are dropped and the scale returns to 1, even when the value is unchanged.
    ClearTimeScale();
}

float TimeScaler::DeltaTime() {
    State& st = Get();
    return lf::Time::DeltaTime() * st.currSpeed;
}

bool TimeScaler::Contains(int instanceID) {
    State& st = Get();
    return st.scaleDict.count(instanceID) > 0;
}

const std::map<int, float>& TimeScaler::Requests() {
    State& st = Get();
    return st.scaleDict;
}
