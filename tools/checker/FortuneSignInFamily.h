#pragma once

#include <memory>

#include "features/SignInConfig.h"
#include "tools/checker/ContentFamily.h"

// The fortune wheel's and the sign-in calendar's content: the tuning asset's six wheel amounts, each
// above 0, and its SignInTotalDay at the calendar's five days; "SignInConfig" of "ABConfig/General" with
// one reward code and one amount above 0 for each of the five days, every code one the claim can grant,
// the fifth the diamond chest "C03" that the window's large last cell pictures.
class FortuneSignInFamily : public ContentFamily {
  public:
    const char* Name() const override { return "fortune wheel and sign-in"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;

  private:
    std::shared_ptr<const SignInConfig> signIn_;
};
