#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "foundation/records/ResourceType.h"
#include "foundation/windows/TipsEnum.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Image;
class Text;
}  // namespace lf

// The lack-of-currency tip (CommonTips): what is missing and where to get it, with a button that closes
// every stacked window and leads to the shop's diamond offers. Its parts are found by name when the
// window is created: "transBg", and below it "btnExit", "btnGet", "btnGet/txtGet", "txtTitle",
// "txtContent", "txtGetPath", "imgTitle", "imgResourceSmall", "imgResourceBig".
class UICommonTips : public UIBase {
  public:
    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Button> btnGet;
    lf::Ref<lf::Text> txtGet;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtContent;
    lf::Ref<lf::Text> txtGetPath;
    lf::Ref<lf::Image> imgTitle;
    lf::Ref<lf::Image> imgResourceSmall;
    lf::Ref<lf::Image> imgResourceBig;
    // The place that asked.
    std::string comeFrom;
    ResourceType resType = ResourceType::Gold;

    // args: [TipsEnum, place text].
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnCreate() override;
    void RegisterClickEvents() override;
    void OnClose() override;
    // The get button.
    void OnGetClick();

  private:
    void FindParts();
};
