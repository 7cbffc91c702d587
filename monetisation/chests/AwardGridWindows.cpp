/*
 * Fills a panel's grid with award icons: a fixed preview, a list handed in, or what the profile
 * holds. The shared base binds the parts, plays the opening and closing animations and hides the
 * window at the end; each Init calls Opened before it makes icons. The windows differ in how long
 * their icons live: the preview builds them once, the list window keeps and rebinds them, and the
 * bag borrows them from a pool and returns them in Closed.
 */
#include "monetisation/chests/AwardGridWindows.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/EnumNames.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/config/PrefabPath.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/HeroClass.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/rewards/UIRewardShowProp.h"
#include "profile/SaveData.h"
#include "towers/talents/TowerTalentCollection.h"

namespace {

// The order here is the order of the hero icons in both the preview and the bag; a hero missing
// from the list appears in neither.
constexpr HeroClass kHeroes[] = {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero3, HeroClass::Hero4,
                                 HeroClass::Hero5};

std::string HeroName(HeroClass hero) {
    return std::string(lf::EnumNames::NameOf(hero).value_or(""));
}

// The shared pointer keeps the catalogue alive while its ids are fetched. Without a catalogue the
// list is empty, and the loops over it simply add no talents.
std::vector<std::string> TalentIds() {
    const std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol();
    return catalogue ? catalogue->GetAllTalentID() : std::vector<std::string>{};
}

}  // namespace

// ---- shared ----

void AwardGridWindow::OnCreate() {
    // The parts are bound first, because the title below is written into txtTitle.
    InitDataStructure();
    UIBase::OnCreate();
    RVLocalization::GetText(txtTitle.Get(), "UI_UIShopText_GOODS_LIST", false, false);
}

// Only empty fields are looked up, so references set beforehand are kept and a repeated call
// leaves found parts alone.
void AwardGridWindow::InitDataStructure() {
    lf::Transform& root = GetTransform();
    if (!mTransAni) mTransAni = root.Find("bg");
    if (!mTransItemParent) mTransItemParent = root.Find("bg/grid");
    if (!btnExit) btnExit = TemplateParts::Find<lf::Button>(root, "bg/btnExit");
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "bg/txtTitle");
}

void AwardGridWindow::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
}

void AwardGridWindow::Opened() {
    UIBase::Init(nullptr, {});
    if (mTransAni) Helper::UIOpenAni(mTransAni.Get(), UIOpenOrCloseEnum::CenterBorn);
}

void AwardGridWindow::OnClose() {
    UIBase::OnClose();
    // The closing animation outlives this call, so the step after it holds a reference and tests
    // it before touching the window.
    lf::Ref<AwardGridWindow> self = this;
    auto hide = [self] {
        if (!self) return;
        self->Closed();
        self->GetGameObject().SetActive(false);
    };
    lf::TweenHandle closing =
        mTransAni ? Helper::UICloseAni(mTransAni.Get(), UIOpenOrCloseEnum::CenterBorn) : lf::TweenHandle();
    // With no panel to shrink, or no animation started, nothing would ever call hide, so it runs
    // at once.
    if (closing)
        closing.OnComplete(hide);
    else
        hide();
}

// ---- contents preview ----

void UIBoxContent::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    (void)args;
    Opened();
    if (!isInit) Create();
}

void UIBoxContent::Create() {
    isInit = true;
    lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>(kIconName, kIconBundle);
    if (!prefab || !mTransItemParent) return;
    auto add = [&](const Award& award) {
        lf::GameObject* icon = lf::Instantiate(prefab.Get(), mTransItemParent.Get());
        if (!icon) return;
        icon->GetTransform().SetLocalScale({1, 1, 1});
        if (UICommonProp* prop = icon->GetComponent<UICommonProp>()) prop->Init(award, false);
    };
    // Each award carries an amount of 0 and the hero's enum name as its key; the talents below use
    // their id in the same place.
    for (HeroClass hero : kHeroes)
        add(Award(AwardType::HeroPiece, 0, HeroName(hero)));
    for (const std::string& id : TalentIds())
        add(Award(AwardType::NewTalent, 0, id));
}

// ---- a given list ----

void UIShowBoxContent::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    // Without a "bg" the grid itself is animated. This has to stand before Opened, which reads
    // mTransAni.
    if (!mTransAni) mTransAni = mTransItemParent;
    // The shared part lookup does not bind the layout, so it is taken from the grid on the first
    // opening.
    if (!gridLayoutGroup && mTransItemParent)
        gridLayoutGroup = mTransItemParent->GetGameObject().GetComponent<lf::GridLayoutGroup>();
    Opened();
    // Without a list in the arguments the grid is treated as empty, and icons of an earlier
    // showing are hidden.
    currAwardList = Arg<std::vector<Award>>(args, 0).value_or(std::vector<Award>{});
    // A fill from an earlier opening may still be adding icons. It is stopped first, so that two
    // routines never append to scriptPropList side by side.
    StopAllCoroutines();
    StartCoroutine(ShowAll());
}

