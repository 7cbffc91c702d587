/*
 * Wheel amounts and sign-in rewards are held to the sizes, amounts and reward codes the two
 * features need. The wheel's values come from the tuning asset in the shared index, while the
 * sign-in table is loaded into a member by Load, which must run before Check. The two halves are
 * independent: when one asset is missing, its tests are skipped and the other half is still
 * checked.
 */
#include "tools/checker/FortuneSignInFamily.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "features/UIFortune.h"
#include "features/UISingIn.h"
#include "foundation/config/GlobalConfig.h"
#include "monetisation/rewards/PrizeHelper.h"

namespace {

const std::string kTuning = "ABConfig/General/GlobalConfig";
const std::string kSignIn = std::string(SignInConfig::kBundle) + "/" + SignInConfig::kName;

// The kinds a sign-in claim grants: its own cases (hero pieces, a hero, a chest) and the currencies,
// props and talents of the common grant.
bool Grantable(AwardType type) {
    // A kind not listed here is refused, so a kind added to AwardType stays reported until it is
    // added to the list.
    switch (type) {
        case AwardType::Gold:
        case AwardType::Diamond:
        case AwardType::Prop:
        case AwardType::NewTalent:
        case AwardType::Chest:
        case AwardType::Hero:
        case AwardType::HeroPiece:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Only the sign-in table is loaded and claimed here; the tuning asset is read later through the
// index.
void FortuneSignInFamily::Load(ContentIndex& index, ContentProblems& problems) {
    signIn_ = lf::AssetStore::Load<SignInConfig>(SignInConfig::kBundle, SignInConfig::kName);
    index.ClaimAsset(SignInConfig::kBundle, std::string(SignInConfig::kName) + ".json");
    if (!signIn_) problems.Add(kSignIn, "", "the sign-in rewards are missing or unreadable");
}

void FortuneSignInFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    // A missing tuning asset skips the wheel and day-count tests without a problem from this
    // family.
    if (const GlobalConfig* g = index.global.get()) {
        if (g->ADFortuneCount.size() != 6)
            problems.Add(kTuning, "ADFortuneCount", "does not hold the wheel's six prize amounts");
        // Runs over the actual length, so the amounts are tested even when there are not six of
        // them.
        for (std::size_t i = 0; i < g->ADFortuneCount.size(); ++i)
            if (g->ADFortuneCount[i] <= 0)
                problems.Add(kTuning, content::Index("ADFortuneCount", i), "is not above 0");
        // The calendar's length is a constant in code, so the tuning value has to follow it.
        if (g->SignInTotalDay != UISingIn::kDays)
            problems.Add(kTuning, "SignInTotalDay",
                         "is not the calendar's " + std::to_string(UISingIn::kDays) +
                             " days (the sign-in closes after the fifth claim)");
    }
    if (!signIn_) return;
    const std::size_t days = UISingIn::kDays;
    if (signIn_->awardKeyList.size() != days)
        problems.Add(kSignIn, "awardKeyList", "does not hold one code for each of the 5 days");
    if (signIn_->awardValueList.size() != days)
        problems.Add(kSignIn, "awardValueList", "does not hold one amount for each of the 5 days");
    // Codes and amounts are walked separately, each over its own length, so a list that is too
    // short or too long still has its entries tested.
    for (std::size_t i = 0; i < signIn_->awardKeyList.size(); ++i) {
        const std::string& code = signIn_->awardKeyList[i];
        if (!Grantable(PrizeHelper::CheckGoodsType(code)))
            problems.Add(kSignIn, content::Index("awardKeyList", i),
                         "\"" + code + "\" is no code a claim grants");
    }
    for (std::size_t i = 0; i < signIn_->awardValueList.size(); ++i)
        if (signIn_->awardValueList[i] <= 0)
            problems.Add(kSignIn, content::Index("awardValueList", i), "is not above 0");
    // The length is compared first, so the last index, 4 for five days, exists when it is read. A
    // list of another length has already been reported.
    if (signIn_->awardKeyList.size() == days && signIn_->awardKeyList[days - 1] != "C03")
        problems.Add(kSignIn, content::Index("awardKeyList", days - 1),
                     "is not the diamond chest \"C03\" that the last day's cell shows");
}
