#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"

class Material;

// Greys out an interface subtree (its images through the grey material, its text outlines in grey) and
// restores it. The images and outlines of a subtree are collected at its first use and kept while it is
// in use; a sweep every 5 seconds of game time drops the subtrees not used for 20 seconds or more (by the
// game clock). The outlines' own colours, recorded at a subtree's first greying, are kept for the
// component's life. Subtrees are keyed by their root's instance id (ids are never reused).
class OtherComponent : public lf::Component {
  public:
    static constexpr double kSweepInterval = 5;
    static constexpr int kUnusedSeconds = 20;

    // The scene's component, created with an object "OtherComponent" on first use when the scene has
    // none; it ends with its scene.
    static OtherComponent* Instance();

    std::map<int, std::vector<lf::Ref<lf::Image>>> grayTrans;
    std::map<int, std::vector<lf::Ref<lf::Outline>>> grayOutLine;
    std::map<int, std::vector<lf::Color>> outlineDict;
    std::map<int, lf::DateTime> grayTime;
    std::vector<int> deleteTrans;
    // "ImageGreyMaterial" of "ABPrefab/Common/General"; none when it cannot be loaded (greyed images
    // then show normally).
    std::shared_ptr<Material> grayMaterial;
    // 154/255 grey, for outlines.
    lf::Color colorGray{0.6039216f, 0.6039216f, 0.6039216f, 1};

    void SetGray(lf::Transform* trans);
    void SetGray(lf::GameObject* obj) { SetGray(obj ? &obj->GetTransform() : nullptr); }
    void SetNormal(lf::Transform* trans);
    void SetNormal(lf::GameObject* obj) { SetNormal(obj ? &obj->GetTransform() : nullptr); }
    // Stamps the subtree's last use with Global::DateTimeNow.
    void UpdateUseTime(lf::Transform* trans);

    OtherComponent() = default;
    OtherComponent(const OtherComponent& other) : lf::Component(other) {}

  protected:
    void Awake() override;

  private:
    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<OtherComponent> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<OtherComponent>& instance = State().instance;
    lf::Routine CheckTransUse();
    void CollectImages(lf::Transform* trans);
    void CollectOutlines(lf::Transform* trans);
};
