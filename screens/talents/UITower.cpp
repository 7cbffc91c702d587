/*
 * Shows towers in rows, one row per tower class and one button per tower. Init fetches the class
 * map and starts BuildRows, which makes or reuses the rows, fills them and grows them in, while
 * each row runs its own routine for its buttons. Rows and buttons survive a close, which only
 * shrinks the rows and switches the window off; the rows are destroyed in OnBeforeDestroy. Rows
 * are matched to classes by position, so the row lists and the map must run in the same order.
 */
#include "screens/talents/UITower.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"
#include "towers/core/TowerDataCenter.h"

using Parts = TemplateParts;

namespace {

// A null group gives an empty handle. The getter and setter test their Ref on each call, so a fade
// that outlives its group touches nothing, and the getter then reports the end value 1.
lf::TweenHandle FadeIn(lf::CanvasGroup* group, float seconds) {
    if (!group) return {};
    group->SetAlpha(0);
    lf::Ref<lf::CanvasGroup> at = group;
    return lf::Tweens::To<float>([at] { return at ? at->Alpha() : 1.0f; },
                                 [at](float a) {
                                     if (at) at->SetAlpha(a);
                                 },
                                 1.0f, seconds, group)
        .SetUpdate(true);
}

}  // namespace

// ---- a tower ----

void BtnTowerItem::Awake() {
    lf::Transform& root = GetTransform();
    if (!btnDetail) btnDetail = GetGameObject().GetComponent<lf::Button>();
    if (!txtName) txtName = Parts::Find<lf::Text>(root, "txtName");
    if (!objLock) objLock = Parts::FindObject(root, "objLock");
    if (!imgIcon) imgIcon = Parts::Find<lf::Image>(root, "imgIcon");
    if (!canvasGroup) canvasGroup = GetGameObject().GetComponent<lf::CanvasGroup>();
    // The listener reads towerID at the tap, not when it is added, so it can be set up here before
    // Init has given the button its tower.
    if (btnDetail)
        btnDetail->OnClick().AddListener(*this, [this] {
            Helper::SoundCommonDown();
            Helper::ShowTowerDetail(towerID);
        });
}

void BtnTowerItem::Init(const std::string& id) {
    towerID = id;
    GetGameObject().SetName(id);
    const bool unlocked = SaveData::CheckTowerUnlock(id);
    if (objLock) objLock->SetActive(!unlocked);
    if (imgIcon) {
        imgIcon->SetSprite(Helper::GetTowerIcon(id));
        // Without an OtherComponent the icon's look is left as it is, and objLock alone marks a
        // locked tower.
        if (OtherComponent* other = OtherComponent::Instance()) {
            if (unlocked)
                other->SetNormal(&imgIcon->GetTransform());
            else
                other->SetGray(&imgIcon->GetTransform());
        }
    }
    if (txtName) txtName->SetText(id);
}

void BtnTowerItem::InitAni() {
    FadeIn(canvasGroup.Get(), 0.4f);
}

// ---- a class row ----

void UITowerClassItem::Awake() {
    if (!towerName) towerName = Parts::Find<lf::Text>(GetTransform(), "towerName");
    if (!uiTowerFolder) uiTowerFolder = GetTransform().Find("uiTowerFolder");
    // Loaded in Awake, which runs as the row is instantiated, so the prefab is at hand when
    // BuildRows later calls Init and MakeButtons needs it.
    uiTowerPrefab = ABOperation::Load<lf::GameObject>("btnTowerItem", UITower::kBundle);
}

void UITowerClassItem::Init(TowerClass towerClass, const std::vector<std::string>& ids) {
    if (towerName) RVLocalization::SetText(towerName.Get(), Helper::GetTowerClassName(towerClass));
    // The ids are copied into the member because MakeButtons reads them over many frames, long
    // after this call has returned.
    towerList = ids;
    StartCoroutine(MakeButtons());
}

lf::Routine UITowerClassItem::MakeButtons() {
    // The first use makes the buttons; later uses only fade them in again. One a frame either way.
    if (uiTowerLst.empty()) {
        for (const std::string& id : towerList) {
            // Tested for each button, since the routine resumes a frame later and either object
            // may be gone by then.
            if (!uiTowerPrefab || !uiTowerFolder) co_return;
            lf::GameObject* copy = lf::Instantiate(uiTowerPrefab.Get(), uiTowerFolder.Get());
            BtnTowerItem* button = copy ? copy->GetComponent<BtnTowerItem>() : nullptr;
            if (!button) continue;
            uiTowerLst.emplace_back(button);
            button->Init(id);
            button->InitAni();
            co_await lf::NextFrame{};
        }
        co_return;
    }
    // Each button starts its 0.4 s fade a frame after the one before, so the row comes in as a
    // wave: the tenth button starts nine frames after the first.
    for (const lf::Ref<BtnTowerItem>& button : uiTowerLst) {
        if (button) button->InitAni();
        co_await lf::NextFrame{};
    }
}

