/*
 * Fills the farm's tower picker and hands the player's choice back to the farm. Init asks the farm
 * for the suitable towers, CreateItem prepares one row per class, and InitOther fills the rows a
 * frame apart; each row then binds its own buttons in a second routine. A tap travels through
 * FarmDataCenter's shared state: the button stores the tower in fillTower and calls Confirm, which
 * has the farm use it before the window hides. Rows and buttons are kept and rebound at the next
 * opening, so old names, listeners and visibility must be reset each time.
 */
#include "features/farm/UIFarmTower.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/farm/UIBtnConsume.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"

namespace {

using Parts = TemplateParts;

// A child's name with "(Clone)" replaced by its index.
void RenameByIndex(lf::GameObject& child, int index) {
    // "FarmTowerItem(Clone)" at index 2 becomes "FarmTowerItem2"; the 7 is the length of
    // "(Clone)". A second call finds no "(Clone)" and leaves the name alone, so a reused row keeps
    // its first number.
    std::string name = child.Name();
    const std::size_t at = name.find("(Clone)");
    if (at != std::string::npos) name.replace(at, 7, std::to_string(index));
    child.SetName(name);
}

}  // namespace

// ---- UIFarmTowerItem ----

void UIFarmTowerItem::FindParts() {
    // Only empty references are looked up, so Awake and Init can both call this, whichever comes
    // first.
    lf::Transform& root = GetTransform();
    if (!towerFolder) towerFolder = root.Find("towerFolder");
    if (!towerClass) towerClass = Parts::Find<lf::Text>(root, "towerClass");
}

void UIFarmTowerItem::Awake() {
    FindParts();
}

void UIFarmTowerItem::OnDestroy() {
    for (const lf::Ref<lf::GameObject>& button : unlockTowerItmes)
        if (button) lf::Destroy(button.Get());
    unlockTowerItmes.clear();
}

void UIFarmTowerItem::Init(const std::vector<std::string>& towers, TowerClass tClass) {
    FindParts();
    currTowerClass = tClass;
    // Loaded at the first filling only; later openings reuse the template the row holds.
    if (!showTower)
        showTower =
            ABOperation::Load<lf::GameObject>(UIFarmTower::kButtonTemplate, UIFarmTower::kPartsBundle);
    // CreateItem rebinds one button a frame. Clearing all listeners up front keeps a button it has
    // not reached yet from choosing the tower of the previous opening.
    for (const lf::Ref<lf::GameObject>& button : unlockTowerItmes)
        if (button)
            if (lf::Button* b = button->GetComponent<lf::Button>()) b->OnClick().RemoveAllListeners();
    if (lf::Text* label = towerClass.Get()) label->SetText(Helper::GetTowerClassName(tClass));
    // The picker hides every row before filling, so the row has to be shown again here.
    GetGameObject().SetActive(true);
    StartCoroutine(CreateItem(towers));
}

// The list is taken by value because the routine goes on after Init has returned; a reference
// could dangle after the first co_await.
lf::Routine UIFarmTowerItem::CreateItem(std::vector<std::string> towers) {
    const std::size_t had = unlockTowerItmes.size();
    // With 2 buttons and 5 towers, two frames go to rebinding buttons 0 and 1, then towers 2 to 4
    // get new buttons together.
    if (had < towers.size()) {
        // The buttons there are rebound one a frame, then the missing ones made at once.
        for (std::size_t i = 0; i < had; ++i) {
            if (unlockTowerItmes[i]) ObjAddListener(*unlockTowerItmes[i], towers[i]);
            co_await lf::NextFrame{};
        }
        for (std::size_t i = had; i < towers.size(); ++i)
            InstantiateOneTower(static_cast<int>(i), towers[i]);
    } else {
        // With 5 buttons and 2 towers, buttons 2 to 4 are hidden but stay in the list for a longer
        // offer later. Equal counts also come this way and hide nothing.
        for (std::size_t i = towers.size(); i < had; ++i)
            if (unlockTowerItmes[i]) unlockTowerItmes[i]->SetActive(false);
        for (std::size_t i = 0; i < towers.size(); ++i) {
            if (unlockTowerItmes[i]) ObjAddListener(*unlockTowerItmes[i], towers[i]);
            co_await lf::NextFrame{};
        }
    }
}

