/*
 * Finds the line's text and opacity group on waking, and shows a new message at each Init.
 */
#include "foundation/windows/UIMsgShow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"

void UIMsgShow::Awake() {
    if (lf::Transform* t = GetTransform().Find("txtMsg"))
        txtMsg = t->GetGameObject().GetComponent<lf::Text>();
    canvasGroup = GetComponent<lf::CanvasGroup>();
}

void UIMsgShow::Init(std::string_view text) {
    // A reused line keeps its old place among its siblings, so it is moved in front again for each
    // message.
    GetTransform().SetAsLastSibling();
    RVLocalization::SetText(txtMsg.Get(), text, false);
}
