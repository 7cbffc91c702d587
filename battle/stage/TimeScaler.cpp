#include "battle/stage/TimeScaler.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

std::map<int, float> TimeScaler::scaleDict;
float TimeScaler::currSpeed = 1;
bool TimeScaler::intelligentPause = true;

void TimeScaler::Hook() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    lf::Engine::AddResetHandler([] {
        scaleDict.clear();
        currSpeed = 1;
        intelligentPause = true;
    });
}

void TimeScaler::ClearTimeScale() {
    Hook();
    scaleDict.clear();
    scaleDict[kClearKey] = 1;
    currSpeed = 1;
    lf::Time::SetTimeScale(1);
}

void TimeScaler::SetTimeScale(int instanceID, float targetValue, bool reset) {
    Hook();
    if (!intelligentPause) {
        currSpeed = targetValue;
        lf::Time::SetTimeScale(targetValue);
        return;
    }
    if (reset) ClearTimeScale();
    if (targetValue != 1)
        scaleDict[instanceID] = targetValue;
    else
        scaleDict.erase(instanceID);
    Apply();
}

void TimeScaler::SetTimeScale(float targetValue) {
    Hook();
    if (!intelligentPause) {
        currSpeed = targetValue;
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
    float r = 1;
    if (!(scaleDict.size() == 1 && scaleDict.begin()->first == kClearKey)) {
        for (const auto& [key, value] : scaleDict) {
            if (value == 0) {
                r = 0;
                break;
            }
            if (value < 1 && value < r)
                r = value;
            else if (value > r && r >= 1)
                r = value;
        }
    }
    currSpeed = r;
    lf::Time::SetTimeScale(r);
}

float TimeScaler::Speed() {
    return currSpeed;
}

bool TimeScaler::IntelligentPause() {
    return intelligentPause;
}

void TimeScaler::SetIntelligentPause(bool value) {
    intelligentPause = value;
    ClearTimeScale();
}

float TimeScaler::DeltaTime() {
    return lf::Time::DeltaTime() * currSpeed;
}

bool TimeScaler::Contains(int instanceID) {
    return scaleDict.count(instanceID) > 0;
}

const std::map<int, float>& TimeScaler::Requests() {
    return scaleDict;
}