// The new button is stored before it is bound, at the position of its tower in the list, which is
// how CreateItem matches the two when it rebinds.
void UIFarmTowerItem::InstantiateOneTower(int, const std::string& towerId) {
    if (!showTower || !towerFolder) return;
    lf::GameObject* button = lf::Instantiate(showTower.Get(), towerFolder.Get());
    if (!button) return;
    unlockTowerItmes.emplace_back(button);
    ObjAddListener(*button, towerId);
}

void UIFarmTowerItem::ObjAddListener(lf::GameObject& button, const std::string& towerId) {
    // Serves new and reused buttons alike, so everything that depends on the tower is set again,
    // and a button hidden by a shorter list is shown.
    button.SetName("btn" + towerId);
    button.SetActive(true);
    ConfigComponent* config = ComponentMgr::GetConfigComponent();
    // Without the config component the label falls back to the tower's id.
    if (lf::Text* name = Parts::Find<lf::Text>(button.GetTransform(), "Text").Get())
        name->SetText(config ? config->GetTowerName(towerId) : towerId);
    std::shared_ptr<const lf::Sprite> icon = Helper::GetTowerIcon(towerId);
    if (lf::Image* image = Parts::Find<lf::Image>(button.GetTransform(), "imgIcon").Get())
        image->SetSprite(icon);
    lf::Button* b = button.GetComponent<lf::Button>();
    if (!b) return;
    // Leaves one handler per button, so that a single tap chooses a single tower.
    b->OnClick().RemoveAllListeners();
    // The handler gets its own copy of the class, so it keeps the value from the time of binding
    // even if currTowerClass changes afterwards.
    const TowerClass tClass = currTowerClass;
    b->OnClick().AddListener(*this, [towerId, tClass, icon] {
        Helper::SoundCommonDown();
        // fillTower must be written before Confirm, which passes no tower on and leaves the farm
        // to work from its state.
        FarmDataCenter::State().fillTower = UITowerSelected{towerId, tClass, icon};
        if (UIMgr* manager = UIMgr::Instance())
            if (UIBase* picker = manager->OpenUI(CommonUI::FarmTower, false)) picker->Confirm();
    });
}

// ---- UIFarmTower ----

void UIFarmTower::FindParts() {
    lf::Transform& root = GetTransform();
    if (!top) top = root.Find("top");
    if (!imgBg) imgBg = Parts::Find<lf::Image>(root, "imgBg");
    if (!itemParent) itemParent = root.Find("itemParent");
    if (!btnUnloadTower) btnUnloadTower = Parts::Find<lf::Button>(root, "btnUnloadTower");
    if (!btnBack) btnBack = Parts::Find<lf::Button>(root, "top/btnBack");
    if (!txtNoneTower) txtNoneTower = Parts::Find<lf::Text>(root, "txtNoneTower");
    if (!txtUnLoad) txtUnLoad = Parts::Find<lf::Text>(root, "btnUnloadTower/txtUnLoad");
    if (!txtTitle) txtTitle = Parts::Find<lf::Text>(root, "top/txtTitle");
    if (!txtExit) txtExit = Parts::Find<lf::Text>(root, "top/btnBack/txtExit");
}

void UIFarmTower::OnCreate() {
    FindParts();
    RVLocalization::GetText(txtNoneTower.Get(), "UI_UIFarmText_NONE_TOWER", false, false);
    RVLocalization::GetText(txtUnLoad.Get(), "UI_UIFarmText_UNLOAD", false, false);
    RVLocalization::GetText(txtTitle.Get(), "UI_UIFarmText_CHOICE_TOWER", false, false);
    RVLocalization::GetText(txtExit.Get(), "UI_UIFarmText_EXIT", false, false);
    UIBase::OnCreate();
    if (ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent()) fit->TopFit(top.Get());
}

void UIFarmTower::RegisterClickEvents() {
    if (btnBack) btnBack->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnUnloadTower) btnUnloadTower->OnClick().AddListener(*this, [this] { Unload(); });
}

