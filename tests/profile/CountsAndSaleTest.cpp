/*
 * Covers the counts stored per enumeration value (props, resources, ad counters) and the special
 * sale cells. Some tests hand entries directly to a section reader to see how it treats bad input,
 * while others use the setters and compare the written text. Bad count entries raise the shared
 * loadError flag, but a bad price in a sale cell does not. Sale cells are addressed by position
 * from 0, in the order they were saved or appear in the file.
 */
#include <string>
#include <vector>

#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using CountsAndSaleTest = lf::test::ProfileTest;

// Builds an unsold sale cell. The award type is set to Prop so that the reload test can show it is
// not kept in the file.
OutletIfo Cell(const char* id, int value, ResourceType currency, int price, bool ad) {
    OutletIfo cell;
    cell.awardType = AwardType::Prop;
    cell.cellId = id;
    cell.value = value;
    cell.ResourceType = currency;
    cell.price = price;
    cell.isAdCell = ad;
    return cell;
}

TEST_F(CountsAndSaleTest, CountReadersSkipAndFlagBadEntries) {
    ProfileJson::Entries props;
    props["PropOne"].Set("Value", "0");
    props["PropFour"].Set("Value", "1");
    props["PropTwo"].Set("Value", "2");
    props["PropThree"].Set("Other", "x");
    SaveData::LoadPropCount(props);
    EXPECT_TRUE(SaveData::loadError);
    // The bad entries do not stop the reader: PropFour is logged, PropThree gets no count because
    // it has no "Value", and PropTwo between them still loads as 2.
    EXPECT_EQ(log.Count("无效资源数量 PropFour"), 1);
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropTwo), 2);
    EXPECT_FALSE(SaveData::PropDict->ContainsKey(PropType::PropThree));

    // Cleared here so that the last check of the test speaks for the counter reader alone.
    SaveData::loadError = false;
    ProfileJson::Entries counters;
    counters["2"].Set("Value", "1");  // a decimal number reads as its value
    counters["Chest"].Set("Value", "1");
    SaveData::LoadADRelatedCount(counters);
    EXPECT_EQ(SaveData::GetADRelatedCount(AdRelatedContent::ChestADCount), 1);
    EXPECT_EQ(log.Count("无效资源数量 Chest"), 1);
    EXPECT_TRUE(SaveData::loadError);
}

TEST_F(CountsAndSaleTest, SettersStoreAnyValueAndWriteItBack) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveResourceCount(ResourceType::Gold, 100, 5000, true);
    // The stored count is the 100 exactly as passed; the 5000 shows up neither here nor in the
    // written section.
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 100);
    // Setters apply no lower limit, so -1 is stored and written as it is.
    SaveData::SaveADRelatedCount(AdRelatedContent::MainADCount, -1);
    ProfileJson::Sections sections;
    SaveData::WriteADRelatedData(sections);
    SaveData::WriteResourceData(sections);
    EXPECT_EQ(ProfileJson::Serialize(sections),
              R"({"AdRelatedContent":{"MainADCount":{"Value":"-1"}},"Resource":{"Gold":{"Value":"100"}}})");
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), 0);
}

TEST_F(CountsAndSaleTest, SaleCellsWithOneSold) {
    ASSERT_EQ(SaveData::Load(), 0);
    std::vector<OutletIfo> goods = {
        Cell("I01", 1, ResourceType::Gold, 300, false),    Cell("I02", 2, ResourceType::Diamond, 20, false),
        Cell("TTW101", 3, ResourceType::Gold, 900, false), Cell("I03", 1, ResourceType::None, 0, true),
        Cell("Girl", 5, ResourceType::Diamond, 50, false), Cell("G01", 500, ResourceType::Gold, 100, false),
    };
    SaveData::SaveSpRandom(goods);
    // Marks the third cell, TTW101, as sold. The positions run from 0 to 5, so the 7 below matches
    // no cell and is only logged.
    SaveData::SaveSpBuy(2);
    log.Clear();
    SaveData::SaveSpBuy(7);
    EXPECT_EQ(log.Count("物品保存错误，请检查", lf::LogType::Error), 1);
    SaveData::Write();
    EXPECT_NE(Read().find(R"("SpSell_1":{"CellId":"I02","Value":"2","ResourceType":"Diamond","Price":"20",)"
                          R"("IsAdCell":"False","IsSelled":"False"})"),
              std::string::npos);

    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    auto cells = SaveData::GetAllSpSell();
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->Count(), 6);
    for (int i = 0; i < 6; ++i) {
        const OutletIfo* cell = cells->Find(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->cellId, goods[i].cellId);
        EXPECT_EQ(cell->value, goods[i].value);
        EXPECT_EQ(cell->ResourceType, goods[i].ResourceType);
        EXPECT_EQ(cell->price, goods[i].price);
        EXPECT_EQ(cell->isAdCell, goods[i].isAdCell);
        EXPECT_EQ(cell->isSelled, i == 2);
        // The written cell has no award type field, so the Prop set by the helper comes back as
        // None.
        EXPECT_EQ(cell->awardType, AwardType::None);
        EXPECT_EQ(cell->towerTalent, nullptr);
    }
    EXPECT_TRUE(SaveData::GetSpSellState(2));
    // A position without a cell reads as not sold.
    EXPECT_FALSE(SaveData::GetSpSellState(9));
}

TEST_F(CountsAndSaleTest, SaleReaderNumbersEntriesInFileOrder) {
    ProfileJson::Entries dict;
    dict["A"].Set("CellId", "I01");
    dict["A"].Set("IsSelled", "true");
    dict["B"].Set("CellId", "I02");
    dict["B"].Set("IsSelled", "True");
    dict["B"].Set("Price", "oops");
    SaveData::LoadSpSell(dict);
    auto cells = SaveData::GetAllSpSell();
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->Find(0)->cellId, "I01");
    // Only the exact text "True" counts as sold here; lower-case "true" reads as false.
    EXPECT_FALSE(cells->Find(0)->isSelled);
    EXPECT_TRUE(cells->Find(1)->isSelled);
    // An unreadable price becomes 0 and leaves loadError unset, unlike a bad count entry.
    EXPECT_EQ(cells->Find(1)->price, 0);
    EXPECT_FALSE(SaveData::loadError);
    EXPECT_FALSE(SaveData::GetAllSpSell() == std::nullopt);
}

}  // namespace
