/*
 * Checks how text cells of a configuration table are turned into vectors, colours, lists and type
 * keys, and how the registry of loaded tables is emptied. The conversions are static calls that
 * fall back to a default and log a tip when a cell can't be read, so the tests compare both the
 * value and the number of log lines. The registry is a single shared object, filled by hand before
 * Init clears it.
 */
#include "foundation/config/ProcessExcelControl.h"

#include <string>

#include "foundation/config/ConfigInfoManager.h"
#include "foundation/config/StringTool.h"
#include "tests/support/EngineTest.h"

namespace {

class ProcessExcelControlTest : public lf::test::EngineTest {};

TEST_F(ProcessExcelControlTest, VectorAndColourCellsOrTheirTips) {
    // One row serves both readings of a cell. A cell starting with # is a colour but no vector, so
    // its tip may be null although the vector reading fails.
    struct Case {
        const char* cell;
        lf::Vector3 v3;
        lf::Color color;
        const char* tip;  // of the colour reading; the vector tip when the vector fails
    } cases[] = {
        {"(1.5,2,0)", {1.5f, 2, 0}, {1.5f, 2, 0, 1}, nullptr},
        {"(0.5,0.25,1,0.5)", {0.5f, 0.25f, 1}, {0.5f, 0.25f, 1, 0.5f}, nullptr},
        {"pos(3,4,5)tail", {3, 4, 5}, {3, 4, 5, 1}, nullptr},
        {"(1,2)", {}, lf::Color::White(), ProcessExcelControl::ProcessColorTip},
        {"1,2,3", {}, lf::Color::White(), ProcessExcelControl::ProcessColorTip},
        {"", {}, lf::Color::White(), ProcessExcelControl::ProcessColorTip},
        {"#FF0000", {}, {1, 0, 0, 1}, nullptr},
        {"#00FF0080", {}, {0, 1, 0, 128.0f / 255}, nullptr},
        {"#GG0000", {}, lf::Color::White(), ProcessExcelControl::ProcessColorTip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        log.Clear();
        // For "#FF0000" tip is null but the first character is #, so a vector tip is expected; for
        // "(1,2)" the colour tip is set, so both readings must fail. The empty cell is fine to
        // index, as its first character is the terminating zero.
        bool vectorOk = c.cell[0] != '#' && c.tip == nullptr;
        EXPECT_EQ(ProcessExcelControl::asVector3(c.cell), c.v3);
        // Counted before the colour is read, so that only the vector reading can have logged it.
        EXPECT_EQ(log.Count(ProcessExcelControl::ProcessVector3Tip), vectorOk ? 0 : 1);
        lf::Color color = ProcessExcelControl::asColor(c.cell);
        EXPECT_NEAR(color.r, c.color.r, 1e-4f);
        EXPECT_NEAR(color.g, c.color.g, 1e-4f);
        EXPECT_NEAR(color.b, c.color.b, 1e-4f);
        EXPECT_NEAR(color.a, c.color.a, 1e-4f);
        EXPECT_EQ(log.Count(ProcessExcelControl::ProcessColorTip), c.tip ? 1 : 0);
    }
    EXPECT_EQ(ProcessExcelControl::asVector2("(1,2)"), (lf::Vector2{1, 2}));
}

TEST_F(ProcessExcelControlTest, ListsTypeKeysAndNumbers) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The unreadable x becomes 0
    // with one warning and keeps its place in the list.
    EXPECT_EQ(ProcessExcelControl::asIntList("1|2.5|3.5|x"), (std::vector<int>{1, 2, 4, 0}));
    EXPECT_EQ(log.Count("ValueData asInt() Warning"), 1);
    EXPECT_TRUE(ProcessExcelControl::asIntList("").empty());
    EXPECT_EQ(ProcessExcelControl::asBoolList("TRUE|0|1|false"),
              (std::vector<bool>{true, false, true, false}));
    // The cell holds a backslash followed by the letter n, two characters that become one line
    // break.
    EXPECT_EQ(ProcessExcelControl::asStringList("a\\nb|c"), (std::vector<std::string>{"a\nb", "c"}));
    EXPECT_EQ(ProcessExcelControl::getProcessTypeByKey("List<int>"), ProcessExcelType::List);
    EXPECT_EQ(ProcessExcelControl::getProcessTypeByKey("Vector3"), ProcessExcelType::Vector3);
    // A key without a type of its own gives Known.
    EXPECT_EQ(ProcessExcelControl::getProcessTypeByKey("long"), ProcessExcelType::Known);
    EXPECT_EQ(ProcessExcelControl::getProcessTypeKey(ProcessExcelType::Bool), "bool");
    // 123456 / 1000 is 123.456, rounded to two decimals; 99999 is still written out in full.
    EXPECT_EQ(StringTool::GetCutNumber(123456), "123.46K");
    EXPECT_EQ(StringTool::GetCutNumber(99999), "99999");
    EXPECT_EQ(StringTool::RepairTenNumber(7), "07");
    EXPECT_EQ(StringTool::RepairTenNumber(10), "10");
}

TEST_F(ProcessExcelControlTest, ConfigInfoManagerInitEmptiesTheRegistry) {
    struct Table : IInfoData {
        const std::type_info& getContenType() const override { return typeid(Table); }
        void transformTemplete(std::vector<std::shared_ptr<ITempleteData>>&) override {}
        void refreshData() override {}
    };
    // GetData finds a table by its type, so the entry must be stored under the name that typeid
    // gives for that type.
    ConfigInfoManager::getInstance().mConfigInfoDataDict[typeid(Table).name()] = std::make_shared<Table>();
    EXPECT_NE(ConfigInfoManager::GetData<Table>(), nullptr);
    EXPECT_TRUE(ConfigInfoManager::Init());
    EXPECT_TRUE(ConfigInfoManager::getInstance().mConfigInfoDataDict.empty());
    EXPECT_EQ(ConfigInfoManager::GetData<Table>(), nullptr);
    // The log was not cleared in between, so a count of 1 also shows that the successful lookup
    // before Init logged nothing.
    EXPECT_EQ(log.Count("Not Found :"), 1);
    EXPECT_TRUE(ConfigInfoManager::getInstance().isImportantSystem());
    EXPECT_EQ(ConfigInfoManager::getInstance().getTypeName(), "Config");
}

}  // namespace
