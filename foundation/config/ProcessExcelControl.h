#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/config/ProcessExcelType.h"

// Converters from a configuration cell's text to typed values and "|"-separated lists, and the column
// type keys. A cell that cannot be read logs its tip and gives the type's default.
class ProcessExcelControl {
  public:
    // Type keys in lookup order.
    static const std::vector<std::pair<std::string, ProcessExcelType>> ProcessControlDictionary;
    static constexpr const char* ProcessVector2Tip = "asVector2() Wrong return Vector2.zero";
    static constexpr const char* ProcessVector3Tip = "asVector3() Wrong return Vector3.zero";
    static constexpr const char* ProcessColorTip = "asColor() Wrong return Color.white";
    static constexpr const char* ProcessSItemTip = "asSitem() Wrong return new SItem()";

    static int asInt(std::string_view cell);
    static float asFloat(std::string_view cell);
    static double asDouble(std::string_view cell);
    static bool asBool(std::string_view cell);
    // The text with every backslash-n pair made a line break.
    static std::string asString(std::string_view cell);
    static lf::Vector2 asVector2(std::string_view cell);
    static lf::Vector3 asVector3(std::string_view cell);
    static lf::Color asColor(std::string_view cell);

    static std::vector<int> asIntList(std::string_view cell);
    static std::vector<float> asFloatList(std::string_view cell);
    static std::vector<bool> asBoolList(std::string_view cell);
    static std::vector<double> asDoubleList(std::string_view cell);
    static std::vector<std::string> asStringList(std::string_view cell);
    static std::vector<lf::Vector3> asVector3List(std::string_view cell);
    static std::vector<lf::Vector2> asVector2List(std::string_view cell);
    static std::vector<lf::Color> asColorList(std::string_view cell);

    static ProcessExcelType getProcessTypeByKey(std::string_view key);
    static std::string getProcessTypeKey(ProcessExcelType type);

  private:
    // The numbers inside the first parentheses ("(1,2,3)" -> 1, 2, 3); empty when there are none.
    static std::vector<float> Parenthesised(std::string_view text, bool& found);
    static bool ParseHtmlColor(std::string_view text, lf::Color& out);
};
