/*
 * Shows the started achievements as a scrolling list and pays out their tiers. The window takes
 * the holders once, sorts them again on each rebuild and passes them to the scroll view, which
 * binds each one to an item. An item copies the saved tier index and value on Init, draws from
 * those copies, and after a claim saves the next index and runs Init again. The templates at the
 * end are built in code, and their child names must match the paths the FindParts methods look up.
 */
#include "features/UIAchieve.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/AchievementKinds.h"
#include "foundation/config/PrefabPath.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/AchievementConfigHolder.h"
#include "foundation/records/Award.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/MyScrowView.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "profile/SaveData.h"

namespace {

using Holders = std::vector<std::shared_ptr<AchievementConfigHolder>>;

// The started achievements that can count, in ascending ID.
Holders Listed() {
    Holders listed;
    for (const std::shared_ptr<AchievementConfigHolder>& holder : AchievementKinds::Started())
        if (holder->ID != "A001") listed.push_back(holder);
    return listed;
}

// Each std::any holds a shared_ptr to the holder, exactly the type UIAchieveItem::Init casts to.
// any_cast accepts no other type, so changing the element type here means changing it there too.
// Without a view the call does nothing.
void Fill(MyScrowView* view, const Holders& holders) {
    if (!view) return;
    std::vector<std::any> data(holders.begin(), holders.end());
    view->Init(
        std::move(data),
        [](PrefabBase* item, const std::any& element) {
            if (item) item->Init(element);
        },
        PrefabPath::AchieveItem);
}

}  // namespace

// Sorts into three groups in one pass, so holders of the same group keep their given order, and
// null entries are dropped. For A in progress, B claimable, C finished and D claimable the result
// is B, D, A, C. Finished is tested first, so a finished holder never lands among the claimable
// ones.
Holders RebuildOrder(const Holders& holders) {
    Holders claimable, progress, finished;
    for (const std::shared_ptr<AchievementConfigHolder>& holder : holders) {
        if (!holder) continue;
        if (holder->Finished())
            finished.push_back(holder);
        else if (holder->CanClaim())
            claimable.push_back(holder);
        else
            progress.push_back(holder);
    }
    claimable.insert(claimable.end(), progress.begin(), progress.end());
    claimable.insert(claimable.end(), finished.begin(), finished.end());
    return claimable;
}

// ---- UIAchieveItem ----

void UIAchieveItem::FindParts() {
    lf::Transform& root = GetTransform();
    // Only empty references are looked up, so repeated calls are cheap and parts that are already
    // set stay as they are. Awake and Init both call this, so neither depends on the other having
    // run first.
    if (!imgfg) imgfg = TemplateParts::Find<lf::Image>(root, "bar/imgfg");
    if (!txtProgress) txtProgress = TemplateParts::Find<lf::Text>(root, "txtProgress");
    if (!imgIcon) imgIcon = TemplateParts::Find<lf::Image>(root, "imgIcon");
    if (!txtDescribe) txtDescribe = TemplateParts::Find<lf::Text>(root, "txtDescribe");
    if (!imgReward) imgReward = TemplateParts::Find<lf::Image>(root, "imgReward");
    if (!txtReward) txtReward = TemplateParts::Find<lf::Text>(root, "txtReward");
    if (!btnGet) btnGet = TemplateParts::Find<lf::Button>(root, "btnGet");
    if (!txtGetPrize) txtGetPrize = TemplateParts::Find<lf::Text>(root, "btnGet/txtGetPrize");
    if (!imgDone) imgDone = TemplateParts::FindObject(root, "imgDone");
    if (!txtGetAlready) txtGetAlready = TemplateParts::Find<lf::Text>(root, "imgDone/txtGetAlready");
}

void UIAchieveItem::Awake() {
    FindParts();
    RVLocalization::GetText(txtGetAlready.Get(), "UI_UIAchieveText_GET_ALREADY", false, false);
    // The listener reads currAchieve and index at the moment of the click, so it follows whatever
    // achievement the item was last given. Once index reaches Count there is no tier left and the
    // click is ignored.
    if (lf::Button* b = btnGet.Get())
        b->OnClick().AddListener(*this, [this] {
            if (currAchieve && index < currAchieve->Count()) GetReward();
        });
}

