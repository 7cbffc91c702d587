/*
 * Shows one of two button rings over a battle seat and hands the player's choice on to
 * TowerManager. Awake must have found the ring's parts before the list overload of Init runs,
 * since that one binds the ring buttons and fills the build row. Opening a ring turns the seat
 * into a screen point, which is used twice: in pixels to place the ring, and in reference units to
 * choose button offsets near the screen edges. While the upgrade ring is open, a repeating
 * ChangeColor compares the price kept in textS with the stage's energy. CloseOpeningWindow ends
 * that repeat and hides both rings.
 */
#include "battle/hud/UIOperation.h"

#include <cmath>
#include <limits>

#include "battle/hud/BuildClick.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/Material.h"
#include "foundation/windows/Helper.h"
#include "towers/core/TowerManager.h"

namespace {

// The key under which the colour refresh is started and cancelled; both sides must use the same
// one or the repeat would not stop.
constexpr const char* kChangeColor = "ChangeColor";

lf::Transform* PartTransform(lf::Transform& root, const char* path) {
    return root.Find(path);
}

// Null when the path or the component is missing, so a part may stay empty after Awake and its
// users test it first.
template <class T>
T* Part(lf::Transform& root, const char* path) {
    lf::Transform* t = root.Find(path);
    return t ? t->GetGameObject().GetComponent<T>() : nullptr;
}

void SetLocal(lf::Transform* t, lf::Vector2 at) {
    if (t) t->SetLocalPosition({at.x, at.y, 0});
}

}  // namespace

// Copies just the look: the material and the two colours. The part references, the tower list and
// bound_ start fresh, so a copy finds its own parts in Awake and binds its own buttons. A copied
// bound_ would leave the new buttons without listeners.
UIOperation::UIOperation(const UIOperation& other)
    : lf::Component(other), grayMaterial(other.grayMaterial), gray(other.gray), red(other.red) {}

// Paths are given in full from this component's own transform, so renaming or moving a child in
// the ring's layout means changing its string here.
void UIOperation::Awake() {
    lf::Transform& root = GetTransform();
    BuildOperation = PartTransform(root, "BuildOperation");
    btnFolder = PartTransform(root, "BuildOperation/btnFolder");
    towerFolder = PartTransform(root, "BuildOperation/btnFolder/towerFolder");
    TowerOperatoin = PartTransform(root, "TowerOperatoin");
    imaRange = Part<lf::Image>(root, "TowerOperatoin/imaRange");
    operationBtnFolder = PartTransform(root, "TowerOperatoin/operationBtnFolder");
    btnGrowUp = Part<lf::Button>(root, "TowerOperatoin/operationBtnFolder/btnGrowUp");
    btnSale = Part<lf::Button>(root, "TowerOperatoin/operationBtnFolder/btnSale");
    imgBigBg = Part<lf::Image>(root, "TowerOperatoin/operationBtnFolder/btnGrowUp/imgBigBg");
    imgSmallBg = Part<lf::Image>(root, "TowerOperatoin/operationBtnFolder/btnGrowUp/imgSmallBg");
    txtCost = Part<lf::Text>(root, "TowerOperatoin/operationBtnFolder/btnGrowUp/imgSmallBg/txtCost");
    txtSale = Part<lf::Text>(root, "TowerOperatoin/operationBtnFolder/btnSale/txtSale");
}

// Ends the repeat with the component. Enabling it again does not restart the refresh;
// OpenTowerOpeartion does.
void UIOperation::OnDisable() {
    CancelInvoke(kChangeColor);
}

// ---- Set-up ----

