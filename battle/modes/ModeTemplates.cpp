/*
 * Builds the daily result window as a tree of objects in code and hands its builder to the asset
 * store. RegisterAll only stores the function; the tree is made when the store calls it. Sizes and
 * places shared with the window's own class come from the constants of UIDailyResult.
 */
#include "battle/modes/ModeTemplates.h"

#include <string>

#include "battle/modes/UIDailyResult.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/TemplateParts.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;

using namespace WindowColors;

// An award icon: its frame, picture and count, a button showing the award's description.
void RewardProp(GameObject* parent, int index) {
    // Slots run to the right from the centre of their row: slot 0 sits at x 0, slot 2 at twice the
    // spacing.
    GameObject* prop = Parts::Child(parent, "prop" + std::to_string(index),
                                    {UIDailyResult::kRewardSpacing * index, 0}, {90, 90});
    Parts::Panel(prop, {1, 1, 1, 1});
    prop->AddComponent<lf::Button>();
    Parts::Picture(prop, "imgOutLine", {0, 0}, {90, 90});
    Parts::Picture(prop, "imgIcon", {0, 5}, {64, 64});
    Parts::Label(prop, "txtCount", {0, -32}, {90, 30}, 22, kInk);
    prop->AddComponent<UICommonProp>();
    // Built inactive, so a slot stays unseen until it is switched on.
    prop->SetActive(false);
}

GameObject* BuildDailyResult() {
    GameObject* root = Parts::Root("FUIResult_Daily");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Stretched(root, "BG");
    GameObject* panel = Parts::Child(bg, "transParent", {0, 0}, {640, 860});
    Parts::Panel(panel, kPanel);
    Parts::Picture(panel, "imgTitle", {0, 360}, {400, 110}, kGold);
    GameObject* hero = Parts::Child(panel, "heroAnimation", {0, 180}, {240, 240});
    // The defeat flow pauses the game before it opens this window, so the figure must not depend
    // on game time to move.
    hero->AddComponent<lf::SkeletonGraphic>()->unscaledTime = true;
    Parts::Label(panel, "txtDailyIndex", {0, 30}, {560, 50}, 34, kInk);
    Parts::Label(panel, "txtRewardTitle", {0, -30}, {560, 44}, 28, kInk);
    GameObject* rewards = Parts::Child(panel, "Rewards", {0, -110}, {600, 100});
    for (int i = 0; i < UIDailyResult::kRewardSlots; ++i)
        RewardProp(rewards, i);
    Parts::Label(panel, "txtAllDone", {0, -200}, {560, 44}, 26, kInk);
    Parts::ButtonWith(panel, "btnReturnMenu", {-UIDailyResult::kButtonX, UIDailyResult::kButtonY}, {260, 90},
                      kOrange, "Text", 30);
    Parts::ButtonWith(panel, "btnNext", {UIDailyResult::kButtonX, UIDailyResult::kButtonY}, {260, 90}, kGreen,
                      "Text", 30);
    // Added once the whole tree stands, so the component can find its parts by name however early
    // it looks.
    root->AddComponent<UIDailyResult>();
    return root;
}

}  // namespace

void ModeTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/FUIResult_Daily", "FUIResult_Daily", &BuildDailyResult);
}
