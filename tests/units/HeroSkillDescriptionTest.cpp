// The hero skills' descriptions: which values each skill writes as a percentage and which keep the "\n"
// of their text as it stands, in both text tables; and the energy loan's two battle descriptions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/text/RVLocalization.h"
#include "tests/units/UnitsFixture.h"
#include "units/hero_skills/HeroSkill4001.h"
#include "units/hero_skills/HeroSkillBehaviour.h"
#include "units/hero_skills/HeroSkillKinds.h"

namespace lf::test {
namespace {

// Each language's text puts the three values between its own separators and ends in a written "\n".
struct Language {
    SystemLanguage language;
    const char* code;
    const char* between;
    const char* end;
};
constexpr Language kLanguages[] = {{SystemLanguage::English, "EN", " | ", "."},
                                   {SystemLanguage::ChineseSimplified, "CNS", "、", "。"}};

class HeroSkillDescriptionTest : public UnitsFixture {
  protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        heroObject = GameObject::Create("Hero");
        for (const Language& l : kLanguages) {
            const std::string text = std::string("{0}") + l.between + "{1}" + l.between + "{2}\\n" + l.end;
            nlohmann::json texts = nlohmann::json::array();
            for (const char* key : {"HS_MAIN", "HS_READY", "HS_COOLING"}) {
                const std::string k = key;
                texts.push_back(k == "HS_MAIN"    ? text
                                : k == "HS_READY" ? "lend {0}"
                                                  : "repay {1} after {2} s");
            }
            WriteAsset(std::string("ABLanguage/Common/") + l.code, l.code,
                       {{"$type", "RVLocalizationAsset"}, {"contentArray", texts}});
        }
        WriteAsset(
            "ABLanguage/Common/KEY", "KEY",
            {{"$type", "RVLocalizationAsset"}, {"contentArray", {"HS_MAIN", "HS_READY", "HS_COOLING"}}});
    }
    // The live skill of `id` on the hero's object, at level 2, over an asset with these values.
    HeroSkillBehaviour* Skill(const std::string& id, std::vector<float> value1) {
        auto asset = std::make_shared<HeroSkill>();
        asset->Id = id;
        asset->MainDescr = "HS_MAIN";
        asset->BattleDescr1 = "HS_READY";
        asset->BattleDescr2 = "HS_COOLING";
        asset->CoolDownList = {12, 10};
        asset->value1List = std::move(value1);
        asset->value2List = {2, 0.3f};
        asset->value3List = {3, 0.05f};
        HeroSkillBehaviour* skill = HeroSkillKinds::Make(id, *heroObject);
        skill->SetAsset(asset);
        skill->sklLv = 2;
        return skill;
    }

    GameObject* heroObject = nullptr;
};

TEST_F(HeroSkillDescriptionTest, EachSkillWritesItsValuesAndItsLineBreaksAsItsRowSays) {
    struct Row {
        const char* id;
        std::vector<float> value1;  // level 1, level 2
        const char* arg0;
        const char* arg1;
        const char* arg2;
        bool lineBreak;  // "\n" becomes a line break; otherwise it stays as two characters
    } rows[] = {
        {"HS1001", {1, 0.15f}, "0.15", "0.3", "0.05", false},
        {"HS1003", {1, 0.15f}, "15%", "0.3", "0.05", false},
        {"HS1004", {1, 0.15f}, "0.15", "0.3", "5%", false},
        {"HS2001", {1, 0.15f}, "0.15", "0.3", "0.05", false},
        {"HS2004", {1, 0.15f}, "15%", "0.3", "0.05", true},
        {"HS3001", {1, 0.15f}, "15%", "0.3", "0.05", true},
        // The loan is value1 + value1 x step x value2 (step 0 before any repayment), its cool-down 10 s.
        {"HS4001", {100, 150}, "150", "150", "10", false},
        {"HS4002", {1, 0.15f}, "15%", "30%", "0.05", true},
        {"HS4004", {1, 0.15f}, "0.15", "30%", "0.05", true},
        {"HS5003", {1, 0.035f}, "3.5%", "0.3", "0.05", true},
        // A skill with no row of its own: the default number form and line breaks.
        {"HS3003", {1, 0.15f}, "0.15", "0.3", "0.05", true},
    };
    for (const Language& l : kLanguages) {
        RVLocalization::ManualSetLanguage(l.language);
        for (const Row& row : rows) {
            HeroSkillBehaviour* skill = Skill(row.id, row.value1);
            const std::string expected = std::string(row.arg0) + l.between + row.arg1 + l.between + row.arg2 +
                                         (row.lineBreak ? "\n" : "\\n") + l.end;
            EXPECT_EQ(skill->GetMainDescr(2), expected) << row.id << " in " << l.code;
            if (std::string(row.id) != "HS4001") {
                EXPECT_EQ(skill->GetBattleDescr(2), expected) << row.id << " in " << l.code;
            }
        }
    }
}

TEST_F(HeroSkillDescriptionTest, TheEnergyLoanDescribesTheLoanWhileReadyAndTheRepaymentWhileCooling) {
    RVLocalization::ManualSetLanguage(SystemLanguage::English);
    auto* loan = dynamic_cast<HeroSkill4001*>(Skill("HS4001", {100, 150}));
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->GetBattleDescr(2), "lend 150");
    loan->isCoolDown = false;
    EXPECT_EQ(loan->GetBattleDescr(2), "repay 150 after 10 s");
    loan->phaseIndex = 1;  // after one repayment: 150 + 150 x 1 x 0.3
    EXPECT_EQ(loan->GetBattleDescr(2), "repay 195 after 10 s");
    loan->isCoolDown = true;
    EXPECT_EQ(loan->GetBattleDescr(2), "lend 195");
}

}  // namespace
}  // namespace lf::test