// Binds the item to an achievement, and also serves as its refresh after a claim. The index and
// value must be read before the calls below, which all draw from them. An element of the wrong
// type or a null holder is logged and leaves the item as it was.
void UIAchieveItem::Init(const std::any& achievement) {
    FindParts();
    const auto* holder = std::any_cast<std::shared_ptr<AchievementConfigHolder>>(&achievement);
    if (!holder || !*holder) {
        lf::Debug::LogError("UIAchieveItem: the list element is not an achievement");
        return;
    }
    currAchieve = *holder;
    index = currAchieve->SavedIndex();
    value = currAchieve->SavedValue();
    SetItemMsg();
    CheckAchieveDone();
    RVLocalization::GetText(txtGetPrize.Get(), "UI_UIAchieveText_GET_PRIZE", false, false);
    if (lf::Button* b = btnGet.Get())
        if (OtherComponent* other = OtherComponent::Instance()) {
            // The colour is set both ways each time, because an item that was gray for one tier
            // may be claimable on the next Init.
            if (CheckReward())
                other->SetNormal(&b->GetTransform());
            else
                other->SetGray(&b->GetTransform());
        }
}

void UIAchieveItem::SetItemMsg() {
    const AchievementConfig& tier = (*currAchieve)[index];
    if (lf::Text* t = txtDescribe.Get()) t->SetText(currAchieve->GetDescr(index));
    if (lf::Image* bar = imgfg.Get()) bar->SetFillAmount(GetProgress(index, value, tier.goalValue));
    if (lf::Text* t = txtProgress.Get())
        t->SetText(std::to_string(value) + "/" + std::to_string(tier.goalValue));
    // Kept in the member because GetReward builds the award from it, so a claim relies on this
    // method having run for the current tier.
    awardType = PrizeHelper::CheckGoodsType(tier.awaradType);
    if (lf::Image* reward = imgReward.Get())
        reward->SetSprite(
            Helper::SetRewardImg(awardType, PrizeHelper::GetThingType(awardType, tier.awaradType)));
    if (lf::Text* t = txtReward.Get()) t->SetText(std::to_string(tier.awardValue));
}

// The mark and the button occupy the same place in the template, so one is shown exactly when the
// other is hidden. With 3 tiers, indexes 0 to 2 show the button and index 3 shows the mark.
void UIAchieveItem::CheckAchieveDone() {
    const bool done = index >= currAchieve->Count();
    if (lf::GameObject* mark = imgDone.Get()) mark->SetActive(done);
    if (lf::Button* b = btnGet.Get()) b->GetGameObject().SetActive(!done);
}

bool UIAchieveItem::CheckReward() const {
    return currAchieve && value >= (*currAchieve)[index].goalValue;
}

// The filled share of the bar: 30 of 120 gives 0.25, and 150 of 120 is held at 1. A goal of zero
// or less counts as reached, which also avoids dividing by zero.
float UIAchieveItem::GetProgress(int, int saveDataNum, int goalValue) {
    if (goalValue <= 0) return 1;
    return std::min(1.f, static_cast<float>(saveDataNum) / static_cast<float>(goalValue));
}

// Pays the current tier, moves the saved index on and redraws the item. The order matters: Init
// reads the saved index, so it has to follow SaveAchievement or the item would show the claimed
// tier again. The last message goes out after the write and the redraw, so listeners find the new
// tier already stored.
void UIAchieveItem::GetReward() {
    if (!currAchieve) return;
    // A finished achievement has nothing left to claim, whatever its stored value.
    if (!CheckReward() || index >= currAchieve->Count()) {
        Helper::SoundLackMoney();
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UIAchieveText_LACK_CONDITION"));
        return;
    }
    Helper::SoundBuyGold();
    const AchievementConfig& tier = (*currAchieve)[index];
    const Award award =
        PrizeHelper::ChangeAeward(Award(awardType, static_cast<float>(tier.awardValue),
                                        PrizeHelper::GetThingType(awardType, tier.awaradType)));
    Helper::SaveResource(award, "成就获得", false);
    // Tests the award that ChangeAeward returned, not the item's awardType, since the conversion
    // may hand back another kind.
    if (award.awardType == AwardType::NewTalent)
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGetTalent, {});
    // Taken from the reward picture while it still shows the claimed tier. It stays empty when
    // there is no picture, and the prize is then shown without a starting point.
    std::optional<lf::Vector3> from;
    if (lf::Image* reward = imgReward.Get()) from = reward->GetTransform().Position();
    Helper::ShowCommonPrizeSingle({award}, from);
    SaveData::SaveAchievement(currAchieve->ID, index + 1);
    SaveData::Write();
    Init(std::any(currAchieve));
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenAchievePrizeGet, {});
}

