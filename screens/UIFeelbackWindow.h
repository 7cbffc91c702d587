#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace lf

// The rating request (3910 FeelbackWindow): one to five stars. Accepting marks the player rated for
// ever, and with more than 3 stars sends the player to the store page (the native call "ToAppStore");
// closing without rating uses up the progress trigger and asks again 3 days later at the earliest. Its
// parts are found below "aniTrans" when it is created: "txtDescr", "txtTitle", "btnStar1" to "btnStar5",
// "btnAccept" with "btnAccept/txtAccept", "btnClose".
class UIFeelbackWindow : public UIBase {
  public:
    lf::Ref<lf::Text> txtDescr, txtTitle, txtAccept;
    std::array<lf::Ref<lf::Button>, 5> btnStars;
    lf::Ref<lf::Button> btnAccept, btnClose;
    lf::Ref<lf::Transform> aniTrans;
    std::shared_ptr<const lf::Sprite> spStarEmpty, spStarFull;
    int starSeletct = 0;

    void OnCreate() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    // Star n (1 to 5): stars 1 to n full, the others empty.
    void Star(int n);
    void BtnAcceptClick();
    void BtnCloseClick();
    void OnClose() override;

  private:
    void FindParts();
    bool bound_ = false;
};
