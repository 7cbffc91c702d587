#pragma once

#include "engine/core/Ref.h"

namespace lf {
class GameObject;
class JsonReader;
}  // namespace lf

// The effect set of one hero skill in one skin (a part of the hero's skin record): the effect shown on
// the hero while the skill is held, the one shown when it is cast and the one shown on what it affects.
// Each may be none. Data only; the skin manager hands it to the skill that asks (HeroSkillBehaviour::
// GetPrefab). The numbered skills whose sets carry more (a ball, a holder, a label) read the subclasses
// below, one per skill ("HS" + skill id + "Prefab").
//
// In a skin asset a set is an object whose template fields name templates as "bundle/name"; a name that
// finds no template is logged and leaves the field none.
class SkillPrefabs {
  public:
    virtual ~SkillPrefabs() = default;

    lf::Ref<lf::GameObject> holdEffPrefab;
    lf::Ref<lf::GameObject> castEffectPrefab;
    lf::Ref<lf::GameObject> takeEffectPrefab;

    // Reads the three shared fields, then the subclass's own.
    void ReadFrom(const lf::JsonReader& reader);

  protected:
    virtual void ReadOwn(const lf::JsonReader& /*reader*/) {}
    // The template named by the field `key` ("bundle/name"); none for an empty or unknown one.
    static lf::Ref<lf::GameObject> Template(const lf::JsonReader& reader, const char* key);
};

// The auto-attacks' sets: `growUpPrefab` is carried for the art and read by no behaviour.
class HSAutoAtkPrefab : public SkillPrefabs {
  public:
    lf::Ref<lf::GameObject> growUpPrefab;

  protected:
    void ReadOwn(const lf::JsonReader& reader) override;
};
class HS1000Prefab : public HSAutoAtkPrefab {};
class HS2000Prefab : public HSAutoAtkPrefab {};
class HS3000Prefab : public HSAutoAtkPrefab {};
class HS4000Prefab : public HSAutoAtkPrefab {};
class HS5000Prefab : public HSAutoAtkPrefab {};

// The bouncing ball and its hit effect (`linePrefab` is carried for the art only).
class HS1001Prefab : public SkillPrefabs {
  public:
    lf::Ref<lf::GameObject> linePrefab;
    lf::Ref<lf::GameObject> bulletPrefab;
    lf::Ref<lf::GameObject> bulletHitPrefab;

  protected:
    void ReadOwn(const lf::JsonReader& reader) override;
};
class HS1002Prefab : public SkillPrefabs {};
class HS1003Prefab : public SkillPrefabs {};
class HS1004Prefab : public SkillPrefabs {};

// Sets with one extra template `prefab`: 2001 (not read), 2004 (the aura holder), 5001 (the tree), 5002
// (the volley holder).
class HSHolderPrefab : public SkillPrefabs {
  public:
    lf::Ref<lf::GameObject> prefab;

  protected:
    void ReadOwn(const lf::JsonReader& reader) override;
};
class HS2001Prefab : public HSHolderPrefab {};
class HS2002Prefab : public SkillPrefabs {};
class HS2003Prefab : public SkillPrefabs {};
class HS2004Prefab : public HSHolderPrefab {};

class HS3001Prefab : public SkillPrefabs {};
class HS3002Prefab : public SkillPrefabs {};
// The hit effect on every enemy the backlash strikes.
class HS3003Prefab : public SkillPrefabs {
  public:
    lf::Ref<lf::GameObject> hitEffectPrefab;

  protected:
    void ReadOwn(const lf::JsonReader& reader) override;
};
class HS3004Prefab : public SkillPrefabs {};

// The last step of the energy loan in this skin.
class HS4001Prefab : public SkillPrefabs {
  public:
    int maxPhaseIndex = 7;

  protected:
    void ReadOwn(const lf::JsonReader& reader) override;
};
class HS4002Prefab : public SkillPrefabs {};
class HS4003Prefab : public SkillPrefabs {};
class HS4004Prefab : public SkillPrefabs {};

class HS5001Prefab : public HSHolderPrefab {};
class HS5002Prefab : public HSHolderPrefab {};
// The stack label.
class HS5003Prefab : public SkillPrefabs {
  public:
    lf::Ref<lf::GameObject> buffSingPrefab;

  protected:
    void ReadOwn(const lf::JsonReader& reader) override;
};
// The seedling marker.
class HS5004Prefab : public SkillPrefabs {
  public:
    lf::Ref<lf::GameObject> seedPrefab;

  protected:
    void ReadOwn(const lf::JsonReader& reader) override;
};
