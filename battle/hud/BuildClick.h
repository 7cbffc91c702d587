#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace lf {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace lf
class Material;

// One tower button of the build ring. It shows the tower's icon, description and build price; the price
// and the button turn grey while the battle's energy cannot pay it (checked at once and then every 0.25 s
// of game time, so not while the game is paused); a click builds the tower through the roster; a press
// held for more than 0.5 s of real time shows the tower's preview until the release (also while paused).
//
// Its parts are found by name when it wakes: "imgIconBG", "imgBigBG", "imgSmallBg", "imgDesBg",
// "imgTowerIcon" (the icon, also `img`), "txtDes", "txtCost", and the button on its own object. The ring
// names each button after its tower.
class BuildClick : public lf::Component, public lf::IPointerDownHandler, public lf::IPointerUpHandler {
  public:
    BuildClick() = default;
    BuildClick(const BuildClick& other) : lf::Component(other), gray(other.gray), red(other.red) {}

    // ---- Fields ----
    lf::Ref<lf::Image> imgIconBG;
    lf::Ref<lf::Image> imgTowerIcon;
    lf::Ref<lf::Image> imgBigBG;
    lf::Ref<lf::Image> imgSmallBg;
    lf::Ref<lf::Image> imgDesBg;
    lf::Ref<lf::Text> txtDes;
    lf::Ref<lf::Button> btnClick;
    lf::Ref<lf::Image> img;
    lf::Ref<lf::Text> txtCost;
    std::shared_ptr<const Material> grayMaterial;
    // The price colour when it can be paid, and when it cannot (the description too).
    lf::Color gray{118 / 255.0f, 79 / 255.0f, 0, 1};
    lf::Color red{94 / 255.0f, 94 / 255.0f, 94 / 255.0f, 1};
    float timeTotal = 0;
    bool countStart = false;
    int cost = 0;

    // Button `i` of the ring's tower list: icon, description, grey material; a click builds entry i.
    void Init(int i, std::shared_ptr<const lf::Sprite> towerSp, const std::string& strDes,
              std::shared_ptr<const Material> material);
    // The price text; the colour refresh starts at once and repeats every 0.25 s of game time.
    void SetCost(const std::string& text);
    void ChangeColor();
    // Whether the last refresh greyed the button.
    bool Greyed() const { return greyed_; }

    void OnPointerDown(lf::PointerEventData& e) override;
    void OnPointerUp(lf::PointerEventData& e) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    void FindParts();
    bool partsFound_ = false;
    int index_ = -1;
    bool greyed_ = false;
    bool listening_ = false;
};
