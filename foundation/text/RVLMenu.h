#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace lf {
class Image;
class Text;
}  // namespace lf

// The start screen's language-dependent labels and its rotating line of tips. The tips text is a
// built-in resource named by the language code ("CNS" or "EN"): the English loading label, the English
// start label, then the tips, separated by "|". The scene sets the element references.
class RVLMenu : public lf::Component {
  public:
    lf::Ref<lf::Image> imaTitle;
    lf::Ref<lf::Text> txtLoading;
    lf::Ref<lf::Text> txtStart;
    lf::Ref<lf::Text> txtTarget;
    // Seconds of game time between tips.
    float interval = 5;
    // Index of the first tip in result.
    int tipsBeginLine = 2;
    // Index of the tip shown last; -1 before the first.
    int lastIndex = -1;
    std::vector<std::string> result;
    std::string streamPath;
    int tipsCount = 8;
    std::string resourPath;

    // Loads the tips text of the language, applies the English title and labels when the code is "EN",
    // and starts showing tips.
    void Init(lf::SystemLanguage language);
    // For "EN": the title becomes "Title_EN" of the built-in atlas "CommicAtlas/ResourceAtlas" at its
    // native size; other codes keep the scene's picture.
    void ChangeLanguateImage(std::string_view code);
    // For "EN": the loading and start labels take result[0] and result[1]; other codes keep the scene's.
    void ChangeLanguateText(std::string_view code);
    // Shows a tip drawn from tipsBeginLine to the end of result, never the one shown last. With a single
    // tip it shows that one; with none it shows nothing.
    void SetTextTips();
    // How many tips result holds.
    int TipCount() const;

  private:
    lf::Routine ShowTips();
};
