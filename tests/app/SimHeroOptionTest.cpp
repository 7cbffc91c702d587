/*
 * Runs argument lists through SimOptions::Parse and checks which hero comes out: a name must match
 * exactly, case included, and Girl is the answer when the option is absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/SimOptions.h"

namespace {

struct HeroOptionCase {
    std::vector<std::string> args;
    bool ok;
    // Compared only for accepted rows; a refused row carries Girl merely to fill the field.
    HeroClass hero;
};

TEST(SimHeroOptionTest, TheHeroIsChosenByItsNameAndTheGirlServesByDefault) {
    const HeroOptionCase cases[] = {
        {{"--stage", "1-1"}, true, HeroClass::Girl},
        {{"--stage", "1-1", "--hero", "Hero3"}, true, HeroClass::Hero3},
        {{"--all", "--hero", "Hero5", "--hero-level", "20"}, true, HeroClass::Hero5},
        {{"--stage", "1-1", "--hero", "hero3"}, false, HeroClass::Girl},
        {{"--stage", "1-1", "--hero", "Hero6"}, false, HeroClass::Girl},
        {{"--stage", "1-1", "--hero"}, false, HeroClass::Girl},
    };
    for (const HeroOptionCase& c : cases) {
        std::string error;
        const auto options = SimOptions::Parse(c.args, error);
        SCOPED_TRACE(c.args.back());
        ASSERT_EQ(options.has_value(), c.ok) << error;
        if (options) {
            EXPECT_EQ(options->hero, c.hero);
        } else {
            // The refusal has to name the option at fault, so an error about something else does
            // not pass.
            EXPECT_NE(error.find("--hero"), std::string::npos) << error;
        }
    }
}

}  // namespace
