/*
 * Runs one build button along three paths. Init fills in the icon, text and grey material and
 * hooks the click, which passes the stored index to the tower roster. SetCost stores the price and
 * starts a repeating check of it against the stage's energy. Pointer down and up drive a flag that
 * Update reads to time a long press. Init and SetCost look up the parts first, so they work before
 * the button has woken.
 */
#include "battle/hud/BuildClick.h"

#include <limits>

#include "battle/hud/UIManager.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/Material.h"
#include "foundation/windows/Helper.h"
#include "towers/core/TowerManager.h"

namespace {

constexpr const char* kChangeColor = "ChangeColor";

// Gives null when the child is missing or lacks the component, so code that uses a part checks it
// first.
template <class T>
T* Part(lf::Transform& root, const char* name) {
    lf::Transform* t = root.Find(name);
    return t ? t->GetGameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void BuildClick::Awake() {
    FindParts();
}

void BuildClick::FindParts() {
    // A button made under a hidden ring wakes only when the ring shows: its first Init finds them.
    if (partsFound_) return;
    partsFound_ = true;
    lf::Transform& root = GetTransform();
    imgIconBG = Part<lf::Image>(root, "imgIconBG");
    imgTowerIcon = Part<lf::Image>(root, "imgIconBG/imgTowerIcon");
    // The icon may sit in its background or directly under the root; the nested path wins. The two
    // texts are found the same way.
    if (!imgTowerIcon) imgTowerIcon = Part<lf::Image>(root, "imgTowerIcon");
    imgBigBG = Part<lf::Image>(root, "imgBigBG");
    imgSmallBg = Part<lf::Image>(root, "imgSmallBg");
    imgDesBg = Part<lf::Image>(root, "imgDesBg");
    txtDes = Part<lf::Text>(root, "imgDesBg/txtDes");
    if (!txtDes) txtDes = Part<lf::Text>(root, "txtDes");
    txtCost = Part<lf::Text>(root, "imgSmallBg/txtCost");
    if (!txtCost) txtCost = Part<lf::Text>(root, "txtCost");
    btnClick = GetComponent<lf::Button>();
    img = imgTowerIcon;
}

void BuildClick::Init(int i, std::shared_ptr<const lf::Sprite> towerSp, const std::string& strDes,
                      std::shared_ptr<const Material> material) {
    FindParts();
    index_ = i;
    if (img) img->SetSprite(std::move(towerSp));
    if (txtDes) RVLocalization::SetText(txtDes.Get(), strDes);
    grayMaterial = std::move(material);
    // One click listener however often the ring is set up again; it ends with the button.
    if (btnClick && !listening_) {
        listening_ = true;
        // The lambda reads `index_` at the click, so a later Init with another index redirects
        // this same listener.
        btnClick->OnClick().AddListener(*this, [this] {
            Helper::SoundCommonDown();
            if (TowerManager* roster = TowerManager::Instance()) roster->WhenBuildClick(index_);
        });
    }
}

void BuildClick::SetCost(const std::string& text) {
    FindParts();
    if (txtCost) RVLocalization::SetText(txtCost.Get(), text);
    // A price that is not a whole number is never payable.
    cost = lf::Numbers::ParseInt(text).value_or(std::numeric_limits<int>::max());
    // Dropping the old timer keeps one refresh running however often the price is set.
    CancelInvoke(kChangeColor);
    ChangeColor();
    InvokeRepeating(kChangeColor, 0.25f, 0.25f, [this] { ChangeColor(); });
}

// A price of 100 with 99.5 energy is greyed; at 100 it is payable. No stage counts as not payable.
// The images go grey only with a grey material, while the text colours and `greyed_` change
// without one.
void BuildClick::ChangeColor() {
    StageManager* stage = StageManager::Instance();
    const bool payable = stage && stage->Energy() >= static_cast<float>(cost);
    greyed_ = !payable;
    const bool grey = !payable && grayMaterial && grayMaterial->IsGrey();
    for (lf::Image* image :
         {imgIconBG.Get(), imgTowerIcon.Get(), imgBigBG.Get(), imgSmallBg.Get(), imgDesBg.Get()})
        if (image) image->SetGrey(grey);
    if (txtDes) txtDes->SetColor(payable ? lf::Color::White() : red);
    if (txtCost) txtCost->SetColor(payable ? gray : red);
}

void BuildClick::OnDisable() {
    // Hiding ends the timer; the next SetCost starts it again.
    CancelInvoke(kChangeColor);
}

void BuildClick::OnPointerDown(lf::PointerEventData&) {
    countStart = true;
}

void BuildClick::OnPointerUp(lf::PointerEventData&) {
    countStart = false;
    timeTotal = 0;
    if (UIManager* ui = UIManager::Instance()) ui->CloseBattleCommonShow();
}

void BuildClick::Update() {
    if (!countStart) return;
    // The hold counts real time, so it works while the game is paused.
    timeTotal += lf::Time::UnscaledDeltaTime();
    if (timeTotal <= 0.5f) return;
    // Clearing the flag shows the preview once per press. With frames of 0.2 s the total runs 0.2,
    // 0.4, 0.6, and the third frame shows it.
    countStart = false;
    timeTotal = 0;
    lf::Vector2 at{GetTransform().Position().x, GetTransform().Position().y};
    if (std::optional<lf::Vector2> screen = lf::RectTransformUtility::ScreenCenterOf(GetGameObject()))
        if (lf::Camera* camera = lf::Camera::Main()) {
            const lf::Vector3 world = camera->ScreenToWorldPoint({screen->x, screen->y, 0});
            at = {world.x, world.y};
        }
    if (UIManager* ui = UIManager::Instance()) ui->BattleCommonShow(at, GetGameObject().Name());
}