void UIOperation::Init(const std::vector<std::string>& userTowerList,
                       const std::vector<std::shared_ptr<const lf::Sprite>>& sprites,
                       const std::vector<std::string>& strDes) {
    // The button template, the list, the camera.
    if (!towerBtnPrefab)
        towerBtnPrefab = lf::AssetStore::LoadTemplate<lf::GameObject>("ABPrefab/UI/UIBattle", "BuildPrefab");
    if (!mainCam) mainCam = lf::Camera::Main();
    // The list and the two ring buttons (bound once; the bindings end with the buttons).
    towerIDList = userTowerList;
    // Init can run again with another tower list. A second listener on the same button would send
    // one click to the roster twice.
    if (!bound_) {
        bound_ = true;
        if (btnGrowUp) btnGrowUp->OnClick().AddListener(*this, [this] { OnGrowUpClick(); });
        if (btnSale) btnSale->OnClick().AddListener(*this, [] { OnSaleClick(); });
    }
    // One active button per tower.
    std::erase_if(towers, [](const lf::Ref<lf::GameObject>& go) { return !go; });
    // Counted after destroyed buttons are dropped, so towers.size() is the number of live ones.
    const int n = static_cast<int>(towerIDList.size());
    if (!towerBtnPrefab && static_cast<int>(towers.size()) < n)
        lf::Debug::LogError(
            "UIOperation.Init: the tower button \"ABPrefab/UI/UIBattle/BuildPrefab\" is missing");
    Helper::CacluteGameobject(static_cast<int>(towers.size()), n, towerBtnPrefab.Get(),
                              towerFolder ? towerFolder.Get() : &GetTransform(), towers);
    // Button i: named after its tower, bound to entry i, in a row centred on the ring.
    for (int i = 0; i < n && i < static_cast<int>(towers.size()); ++i) {
        // Entry i of towers must stay the button of entry i in towerIDList, because the price
        // updates pair them by index.
        lf::GameObject* button = towers[static_cast<size_t>(i)].Get();
        if (!button) continue;
        button->SetName(towerIDList[static_cast<size_t>(i)]);
        // Shorter icon or description lists are accepted: a button beyond their end gets no sprite
        // or an empty description.
        if (BuildClick* click = button->GetComponent<BuildClick>())
            click->Init(i, i < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(i)] : nullptr,
                        i < static_cast<int>(strDes.size()) ? strDes[static_cast<size_t>(i)] : std::string(),
                        grayMaterial);
        // Buttons stand 100 apart with the row's middle at 0. With n = 3 they sit at -100, 0 and
        // 100; with n = 4 at -150, -50, 50 and 150.
        button->GetTransform().SetLocalPosition({100.0f * i + 50 - 50.0f * n, 0, 0});
    }
}

// Called by the opening methods while isInit is false. The list overload does not set isInit, so
// the two overloads may run in either order.
void UIOperation::Init() {
    if (!mainCam) mainCam = lf::Camera::Main();
    pos = {lf::Vector2{-100, 0}, lf::Vector2{100, 0}, lf::Vector2{0, 100}, lf::Vector2{0, -100}};
    isInit = true;
}

// ---- Placement ----

UIOperation::ReferencePoint UIOperation::ToReference(lf::Vector2 screen) const {
    const float w = static_cast<float>(lf::Screen::Width());
    const float h = static_cast<float>(lf::Screen::Height());
    // A screen without a size would divide by zero below; the default point, (0, 0) with height
    // 1280, is returned instead.
    if (w <= 0 || h <= 0) return {};
    // One factor serves both axes, so proportions hold and just the height varies. On a 1080 by
    // 1920 screen k is 2/3, and the pixel (540, 480) becomes x 360, y 960, height 1280.
    const float k = ConstValue::BaseWidth / w;
    // The engine's screen y grows downwards; the ring's rules measure from the bottom.
    return {screen.x * k, (h - screen.y) * k, h * k};
}

// The cell's coordinates are taken directly as world coordinates. Without a camera the world x and
// y are returned unprojected.
lf::Vector2 UIOperation::SeatScreenPoint(lf::Vector3Int cell) const {
    lf::Camera* camera = mainCam ? mainCam.Get() : lf::Camera::Main();
    const lf::Vector3 world{static_cast<float>(cell.x), static_cast<float>(cell.y),
                            static_cast<float>(cell.z)};
    if (!camera) return {world.x, world.y};
    const lf::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// The ring keeps its former position when its parent is not a RectTransform or the point cannot be
// converted.
void UIOperation::PlaceAt(lf::Transform& ring, lf::Vector2 screen) const {
    auto* parent = dynamic_cast<lf::RectTransform*>(ring.Parent());
    lf::Vector2 local;
    if (parent &&
        lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, nullptr, local))
        ring.SetLocalPosition({local.x, local.y, 0});
}

