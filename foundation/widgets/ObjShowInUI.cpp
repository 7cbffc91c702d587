/*
 * Builds the chest view in a fixed order: the raw-image instance first, then the render texture
 * bound to the camera found under it, then the chest model as a child of that same camera. The
 * caller's pointer is cleared on entry and set last, so a missing raw-image template leaves it
 * null, while a missing texture, camera or model still yields the instance.
 */
#include "foundation/widgets/ObjShowInUI.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "foundation/pools/ABOperation.h"

using namespace lf;

namespace {
constexpr const char* kBundle = "ABPrefab/UI/UIShop";
}  // namespace

void ObjShowInUI::LoadObj(Vector3 localPosition, Transform* parent, bool advance, GameObject*& obj) {
    obj = nullptr;
    Ref<GameObject> rawTemplate = ABOperation::Load<GameObject>("RawImage", kBundle);
    if (!rawTemplate) return;
    GameObject* raw = Instantiate(rawTemplate.Get(), parent);
    Transform* cameraT = raw->GetTransform().Find("Camera");
    if (auto texture = ABOperation::Load<RenderTexture>(advance ? "boxRender" : "boxRender02", kBundle))
        if (Camera* camera = cameraT ? cameraT->GetGameObject().GetComponent<Camera>() : nullptr)
            camera->SetTargetTexture(texture);
    raw->GetTransform().SetLocalPosition(localPosition);
    raw->GetTransform().SetSiblingIndex(2);
    // The same flag picks texture and model, so true pairs boxRender with box and false pairs
    // boxRender02 with box02.
    Ref<GameObject> box = ABOperation::Load<GameObject>(advance ? "box" : "box02", kBundle);
    if (box && cameraT) {
        GameObject* model = Instantiate(box.Get(), cameraT);
        model->SetName("box(Clone)");  // the model template is named "box" before it is copied
        model->GetTransform().SetLocalPosition(pos);
        model->GetTransform().SetLocalEulerAngles(rot);
        model->GetTransform().SetLocalScale(scale);
    }
    obj = raw;
}
