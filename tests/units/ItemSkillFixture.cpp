#include "tests/units/ItemSkillFixture.h"

#include "battle/board/EffectTemplates.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/MultiButton.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/UIBase.h"
#include "units/hero/Hero.h"
#include "units/props/ItemTemplates.h"
#include "units/props/ItemToucher.h"

namespace lf::test {

namespace {

// The emergency purchase window: it records its arguments in the fixture's list.
class BuyWindow : public UIBase {
  public:
    // Points at the fixture's list, which the window does not own. The template sets it.
    std::vector<std::vector<std::any>>* openings = nullptr;
    void Init(Callback callback, std::vector<std::any> args) override {
        // The base gets the arguments first, because the move into the list empties them.
        UIBase::Init(std::move(callback), args);
        if (openings) openings->push_back(std::move(args));
    }
};

}  // namespace

void ItemSkillFixture::SetUp() {
    UnitsFixture::SetUp();
    stage = MakeController();
    // With this flag set, the prop cool-downs would stand still.
    stage->inFirst = false;
    hero = GameObject::Create("Hero")->AddComponent<Hero>();
    stage->currHero = hero;
    for (int n = 1; n <= 3; ++n)
        WriteProp(n);
    ItemTemplates::RegisterAll();
    EffectTemplates::RegisterAll();

    // The battle's window manager with the purchase window alone in its registry.
    WriteAsset("ABConfig/General", "UIConfig",
               {{"FirstLevelbaseMsg", nlohmann::json::array()},
                {"ThirdLevelMsg", nlohmann::json::array()},
                {"SecondLevelMsg",
                 {{{"winID", 5011},
                   {"winName", "FUIEmergencyBuy"},
                   {"prefabName", "FUIEmergencyBuy"},
                   {"prefabPath", "UI/FUIEmergencyBuy"}}}}});
    // The path must agree with the registry's prefabPath, here under ABPrefab. The lambda captures
    // the fixture, so the template must not be used after the fixture is gone.
    AssetStore::RegisterTemplate("ABPrefab/UI/FUIEmergencyBuy", "FUIEmergencyBuy", [this] {
        GameObject* root = GameObject::CreateTemplate("FUIEmergencyBuy", new RectTransform());
        root->AddComponent<BuyWindow>()->openings = &buyWindowOpenings;
        return root;
    });
    GameObject* folder = GameObject::CreateWith<RectTransform>("Windows");
    GameObject::Create("FUIManager")->AddComponent<FUIManager>()->mTransParent = &folder->GetTransform();
}

// Builds the fields common to all props, adds those of prop n and lays extra over them last, so a
// test's value wins. For n = 2 the Id is "I02" and the asset "ItemSkill02".
void ItemSkillFixture::WriteProp(int n, const nlohmann::json& extra) {
    const std::string digit = std::to_string(n);
    nlohmann::json prop = {{"Id", "I0" + digit},
                           {"Name", "UI_ItemSkillText_0" + digit + "_NAME"},
                           {"Descr", "UI_ItemSkillText_0" + digit + "_DES"},
                           {"type", n},
                           {"canCancel", false},
                           {"setBlackground", false},
                           {"coolDown", kCoolDown}};
    // The three values differ in meaning by prop: value1 is energy here but boss damage for the
    // others, value2 is barrier damage or flight seconds, value3 is radius or stun seconds.
    if (n == 1) prop.update({{"value1", kEnergy}, {"value2", 0}, {"value3", 0}});
    if (n == 2)
        prop.update({{"value1", kBombBoss},
                     {"value2", kBombBarrier},
                     {"value3", kBombRadius},
                     {"bombPrefab", "ABPrefab/Item/Common/Bomb"}});
    if (n == 3)
        prop.update({{"value1", kAppleBoss},
                     {"value2", kFlight},
                     {"value3", kStun},
                     {"applePrefab", "ABPrefab/Item/Common/GoldApple"},
                     {"goldAppleStartPosition", {-5, 0, 0}},
                     {"goldAppleEndPosition", {5, 0, 0}}});
    // The default argument is a JSON null, and update throws on anything but an object.
    if (extra.is_object()) prop.update(extra);
    WriteAsset("ABPrefab/Item/Common", "ItemSkill0" + digit, prop);
}

ItemToucher* ItemSkillFixture::MakeButton(const std::string& name) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    go->AddComponent<Image>();
    go->AddComponent<MultiButton>();
    GameObject::CreateWith<RectTransform>("imgIcon", &go->GetTransform())->AddComponent<Image>();
    auto* mask = GameObject::CreateWith<RectTransform>("imgMask", &go->GetTransform())->AddComponent<Image>();
    // Filled lets the mask show the share of the cool-down left through its fill amount. It starts
    // hidden, as does the badge.
    mask->SetType(Image::Type::Filled);
    mask->GetGameObject().SetActive(false);
    GameObject::CreateWith<RectTransform>("txtCoolDown", &go->GetTransform())->AddComponent<Text>();
    GameObject::CreateWith<RectTransform>("txtCount", &go->GetTransform())->AddComponent<Text>();
    GameObject::CreateWith<RectTransform>("objMoreProp", &go->GetTransform())->SetActive(false);
    // Added last, once the parts it works with are in place.
    return go->AddComponent<ItemToucher>();
}

}  // namespace lf::test
