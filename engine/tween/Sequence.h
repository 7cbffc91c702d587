#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace lf {

// Tweens and callbacks laid out on one timeline. Append puts an item at the end, Join at the start of the
// last appended item, Insert at a given time; intervals add empty time. The tweens it holds are driven
// only by it (their own time mode is ignored). Callbacks run, in time order, when the playhead reaches
// them moving forwards; a restarted loop runs them again.
class Sequence : public Tween {
  public:
    static std::shared_ptr<Sequence> Make();

    void Append(const std::shared_ptr<Tween>& tween);
    void Join(const std::shared_ptr<Tween>& tween);
    void Insert(float at, const std::shared_ptr<Tween>& tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float at, std::function<void()> callback);

  protected:
    void Apply(float local, int loopIndex) override;
    void OnKilled() override;
    void OnRewind() override;

  private:
    struct Item {
        float at = 0;
        int order = 0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    Sequence() = default;
    bool Adopt(const std::shared_ptr<Tween>& tween);
    void Add(Item item);
    static float Span(const Tween& tween);
    void Play(float p, bool forwards);
    void PlayAt(float p, bool forwards);
    void Rewind();

    std::vector<Item> items_;
    float lastStart_ = 0;
    int nextOrder_ = 0;
    int lastLoop_ = 0;
    float lastP_ = 0;
};

}  // namespace lf
