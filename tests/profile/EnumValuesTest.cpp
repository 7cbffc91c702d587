// Enumeration values read from the save file and from content go through the one table beside each
// enumeration: a value outside it is logged where it stood and gives the reader's default.
#include <functional>
#include <string>

#include "engine/json/JsonReader.h"
#include "foundation/records/Award.h"
#include "profile/ProfileText.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using EnumValuesTest = lf::test::ProfileTest;

TEST_F(EnumValuesTest, ProfileTextNamesAndNumbersFollowTheTable) {
    EXPECT_EQ(ProfileText::Enum(HeroClass::Girl), "Girl");
    EXPECT_EQ(ProfileText::Enum(static_cast<SectionMap>(3)), "3");  // valid, without a member
    EXPECT_EQ(ProfileText::ParseEnum<HeroClass>("Hero3"), HeroClass::Hero3);
    EXPECT_EQ(ProfileText::ParseEnum<HeroClass>("6"), HeroClass::End);
    EXPECT_EQ(ProfileText::ParseEnum<SectionMap>("5"), static_cast<SectionMap>(5));
    for (const char* refused : {"girl", "7", "-1", "", " Girl2"})
        EXPECT_FALSE(ProfileText::ParseEnum<HeroClass>(refused)) << refused;
    EXPECT_FALSE(ProfileText::ParseEnum<SectionMap>("6"));
    EXPECT_FALSE(ProfileText::ParseEnum<SectionMap>("0"));
}

// One out-of-range value per kind of place (an entry key, a field value, a field key), each in a file
// with a valid digest: the line names the section and the place, and the value read is the default.
TEST_F(EnumValuesTest, AValueOutsideItsTableInTheProfileIsLoggedAndGivesTheDefault) {
    struct Case {
        const char* name;
        std::string json;
        const char* logged;
        std::function<bool()> readsDefault;
    };
    const Case cases[] = {
        {"count entry key", R"({"Resource":{"7":{"Value":"5"},"2":{"Value":"35"}}})", "Resource/7: 7",
         [] {
             return SaveData::ResourceDict->Count() == 1 &&
                    SaveData::GetResourceCount(ResourceType::Diamond) == 35;
         }},
        {"field value", R"({"Process":{"OtherMsg":{"CurrHero":"9"}}})", "Process/OtherMsg/CurrHero: 9",
         [] { return SaveData::currHero == HeroClass::None; }},
        {"defeat chapter", R"({"Process":{"9":{"Defeat":"2"},"2":{"Defeat":"1"}}})", "Process/9: 9",
         [] {
             return SaveData::sectionProcessDict->Count() == 1 &&
                    SaveData::GetProcessInfo(static_cast<SectionMap>(2)) == 1;
         }},
        {"field key", R"({"Process":{"UnlockNode":{"12":"True","DoubleGold":"True"}}})",
         "Process/UnlockNode/12: 12", [] { return SaveData::unlockNodeDict->Count() == 1; }},
        {"task state", R"({"DailyTask":{"D01":{"DailyTaskState":"8","Value":"3"}}})",
         "DailyTask/D01/DailyTaskState: 8",
         [] { return SaveData::GetSingleDailyTask("D01")->taskStatus == DailyTaskState::None; }},
        {"pass key", R"({"BattlePass":{"6":{"CurrentLevel":"2"}}})", "BattlePass/6: 6",
         [] { return SaveData::GetCurrBPLevel(BattlePassType::none) == 2; }},
        {"sale currency", R"({"ShopSpSell":{"SpSell_0":{"CellId":"I01","ResourceType":"3"}}})",
         "ShopSpSell/SpSell_0/ResourceType: 3",
         [] { return SaveData::SpSellDict->Find("SpSell_0")->ResourceType == ResourceType::None; }},
        {"hero entry", R"({"Hero":{"7":{"Level":"3"},"Girl":{"Level":"2"}}})", "Hero/7: 7",
         [] {
             return SaveData::HeroLevelDict->Count() == 1 && SaveData::GetHeroLevel(HeroClass::Girl) == 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Put(Signed(c.json));
        log.Clear();
        SaveData::Load();
        EXPECT_EQ(log.Count(std::string("存档枚举值无效 ") + c.logged, lf::LogType::Warning), 1);
        EXPECT_TRUE(c.readsDefault());
    }
}

// The same table guards content: an award kind, alone and in a list, outside AwardType's values.
TEST_F(EnumValuesTest, AValueOutsideItsTableInAnAssetIsLoggedAndGivesTheDefault) {
    std::optional<lf::Json> json = lf::JsonReader::Parse(
        R"({"gift":{"awardType":15,"addValue":2,"rewardThingType":"I01"},"kinds":[1,99,2]})", "GlobalConfig");
    ASSERT_TRUE(json);
    lf::JsonReader reader(*json, "GlobalConfig");
    const Award gift = reader.Read<Award>("gift");
    EXPECT_EQ(gift.awardType, AwardType::None);
    EXPECT_FLOAT_EQ(gift.addValue, 2);
    EXPECT_EQ(log.Count("GlobalConfig: field 'gift.awardType' holds 15", lf::LogType::Error), 1);
    EXPECT_EQ(reader.List<AwardType>("kinds"),
              (std::vector<AwardType>{AwardType::Gold, AwardType::None, AwardType::Diamond}));
    EXPECT_EQ(log.Count("GlobalConfig: field 'kinds[1]' holds 99", lf::LogType::Error), 1);
}

}  // namespace
