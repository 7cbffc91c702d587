#pragma once

#include <functional>
#include <memory>

// The answer of a result window, shared by the window's callback and the battle routine that waits for
// it (checking once a frame): -1 until the window answers. The callback holds the value itself, so a
// window that answers while the battle scene is being torn down (a window destroyed without an answer
// answers 0) writes into nothing that is gone. Hand Callback() to the result's ChooseAction.
class ResultChoice {
  public:
    static constexpr int kWaiting = -1;

    std::function<void(int)> Callback() const {
        std::shared_ptr<int> value = value_;
        return [value](int choice) { *value = choice; };
    }
    int Value() const { return *value_; }
    bool Answered() const { return *value_ != kWaiting; }
    void Reset() { *value_ = kWaiting; }

  private:
    std::shared_ptr<int> value_ = std::make_shared<int>(kWaiting);
};