// The row reaches 50 units to each side per button, so it needs num steps of 50 on both sides of
// the seat. With four buttons and x = 120, c is 2 and the row moves right by 100; with x = 650, r
// is 1 and it moves left by 150. If both sides are short, the right-hand result replaces the
// left-hand one.
lf::Vector2 UIOperation::ChangeBtnFolderPos(ReferencePoint point, int num) {
    lf::Vector2 row{0, 106};
    const int c = static_cast<int>(std::floor(point.x)) / 50;
    if (c < num) row.x = static_cast<float>(num - c) * 50;
    const int r = static_cast<int>(std::floor(ConstValue::BaseWidth - point.x)) / 50;
    if (r < num) row.x = -static_cast<float>(num - r) * 50;
    // Within 150 units of the top the row goes below the seat, to -94 instead of 106. At height
    // 1280 this starts at y = 1130.
    if (point.height - point.y - 100 <= 50) row.y = 106 - 200;
    return row;
}

// Upgrade sits above and sell below unless an edge is near; at most one of them moves to the side.
// At height 1280 and range 3, a seat at y = 1110 gives 1140, and 1140 + 150 passes the top, so
// upgrade moves. A seat at y = 200 gives 230, which is under 250, so sell moves.
std::pair<lf::Vector2, lf::Vector2> UIOperation::ChangeOperationPos(ReferencePoint point, float range) {
    lf::Vector2 up{0, 100};
    lf::Vector2 sale{0, -100};
    const float y = range * 10 + point.y;
    // The side is chosen by x so that the moved button stays on the screen: right near the left
    // edge, otherwise left. The sell button below mirrors this, going left just beyond x = 570.
    if (y + 150 >= point.height)
        up = point.x < 150 ? lf::Vector2{100, 0} : lf::Vector2{-100, 0};
    else if (y - 250 <= 0)
        sale = point.x > 570 ? lf::Vector2{-100, 0} : lf::Vector2{100, 0};
    return {up, sale};
}

// ---- The rings ----

void UIOperation::OpenBuildOpeartion(lf::Vector3Int tr, const std::vector<std::string>& texts) {
    // Open, with the tap's sound; the seat it belongs to.
    isOpening = true;
    Helper::SoundCommonDown();
    if (!isInit) Init();
    currTarget = tr;
    // The open flag and the seat are already recorded here, even if the ring's part was not found.
    if (!BuildOperation) return;
    BuildOperation->GetGameObject().SetActive(true);
    BuildOperation->SetAsLastSibling();
    // Over the seat.
    const lf::Vector2 screen = SeatScreenPoint(tr);
    PlaceAt(*BuildOperation, screen);
    // The row kept on the screen.
    SetLocal(btnFolder.Get(), ChangeBtnFolderPos(ToReference(screen), static_cast<int>(towerIDList.size())));
    // The prices, each greyed by the energy.
    for (size_t i = 0; i < towers.size() && i < towerIDList.size(); ++i)
        if (lf::GameObject* button = towers[i].Get())
            if (BuildClick* click = button->GetComponent<BuildClick>())
                click->SetCost(i < texts.size() ? texts[i] : std::string());
}

void UIOperation::OpenTowerOpeartion(lf::Vector3Int tr, const std::vector<std::string>& texts, float range) {
    // Open, with the tap's sound; the seat it belongs to.
    isOpening = true;
    Helper::SoundCommonDown();
    if (!isInit) Init();
    currTarget = tr;
    if (!TowerOperatoin) return;
    TowerOperatoin->GetGameObject().SetActive(true);
    TowerOperatoin->SetAsLastSibling();
    // The buttons kept on the screen, the ring over the seat.
    const lf::Vector2 screen = SeatScreenPoint(tr);
    // These offsets are local to the buttons' parent, which is itself raised by the range further
    // down.
    const auto [up, sale] = ChangeOperationPos(ToReference(screen), range);
    if (btnGrowUp) SetLocal(&btnGrowUp->GetTransform(), up);
    if (btnSale) SetLocal(&btnSale->GetTransform(), sale);
    PlaceAt(*TowerOperatoin, screen);
    // The buttons above the centre by the range; the range circle.
    SetLocal(operationBtnFolder.Get(), {0, range * 5});
    // Range 2 gives a circle 363.6 units across, with the buttons raised by 10.
    if (imaRange)
        if (auto* rect = dynamic_cast<lf::RectTransform*>(&imaRange->GetTransform()))
            rect->SetSizeDelta({range * 181.8f, range * 181.8f});
    // The colour refresh, at once and every 0.25 s of game time while the ring is open.
    textS = texts;
    // The ring may be opened over another seat without being closed first; cancelling keeps a
    // single repeat running. textS is set before this because ChangeColor reads its price from
    // there.
    CancelInvoke(kChangeColor);
    ChangeColor();
    InvokeRepeating(kChangeColor, 0.25f, 0.25f, [this] { ChangeColor(); });
    // The upgrade price and the sale price.
    if (txtCost) RVLocalization::SetText(txtCost.Get(), textS.size() > 0 ? textS[0] : std::string());
    if (txtSale) RVLocalization::SetText(txtSale.Get(), textS.size() > 1 ? textS[1] : std::string());
}

