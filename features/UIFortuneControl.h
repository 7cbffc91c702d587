#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"

namespace lf {
class Button;
class Transform;
}  // namespace lf

// The fortune wheel's self-opening, on the main panel: from its start and every 60 seconds of real time
// after, it opens the wheel (3304) when RandomAdBetween minutes have passed since the last video spin and
// a spin is left today (with none left the wheel would only show its greyed button, every minute), and
// no menu guide runs (the guide's pointed button would be covered).
class UIFortuneControl : public lf::Component {
  public:
    static constexpr double kCheckSeconds = 60;

    lf::Ref<lf::Transform> transFortuneAD;
    lf::Ref<lf::Button> btnAD;
    lf::DateTime lastDateTime;

    // Whether the wheel opens itself now.
    static bool ShouldOpen();
    lf::Routine CheckADStart();
    // A random point (+-500 to 599, +-800 to 899) with independent signs; unused.
    static lf::Vector2 CreateAppearPos();

    // Puts the controller on the main panel's object (once).
    static void Attach(lf::GameObject& mainPanel);

  protected:
    void Start() override;
};
