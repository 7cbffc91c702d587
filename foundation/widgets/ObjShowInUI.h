#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// Shows a 3D chest inside the interface: a raw-image template whose camera renders the chest model into
// a render texture.
class ObjShowInUI {
  public:
    static lf::Vector3 pos;
    static lf::Vector3 rot;
    static lf::Vector3 scale;

    // Builds the view under `parent` at `localPosition` as its third child; `advance` picks the advanced
    // chest. `obj` is the raw-image instance (none when its template is missing).
    static void LoadObj(lf::Vector3 localPosition, lf::Transform* parent, bool advance, lf::GameObject*& obj);
};
