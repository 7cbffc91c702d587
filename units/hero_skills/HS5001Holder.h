#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector3Int.h"
#include "engine/routine/Routine.h"

namespace lf {
class Sprite;
class SpriteRenderer;
}  // namespace lf

// The growing tree of Hero5's skill 5001, a component of the tree object planted on a sold tower's seat.
// It closes the seat, waits for the battle to start, grows for `wait` seconds of game time (the coloured
// tree shows more and more over the grey one), then gives its energy at the tree, reopens the seat, plays
// the build effect, calls its completion with the sold tower's id and the cell, and goes.
//
// The engine has no sprite mask: the growth is shown by the coloured tree's opacity (t / wait), which is
// what the mask's alpha cut-off reveals; `spMask` carries the mask sprite for the art.
class HS5001Holder : public lf::Component {
  public:
    HS5001Holder() = default;
    HS5001Holder(const HS5001Holder& other) : lf::Component(other) {}

    lf::Ref<lf::SpriteRenderer> spGrey;
    lf::Ref<lf::SpriteRenderer> spColorMask;
    lf::Ref<lf::SpriteRenderer> spMask;
    std::function<void(int, lf::Vector3Int)> completedAc;
    int tID = 0;
    lf::Vector3Int thisPoint;
    // The share grown, 0 to 1 (the mask's alpha cut-off).
    float grown = 0;

    void Tree(std::shared_ptr<const lf::Sprite> sprite, std::shared_ptr<const lf::Sprite> mask,
              lf::Vector3Int cell, int energy, float wait, int id,
              std::function<void(int, lf::Vector3Int)> completed);

  protected:
    void Awake() override;

  private:
    lf::Routine Grow(int energy, float wait);
};