void UIOperation::ChangeColor() {
    // The price comes from textS, not from the label. The max-level case is recognised by
    // comparing with the localized text, so the caller must pass exactly that string.
    const std::string price = textS.empty() ? std::string() : textS[0];
    // Without a material that reports grey the backgrounds keep their colours, while the price
    // text still changes.
    const bool grey = grayMaterial && grayMaterial->IsGrey();
    // At the top level only the backgrounds grey; the colour stays.
    if (price == RVLocalization::GetText("UI_UITowerManagerText_MAX_LEVEL")) {
        upgradeGreyed_ = true;
        for (lf::Image* image : {imgBigBg.Get(), imgSmallBg.Get()})
            if (image) image->SetGrey(grey);
        return;
    }
    // A price equal to the energy can be paid; one that is not a number cannot.
    StageManager* stage = StageManager::Instance();
    // An empty or unreadable price becomes the largest int, far above any ordinary energy, so it
    // counts as too dear. A missing stage does too.
    const int cost = lf::Numbers::ParseInt(price).value_or(std::numeric_limits<int>::max());
    upgradeGreyed_ = !stage || stage->Energy() < static_cast<float>(cost);
    // The field names do not match their default colours: red holds a dark grey, used for a price
    // that cannot be paid, and gray a brown, used for one that can.
    if (txtCost) txtCost->SetColor(upgradeGreyed_ ? red : gray);
    for (lf::Image* image : {imgBigBg.Get(), imgSmallBg.Get()})
        if (image) image->SetGrey(upgradeGreyed_ && grey);
}

// Ignored while no ring is open. The type is not checked against the ring on show, so the caller
// must pass the matching one.
void UIOperation::RefreshBuildPrice(int type, const std::vector<std::string>& texts) {
    if (!isOpening) return;
    if (type == 1) {
        for (size_t i = 0; i < towers.size() && i < towerIDList.size(); ++i)
            if (lf::GameObject* button = towers[i].Get())
                if (BuildClick* click = button->GetComponent<BuildClick>())
                    click->SetCost(i < texts.size() ? texts[i] : std::string());
        return;
    }
    // The colour refresh keeps the texts it was opened with.
    if (txtCost) RVLocalization::SetText(txtCost.Get(), texts.size() > 0 ? texts[0] : std::string());
    if (txtSale) RVLocalization::SetText(txtSale.Get(), texts.size() > 1 ? texts[1] : std::string());
}

// Hides both rings without asking which is open, so it can also be called when neither is.
void UIOperation::CloseOpeningWindow() {
    if (TowerManager* roster = TowerManager::Instance()) roster->SetOpeningTower(false);
    if (BuildOperation) BuildOperation->GetGameObject().SetActive(false);
    if (TowerOperatoin) TowerOperatoin->GetGameObject().SetActive(false);
    // Hiding the ring's child object does not disable this component, so OnDisable would not stop
    // the repeat here.
    CancelInvoke(kChangeColor);
    isOpening = false;
}

// The click is passed on even while the price is greyed; greying changes the look and does not
// block the button. The ring is not closed here either.
void UIOperation::OnGrowUpClick() {
    Helper::SoundCommonDown();
    if (TowerManager* roster = TowerManager::Instance()) roster->WhenGrowUpClick();
}

// Uses no instance state, which is why it can be static and its listener captures nothing.
void UIOperation::OnSaleClick() {
    Helper::SoundCommonDown();
    if (TowerManager* roster = TowerManager::Instance()) roster->WhenSaleClick();
}