// Rebinds the icons that exist, then makes the rest. With 3 icons kept and 5 awards, three are
// bound at once and two follow in the next two frames at indexes 3 and 4; with 2 awards the third
// icon is hidden and none is made.
lf::Routine UIShowBoxContent::ShowAll() {
    const size_t n = currAwardList.size();
    for (size_t i = 0; i < scriptPropList.size(); ++i) {
        UIRewardShowProp* prop = scriptPropList[i].Get();
        if (!prop) continue;
        prop->GetGameObject().SetActive(i < n);
        if (i < n) prop->Init(currAwardList[i], false);
    }
    lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>(kIconName, kIconBundle);
    while (prefab && mTransItemParent && scriptPropList.size() < n) {
        co_await lf::NextFrame{};
        // The grid can be destroyed during the frame waited, so it is tested again before use.
        if (!mTransItemParent) co_return;
        lf::GameObject* icon = lf::Instantiate(prefab.Get(), mTransItemParent.Get());
        // Leaves only the loop, so the height is still fitted to the icons made so far.
        if (!icon) break;
        UIRewardShowProp* prop = icon->GetComponent<UIRewardShowProp>();
        // Added even when the component is missing: the loop ends by the list's size, and the size
        // less one is the award's index for the new icon.
        scriptPropList.emplace_back(prop);
        if (prop) {
            prop->Init(currAwardList[scriptPropList.size() - 1], false);
            prop->SetButtonEnable(true);
        }
    }
    // One more frame passes before the layout is asked for its height, so that the icons just made
    // can count. Only the height changes; the width is kept.
    co_await lf::NextFrame{};
    if (gridLayoutGroup && mTransItemParent)
        if (auto* rect = dynamic_cast<lf::RectTransform*>(mTransItemParent.Get()))
            rect->SetSizeDelta({rect->SizeDelta().x, gridLayoutGroup->PreferredHeight()});
}

// ---- the bag ----

void UIBag::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    (void)args;
    Opened();
    FreshBagContent();
}

// Rebuilds the whole bag from the profile's present counts, so it can be called again while the
// window is open. The loops below fix the display order.
void UIBag::FreshBagContent() {
    // Icons of an earlier showing not yet returned (closed without its animation) go back first.
    Closed();
    auto add = [this](const Award& award) {
        PrefabBase* pb = ObjectPoolManager::Instance()->GetObjectFromPool(PrefabPath::UICommonProp);
        if (!pb) return;
        if (mTransItemParent) pb->GetTransform().SetParent(mTransItemParent.Get(), false);
        // A pooled icon may carry the scale of its last use.
        pb->GetTransform().SetLocalScale({1, 1, 1});
        pb->GetGameObject().SetActive(true);
        if (auto* prop = dynamic_cast<UICommonProp*>(pb)) prop->Init(award, false);
        // Kept even if the object is no UICommonProp, because whatever was borrowed has to go back
        // to the pool.
        pbList.emplace_back(pb);
    };
    for (HeroClass hero : kHeroes)
        if (const int pieces = SaveData::GetHeroPiece(hero); pieces > 0)
            add(Award(AwardType::HeroPiece, static_cast<float>(pieces), HeroName(hero)));
    for (const std::string& id : TalentIds())
        if (const int pieces = SaveData::GetTowerTalentPieceCount(id); pieces > 0)
            add(Award(AwardType::NewTalent, static_cast<float>(pieces), id));
    // Props are keyed by the enum's number as text, unlike heroes and passes, which are keyed by
    // name.
    for (PropType prop : {PropType::PropOne, PropType::PropTwo, PropType::PropThree})
        if (const int count = SaveData::GetPropCount(prop); count > 0)
            add(Award(AwardType::Prop, static_cast<float>(count), std::to_string(static_cast<int>(prop))));
    if (const int gold = SaveData::GetResourceCount(ResourceType::Gold); gold > 0)
        add(Award(AwardType::Gold, static_cast<float>(gold), ""));
    if (const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond); diamonds > 0)
        add(Award(AwardType::Diamond, static_cast<float>(diamonds), ""));
    for (BattlePassType pass : {BattlePassType::bp01, BattlePassType::bp02, BattlePassType::bp03,
                                BattlePassType::bp04, BattlePassType::bp05})
        if (const BPGetInfomation* info = SaveData::GetBPInfo(pass); info && info->resourceNum > 0)
            add(Award(AwardType::BPResource, static_cast<float>(info->resourceNum),
                      std::string(lf::EnumNames::NameOf(pass).value_or(""))));
}

// Runs both after the closing animation and at the start of a refill, so an empty list is a normal
// case. Clearing the list afterwards keeps an icon from being returned twice.
void UIBag::Closed() {
    if (pbList.empty()) return;
    if (ObjectPoolManager* pool = ObjectPoolManager::Instance()) pool->ReturnObjToPool(&pbList);
    pbList.clear();
}

// ---- the skin icon ----

void UISkinItemProp::OnClick() {
    Helper::SoundCommonDown();
    const std::string& key = currAward.rewardThingType;
    // The key "Hero2_3" is cut at position 5 into the hero "Hero2" and the index 3. A key without
    // an underscore is taken whole as the hero's name and keeps index 0.
    const size_t cut = key.find('_');
    const std::optional<HeroClass> hero = lf::EnumNames::FromName<HeroClass>(key.substr(0, cut));
    int index = 0;
    if (cut != std::string::npos) index = std::atoi(key.c_str() + cut + 1);
    if (!hero) {
        lf::Debug::LogError("The skin icon's key names no hero: " + key);
        return;
    }
    if (UIMgr* menu = UIMgr::Instance())
        if (UIBase* w = menu->OpenUI(CommonUI::ChangeSuit, true)) w->Init(nullptr, {*hero, index});
}
