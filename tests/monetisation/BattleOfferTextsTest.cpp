// The revive offer's and the battle diamond window's texts, written in both languages of the game's
// text tables.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "foundation/text/RVLocalization.h"
#include "tests/support/EngineTest.h"

namespace lf::test {
namespace {

class BattleOfferTextsTest : public EngineTest {};

// The offer's and the diamond window's texts exist in both languages.
TEST_F(BattleOfferTextsTest, TheWindowsTextsAreWrittenInBothLanguages) {
    for (SystemLanguage language : {SystemLanguage::ChineseSimplified, SystemLanguage::English}) {
        RVLocalization::ManualSetLanguage(language);
        for (const char* key : {"UIRevive_FullHPRevive", "UIRevive_AD_btn", "UIRevive_Or", "UIRevive_Abandon",
                                "UIBuyDiaInGame_BuyDia", "UI_ConstText_NETERROR"}) {
            const std::string text = RVLocalization::GetText(key);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_NE(text.rfind("[N]", 0), 0u) << key << ": " << text;
        }
    }
}

}  // namespace
}  // namespace lf::test
