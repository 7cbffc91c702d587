/*
 * Puts an object back to a neutral placement, in world space or under a parent, and ignores a null
 * object.
 */
#include "foundation/widgets/ScriptHelper.h"

using namespace lf;

void ScriptHelper::Reset(GameObject* obj, bool active) {
    if (!obj) return;
    Transform& t = obj->GetTransform();
    t.SetPosition({0, 0, 0});
    t.SetEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    obj->SetActive(active);
}

void ScriptHelper::LocalReset(GameObject* obj, Transform* parent, bool active) {
    if (!obj) return;
    Transform& t = obj->GetTransform();
    if (parent) t.SetParent(parent, true);
    // Zeroed after the reparenting, which keeps the world placement and so changes the local one.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    obj->SetActive(active);
}