// ---- UIAchieve ----

void UIAchieve::FindParts() {
    lf::Transform& root = GetTransform();
    if (!trans) trans = TemplateParts::Find<lf::RectTransform>(root, "bg/trans");
    if (!bgTrans) bgTrans = TemplateParts::Find<lf::Transform>(root, "bg");
    if (!imgBg) imgBg = TemplateParts::Find<lf::Image>(root, "imgBg");
    if (!itemParent) itemParent = TemplateParts::Find<lf::Transform>(root, "bg/scrAchieve/Viewport/Content");
    if (!myScrowView) myScrowView = TemplateParts::Find<MyScrowView>(root, "bg/scrAchieve");
    if (!btnExit) btnExit = TemplateParts::Find<lf::Button>(root, "bg/trans/btnExit");
    if (!txtAchieve) txtAchieve = TemplateParts::Find<lf::Text>(root, "bg/trans/txtAchieve");
    if (!txtExit) txtExit = TemplateParts::Find<lf::Text>(root, "bg/trans/btnExit/txtExit");
}

void UIAchieve::OnCreate() {
    // The texts must be found before they are localised below, and before the base class does its
    // own set-up.
    FindParts();
    UIBase::OnCreate();
    RVLocalization::GetText(txtAchieve.Get(), "UI_UIAchieveText_ACHIEVE", false, false);
    RVLocalization::GetText(txtExit.Get(), "UI_UIAchieveText_EXIT", false, false);
}

void UIAchieve::RegisterClickEvents() {
    // Looks the parts up itself, so the exit button is connected even if this runs ahead of
    // OnCreate.
    FindParts();
    if (lf::Button* b = btnExit.Get()) b->OnClick().AddListener(*this, [this] { OnClose(); });
}

void UIAchieve::OnEnable() {
    // Claims may have changed while the window was hidden, so the order is worked out again each
    // time it is enabled.
    Rebuild();
}

void UIAchieve::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    if (lf::Image* bg = imgBg.Get()) bg->SetSprite(Helper::GetCommonBg());
    Rebuild();
    Helper::UIOpenAni(bgTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
}

void UIAchieve::OnClose() {
    UIBase::OnClose();
    StopAllCoroutines();
    // The object is hidden only when the closing animation completes. The callback holds a Ref and
    // tests it first, because the window may be gone by then.
    lf::Ref<lf::GameObject> self = &GetGameObject();
    Helper::UICloseAni(bgTrans.Get(), UIOpenOrCloseEnum::CenterBorn).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void UIAchieve::Rebuild() {
    // The holders are collected once and kept. An empty list is asked for again on the next
    // rebuild, so a window opened before the achievements have started can still fill later.
    // Sorting always starts from this list and not from the last result, which keeps ties in the
    // started order.
    if (originalAchievements.empty()) originalAchievements = Listed();
    rebuildAchieves = RebuildOrder(originalAchievements);
    Fill(myScrowView.Get(), rebuildAchieves);
}

// ---- UIAchieveNew ----

void UIAchieveNew::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    Rebuild();
}

// Works like UIAchieve::Rebuild, but is called from Init alone, so enabling this variant again
// does not sort the list anew.
void UIAchieveNew::Rebuild() {
    if (originalAchievements.empty()) originalAchievements = Listed();
    rebuildAchieves = RebuildOrder(originalAchievements);
    Fill(myScrowView.Get(), rebuildAchieves);
}

