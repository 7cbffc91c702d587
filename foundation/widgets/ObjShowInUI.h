#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ModuleState.h"

// Shows a 3D chest inside the interface: a raw-image template whose camera renders the chest model into
// a render texture.
class ObjShowInUI {
  public:
    // The chest model's placement in its view, renewed at every engine reset.
    struct RunState {
        lf::Vector3 pos{1.8f, -53.5f, 140.6f};
        lf::Vector3 rot{-80.7f, 0, 213.6f};
        lf::Vector3 scale{200, 200, 200};
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Vector3& pos = State().pos;
    static inline lf::Vector3& rot = State().rot;
    static inline lf::Vector3& scale = State().scale;

    // Builds the view under `parent` at `localPosition` as its third child; `advance` picks the advanced
    // chest. `obj` is the raw-image instance (none when its template is missing).
    static void LoadObj(lf::Vector3 localPosition, lf::Transform* parent, bool advance, lf::GameObject*& obj);
};
