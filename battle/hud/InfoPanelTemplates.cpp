/*
 * Builds the tower preview out of code and files it with the asset store under a bundle and a
 * name. The store is given the builder function, not a finished object.
 */
#include "battle/hud/InfoPanelTemplates.h"

#include "battle/hud/UIBattleShow.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "foundation/windows/TemplateParts.h"

namespace {

using Parts = TemplateParts;

// A bubble with the tower's name and class on top and its description below, and the arrow under it.
lf::GameObject* BuildBattleCommonShow() {
    lf::GameObject* root = Parts::Root("UIBattleCommonShow");
    lf::GameObject* bubble = Parts::Child(root, "transParent", {0, 0}, {320, 220});
    Parts::Panel(bubble, {0.08f, 0.08f, 0.1f, 0.9f})->SetRaycastTarget(false);
    Parts::Label(bubble, "txtName", {-40, 80}, {220, 40}, 28, {0.96f, 0.75f, 0.25f, 1});
    Parts::Label(bubble, "txtClass", {110, 80}, {90, 36}, 22);
    lf::Text* des = Parts::Label(bubble, "txtDes", {0, -10}, {300, 120}, 22);
    des->SetHorizontalOverflow(lf::Text::HorizontalOverflow::Wrap);
    des->GetGameObject().AddComponent<lf::LayoutElement>();
    // With centred pivots the 220 high bubble ends at -110, and this 20 high arrow around -120
    // spans -110 to -130, so the two touch. Both have the same colour, so they look like one
    // shape.
    Parts::Picture(bubble, "transArrow", {0, -120}, {30, 20}, {0.08f, 0.08f, 0.1f, 0.9f});
    root->AddComponent<UIBattleShow>();
    return root;
}

}  // namespace

void InfoPanelTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate("ABPrefab/ScenePrefab/Common", "UIBattleCommonShow",
                                     &BuildBattleCommonShow);
}
