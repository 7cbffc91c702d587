#pragma once

#include "battle/results/UICardProp.h"

// A card of the random-talent flip: the victory draw's turnable award card, whose tap goes to the flip
// window (UIRandomTalent::Instance): before the pick it asks to be picked, afterwards it shows its award's
// description.
class UICardMainProp : public UICardProp {
  public:
    void OnSelfClick();
    // Asks the window to pick this card.
    void AwardGetBefore();
    // Shows this card's award in the description window (3903) at the card's button.
    void AwardGetAfter();

  protected:
    void RegisterClickEvents() override;
};
