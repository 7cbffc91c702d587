/*
 * Builds the hero window, the skin window, a skill button and a bare figure as templates in code.
 * RegisterAll gives the asset store a builder function for each under its bundle and name, and
 * nothing is built at that point. Node names matter as much as the layout, since parts are found
 * by path, as the arrow labels are here. Each window's own script is added after its parts.
 */
#include "monetisation/heroes/HeroWindowTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/buttons/PurchaseButtonBuySkin.h"
#include "monetisation/heroes/UIChangeHero.h"
#include "monetisation/heroes/UIChangeSuit.h"
#include "monetisation/heroes/UISkillBtn.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

// The template has a size and a skeleton component but no skeleton; that has to be set on the
// instance.
GameObject* BuildFigure() {
    GameObject* root = GameObject::CreateTemplate("HeroAni", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({600, 800});
    root->AddComponent<lf::SkeletonGraphic>();
    return root;
}

GameObject* BuildSkinWindow() {
    GameObject* root = Parts::Root("UIChangeSuit");
    Parts::Panel(root, kShade);
    Parts::Picture(root, "Image", {0, 0}, {720, 1280});
    GameObject* center = Parts::Child(root, "transCenter", {0, 0}, {700, 1100});
    GameObject* strip = Parts::Child(center, "trans", {0, 120}, {700, 600});
    // The strip starts without pages; only the paging component is put on it here.
    strip->AddComponent<PageControl>();
    GameObject* points = Parts::Child(center, "points", {0, -220}, {300, 30});
    Parts::Picture(points, "point", {0, 0}, {24, 24}, kGold);
    Parts::Label(center, "txtName", {0, -280}, {500, 50}, 36);
    Parts::Label(center, "txtPropAdd", {0, -340}, {500, 40}, 28);
    // This label, btnSure and btnBuySkinByMoney share the place (0, -420), so they overlap if more
    // than one is shown.
    Parts::Label(center, "txtDes", {0, -420}, {500, 40}, 26);
    Parts::ButtonWith(center, "btnSure", {0, -420}, {260, 90}, kGreen, "txtSure", 32);
    lf::Button* buy =
        Parts::ButtonWith(center, "btnBuySkinByMoney", {0, -420}, {260, 90}, kOrange, "txtPrice", 32);
    // The purchase component sits on the same object as the button it works with.
    buy->GetGameObject().AddComponent<PurchaseButtonBuySkin>();
    lf::Button* shop =
        Parts::ButtonWith(center, "btnSkipToShop", {0, -520}, {360, 80}, kOrange, "txtSkinShow", 26);
    // A second label on this button, 120 to the right of its centre, beside the "txtSkinShow" text
    // made with it. Its name is also used under btnBuySkinByMoney, so a lookup has to include the
    // button's name.
    Parts::Label(&shop->GetGameObject(), "txtPrice", {120, 0}, {120, 60}, 24);
    Parts::ButtonWith(center, "btnExit", {-250, 500}, {160, 70}, kRed, "txtExit", 28);
    Parts::ButtonWith(center, "btnLeft", {-300, 120}, {80, 120}, kInk, "txtLeft", 40);
    Parts::ButtonWith(center, "btnRight", {300, 120}, {80, 120}, kInk, "txtRight", 40);
    // The arrows are plain text, set through the path of the label that ButtonWith has just made.
    Parts::Find<lf::Text>(center->GetTransform(), "btnLeft/txtLeft")->SetText("<");
    Parts::Find<lf::Text>(center->GetTransform(), "btnRight/txtRight")->SetText(">");
    root->AddComponent<UIChangeSuit>();
    return root;
}

// A skill button of 140 x 170: the icon, the name and the level below it.
GameObject* BuildSkillButton() {
    GameObject* root = GameObject::CreateTemplate("btnSkillOne", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({140, 170});
    Parts::Panel(root, {1, 1, 1, 0.15f});
    root->AddComponent<lf::Button>();
    Parts::Picture(root, "imgSelected", {0, 25}, {110, 110});
    Parts::Label(root, "txtName", {0, -50}, {140, 30}, 22);
    Parts::Label(root, "txtLevel", {0, -78}, {140, 28}, 20);
    // The level effect: a short burst of gold sparks, played when the skill's level changes.
    GameObject* fx = Parts::Child(root, "levelUpFx", {0, 25}, {110, 110});
    auto* sparks = fx->AddComponent<lf::ParticleSystem>();
    sparks->main.duration = 0.6f;
    sparks->main.loop = false;
    sparks->main.startLifetime = 0.6f;
    sparks->main.startSpeed = 80;
    sparks->main.startSize = 8;
    sparks->main.startColor = kGold;
    // Unscaled time lets the burst play even while game time is stopped.
    sparks->main.useUnscaledTime = true;
    // With no steady rate, the sparks come only from the burst: 12 at time 0. At speed 80 for 0.6
    // seconds each travels about 48 units.
    sparks->emission.rateOverTime = 0;
    sparks->emission.bursts = {{0, 12}};
    // Left inactive, so that a new button does not show the effect before it is asked for.
    fx->SetActive(false);
    root->AddComponent<UISkillBtn>();
    return root;
}

GameObject* BuildHeroWindow() {
    GameObject* root = Parts::Root("UIChangeHero");
    Parts::Panel(root, kShade);
    GameObject* top = Parts::Child(root, "topTrans", {0, 580}, {720, 100});
    Parts::ButtonWith(top, "btnExit", {-280, 0}, {120, 70}, kRed, "txtExit", 28);
    Parts::Find<lf::Text>(top->GetTransform(), "btnExit/txtExit")->SetText("X");
    GameObject* center = Parts::Child(root, "transCenter", {0, 0}, {700, 1000});
    GameObject* strip = Parts::Child(center, "heroFolder", {0, 200}, {500, 500});
    strip->AddComponent<PageControl>();
    Parts::Label(center, "txtName", {0, -90}, {500, 50}, 36);
    Parts::Label(center, "txtLevel", {-180, -150}, {200, 40}, 28);
    lf::Image* bar = Parts::Picture(center, "imgExp", {60, -150}, {300, 24}, kGreen);
    // A filled image shows progress by its fill amount, so the bar's size stays 300 by 24 at any
    // value.
    bar->SetType(lf::Image::Type::Filled);
    bar->SetFillMethod(lf::Image::FillMethod::Horizontal);
    // Same place and size as the bar, and added after it so that the text lies over the fill.
    Parts::Label(center, "txtExp", {60, -150}, {300, 24}, 20);
    Parts::Label(center, "txtHeroAddProp", {0, -200}, {300, 36}, 26);
    // An empty holder, 700 wide; five skill buttons of 140 would fill it exactly.
    Parts::Child(center, "transBtnParent", {0, -320}, {700, 180});
    Parts::ButtonWith(center, "btnSure", {0, -460}, {260, 90}, kGreen, "txtSure", 32);
    root->AddComponent<UIChangeHero>();
    return root;
}

}  // namespace

void HeroWindowTemplates::RegisterAll() {
    // The name has to match the one the loader asks for. Where UIChangeHero or UIChangeSuit has a
    // constant for it, that constant is used, so the two cannot drift apart.
    lf::AssetStore::RegisterTemplate(UIChangeHero::kBundle, "btnSkillOne", &BuildSkillButton);
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIChangeHero", "UIChangeHero", &BuildHeroWindow);
    lf::AssetStore::RegisterTemplate(UIChangeSuit::kFigureBundle, UIChangeSuit::kFigureName, &BuildFigure);
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIChangeSuit", "UIChangeSuit", &BuildSkinWindow);
}