void UIFarmTower::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    if (imgBg) imgBg->SetSprite(Helper::GetCommonBg());
    Helper::UIOpenAni(&GetTransform(), UIOpenOrCloseEnum::CenterBorn);
    GetGameObject().SetActive(true);
    // The row template is loaded once and kept until OnBeforeDestroy.
    if (!towerShowItem) towerShowItem = ABOperation::Load<lf::GameObject>(kRowTemplate, kPartsBundle);
    CreateItem(FarmDataCenter::FindSuitableTower());
    // Without a target slot, or with an empty one, there is nothing to unload and the button is
    // hidden.
    const UIBtnConsume* slot = FarmDataCenter::State().Need2FillTarget.Get();
    if (btnUnloadTower) btnUnloadTower->GetGameObject().SetActive(slot && slot->filled);
}

void UIFarmTower::CreateItem(const FarmDataCenter::TowersByClass* towers) {
    // The copy turns a null offer into an empty one, which ends in the "no tower" text, and it
    // does not depend on the farm's map staying unchanged.
    const FarmDataCenter::TowersByClass offered = towers ? *towers : FarmDataCenter::TowersByClass{};
    Helper::CacluteGameobject(static_cast<int>(towerShowItems.size()), static_cast<int>(offered.size()),
                              towerShowItem.Get(), itemParent.Get(), towerShowItems);
    if (itemParent) {
        int index = 0;
        for (lf::Transform* child : itemParent->Children())
            RenameByIndex(child->GetGameObject(), index++);
    }
    // Rows beyond the classes offered stay hidden; a shown row is filled by InitOther.
    for (const lf::Ref<lf::GameObject>& row : towerShowItems)
        if (row) row->SetActive(false);
    // Hidden until InitOther has counted the filled rows; otherwise the text of an earlier empty
    // opening would show while rows appear.
    if (txtNoneTower) txtNoneTower->GetGameObject().SetActive(false);
    StartCoroutine(InitOther(offered));
}

lf::Routine UIFarmTower::InitOther(FarmDataCenter::TowersByClass towers) {
    std::size_t filled = 0;
    for (const auto& [towerClass, ids] : towers) {
        // A class without towers uses up no row: classes with 2, 0 and 4 towers fill rows 0 and 1.
        if (ids.empty() || filled >= towerShowItems.size()) continue;
        lf::GameObject* row = towerShowItems[filled].Get();
        // Counted before the null check, so a row that is gone still uses up its place and the
        // next class moves on to the next row.
        ++filled;
        if (!row) continue;
        if (UIFarmTowerItem* item = row->GetComponent<UIFarmTowerItem>()) item->Init(ids, towerClass);
        RenameByIndex(*row, static_cast<int>(filled - 1));
        co_await lf::EndOfFrame{};
    }
    if (txtNoneTower) txtNoneTower->GetGameObject().SetActive(filled == 0);
}

void UIFarmTower::Hide() {
    // The closing animation may outlast the window, so its callback holds a reference it can test
    // instead of a bare this. With no animation the window is hidden at once.
    lf::Ref<lf::GameObject> self = &GetGameObject();
    lf::TweenHandle closing = Helper::UICloseAni(&GetTransform(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete([self] {
            if (self) self->SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
}

void UIFarmTower::Confirm() {
    // The farm takes the tower first, while the window is still open; closing and hiding follow.
    FarmDataCenter::ConfirmUseTower();
    UIBase::OnClose();
    Hide();
}

void UIFarmTower::Unload() {
    Helper::SoundCommonDown();
    FarmDataCenter::UnloadTower();
    UIBase::OnClose();
    Hide();
}

void UIFarmTower::OnClose() {
    UIBase::OnClose();
    Hide();
}

void UIFarmTower::OnBeforeDestroy() {
    lf::Ref<IMsgReceiver> self(this);
    QMsgDispatcher::UnRegisterGlobalMsg(self, MsgName::WhenDiamondChanged);
    QMsgDispatcher::UnRegisterGlobalMsg(self, MsgName::WhenGoldChanged);
    towerShowItem = {};
    towerShowItems.clear();
}