// ---- the archive ----

void UITower::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!transBg) transBg = root.Find("transBg");
    // Without transBg the title, the exit button and the row parent are looked up from the
    // window's root.
    lf::Transform& bg = transBg ? *transBg.Get() : root;
    if (!towerClassParent) towerClassParent = bg.Find("scrTower/Viewport/towerClassParent");
    if (!txtTitle) txtTitle = Parts::Find<lf::Text>(bg, "txtTitle");
    if (!btnExit) btnExit = Parts::Find<lf::Button>(bg, "btnExit");
    if (!txtExit) txtExit = Parts::Find<lf::Text>(bg, "btnExit/txtExit");
    if (!imgBg) imgBg = Parts::Find<lf::Image>(root, "imgBg");
    if (ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent(); fit && txtTitle)
        fit->TopFit(&txtTitle->GetTransform());
    if (txtTitle)
        RVLocalization::SetText(txtTitle.Get(), RVLocalization::GetText("UI_UITowerText_TOWER_ARCHIVE"));
    if (txtExit) RVLocalization::SetText(txtExit.Get(), RVLocalization::GetText("UI_UITowerText_EXIT"));
    towerClassItem = ABOperation::Load<lf::GameObject>("TowerShowItem", kBundle);
    UIBase::OnCreate();
}

void UITower::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
}

void UITower::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    if (imgBg) imgBg->SetSprite(Helper::GetCommonBg());
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    // Set before the routine starts: BuildRows takes both the number of rows and their contents
    // from this member.
    allTowers = TowerDataCenter::GetAllKindTower();
    StartCoroutine(BuildRows());
}

lf::Routine UITower::BuildRows() {
    if (towerClassObjs.empty()) {
        // The condition also tests the prefab and the parent, so if either is missing no row is
        // made and the steps below find nothing to fill.
        for (size_t i = 0; i < allTowers.size() && towerClassItem && towerClassParent; ++i) {
            lf::GameObject* row = lf::Instantiate(towerClassItem.Get(), towerClassParent.Get());
            // A new row starts at scale 0, out of view until its turn to grow in.
            row->GetTransform().SetLocalScale({0, 0, 0});
            towerClassObjs.emplace_back(row);
            // An entry is added even when the row lacks the component, so one index means the same
            // row in both lists.
            towerClassItems.emplace_back(row->GetComponent<UITowerClassItem>());
        }
    } else {
        // Rows kept from an earlier opening go back to scale 0, so that they grow in again.
        for (const lf::Ref<lf::GameObject>& row : towerClassObjs)
            if (row) row->GetTransform().SetLocalScale({0, 0, 0});
    }
    size_t i = 0;
    // The map is walked in key order, so with the same classes each row gets the same class at
    // every opening. That matters because a row keeps the buttons it made first and would not
    // rebuild them for another class.
    for (const auto& [towerClass, ids] : allTowers) {
        if (i < towerClassItems.size())
            if (UITowerClassItem* row = towerClassItems[i].Get()) row->Init(towerClass, ids);
        ++i;
    }
    // The rows grow in from the last to the first, each 0.05 s after the one before.
    for (size_t k = towerClassObjs.size(); k-- > 0;) {
        // The loop tests k before lowering it: 3 rows give 2, 1, 0, and an empty list ends at once
        // without the unsigned index wrapping. Growth takes 0.3 s, longer than the 0.05 s step, so
        // rows overlap: 3 rows start at about 0, 0.05 and 0.1 s and are done at about 0.4 s.
        if (lf::GameObject* row = towerClassObjs[k].Get())
            lf::Tweens::Scale(&row->GetTransform(), 1.0f, 0.3f).SetUpdate(true);
        co_await lf::WaitForSecondsRealtime{0.05f};
    }
}

void UITower::OnClose() {
    UIBase::OnClose();
    lf::Ref<UITower> self = this;
    // The rows shrink and the window goes off only after the closing animation, or at once if
    // there is none. The Ref is tested because the window may be destroyed while the animation
    // plays.
    auto finish = [self] {
        if (!self) return;
        for (const lf::Ref<lf::GameObject>& row : self->towerClassObjs)
            if (row) row->GetTransform().SetLocalScale({0, 0, 0});
        self->GetGameObject().SetActive(false);
    };
    lf::TweenHandle closing = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}

// The rows are destroyed before the lists are cleared, since the lists are how they are reached.
// The buttons were made under each row's folder, so they go with their row.
void UITower::OnBeforeDestroy() {
    for (const lf::Ref<lf::GameObject>& row : towerClassObjs)
        if (row) lf::Destroy(row.Get());
    towerClassObjs.clear();
    towerClassItems.clear();
    allTowers.clear();
}