// ---- Templates ----

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

GameObject* BuildItem() {
    GameObject* root = GameObject::CreateTemplate("AchieveItem", new lf::RectTransform());
    // The list places its items from the top of its content.
    Parts::Rect(root)->SetAnchors({0.5f, 1}, {0.5f, 1});
    Parts::Rect(root)->SetSizeDelta({640, 160});
    Parts::Panel(root, kPanel);
    Parts::Picture(root, "imgIcon", {-260, 0}, {90, 90});
    Parts::Label(root, "txtDescribe", {-30, 40}, {340, 50}, 26, kInk);
    GameObject* bar = Parts::Child(root, "bar", {-30, -10}, {340, 26});
    Parts::Panel(bar, kShade);
    lf::Image* fill = Parts::Picture(bar, "imgfg", {0, 0}, {340, 26}, kGreen);
    // The fill amount set by SetItemMsg needs the Filled type; the bar starts empty until an item
    // is bound.
    fill->SetType(lf::Image::Type::Filled);
    fill->SetFillMethod(lf::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    Parts::Label(root, "txtProgress", {-30, -50}, {340, 34}, 24, kInk);
    Parts::Picture(root, "imgReward", {150, 10}, {70, 70});
    Parts::Label(root, "txtReward", {150, -45}, {100, 30}, 24, kInk);
    Parts::ButtonWith(root, "btnGet", {250, 0}, {120, 70}, kGreen, "txtGetPrize", 26);
    GameObject* done = Parts::Child(root, "imgDone", {250, 0}, {120, 70});
    Parts::Label(done, "txtGetAlready", {0, 0}, {120, 70}, 26, kInk);
    done->SetActive(false);
    // Added last, when the children that FindParts looks up are in place.
    root->AddComponent<UIAchieveItem>();
    return root;
}

GameObject* BuildWindow() {
    GameObject* root = Parts::Root(UIAchieve::kTemplate);
    Parts::Picture(root, "imgBg", {0, 0}, {720, 1280}, kShade);
    GameObject* bg = Parts::Child(root, "bg", {0, 0}, {680, 1100});
    Parts::Panel(bg, kPanel);
    GameObject* top = Parts::Child(bg, "trans", {0, 490}, {680, 100});
    Parts::Label(top, "txtAchieve", {0, 0}, {400, 70}, 42, kInk);
    Parts::ButtonWith(top, "btnExit", {270, 0}, {110, 70}, kRed, "txtExit", 26);
    GameObject* list = Parts::Child(bg, "scrAchieve", {0, -50}, {660, 960});
    GameObject* viewport = Parts::Stretched(list, "Viewport");
    viewport->AddComponent<lf::Image>();
    // Items scrolled out of the viewport are cut off at its edges, not drawn over the title.
    viewport->AddComponent<lf::Mask>();
    GameObject* content = Parts::Child(viewport, "Content", {0, 0}, {660, 0});
    lf::RectTransform* rect = Parts::Rect(content);
    // Anchored and pivoted at the top edge, so the content grows downwards as rows are added and
    // the first row stays at the top.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    auto* grid = content->AddComponent<lf::GridLayoutGroup>();
    // The cell equals the size of the AchieveItem root, so the two have to change together. With
    // the 12 spacing, five rows take 5 * 160 + 4 * 12 = 848 and fit the list's height of 960,
    // while six take 1020 and have to scroll.
    grid->SetCellSize({640, 160});
    grid->SetSpacing({0, 12});
    auto* scroll = list->AddComponent<lf::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetViewport(Parts::Rect(viewport));
    scroll->SetHorizontal(false);
    list->AddComponent<MyScrowView>();
    root->AddComponent<UIAchieve>();
    return root;
}

}  // namespace

void AchieveTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate(UIAchieve::kBundle, UIAchieve::kTemplate, &BuildWindow);
    // The item is registered under a bundle name of its own, not under UIAchieve::kBundle.
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIAchievement", "AchieveItem", &BuildItem);
}
