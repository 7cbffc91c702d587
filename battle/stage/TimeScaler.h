#pragma once

#include <map>

// The one place that sets the engine's global time scale. Every requester files its wish under its own
// key (its instance id; the guide's pause steps share key 5) and the scale in force follows from all open
// requests: 0 when any request is 0, else the smallest request below 1, else the largest above 1, else 1.
// A request of exactly 1 withdraws the requester's request.
class TimeScaler {
  public:
    // The key of the marker entry that a clear leaves behind; no requester uses it.
    static constexpr int kClearKey = 2147483647;

    static void SetTimeScale(int instanceID, float targetValue, bool reset);
    // Re-applies the rule to the filed requests; targetValue counts only while IntelligentPause is off.
    static void SetTimeScale(float targetValue);
    static void PauseGame(int instanceID, bool reset);
    static void ResumeGame(int instanceID, bool reset);
    static void ClearTimeScale();

    static float Speed();
    static bool IntelligentPause();
    static void SetIntelligentPause(bool value);
    // The engine's (already scaled) frame time times the scale in force.
    static float DeltaTime();
    static bool Contains(int instanceID);

    // The filed requests by key, the clear marker included; for tests and tools.
    static const std::map<int, float>& Requests();

  private:
    // The arbiter's state, renewed at every engine reset.
    struct State {
        std::map<int, float> scaleDict;
        float currSpeed = 1;
        bool intelligentPause = true;
    };
    static State& Get();
    static void Apply();
};
