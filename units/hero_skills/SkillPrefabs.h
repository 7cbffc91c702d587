#pragma once

#include "engine/core/Ref.h"

namespace lf {
class GameObject;
}

// The effect set of one hero skill in one skin (a part of the hero's skin record): the effect shown on
// the hero while the skill is held, the one shown when it is cast and the one shown on what it affects.
// Each may be none. Data only; the skin manager hands it to the skill that asks (HeroSkillBehaviour::
// GetPrefab). The numbered skills whose sets carry more (a ball, a holder, a label) read subclasses.
class SkillPrefabs {
  public:
    virtual ~SkillPrefabs() = default;

    lf::Ref<lf::GameObject> holdEffPrefab;
    lf::Ref<lf::GameObject> castEffectPrefab;
    lf::Ref<lf::GameObject> takeEffectPrefab;
};
