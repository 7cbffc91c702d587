#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/ValueData.h"

// Text helpers of the configuration tables.
class StringTool {
  public:
    static bool IsEmpty(std::string_view text) { return text.empty(); }
    // One value per piece of the text split on `separator`; none for the empty text.
    static std::vector<ValueData> GetValuesByString(std::string_view text, char separator);
    // 123456 -> "123.46K", 2500000 -> "2.50M", 3e9 -> "3.00B"; below 100000 the plain number.
    static std::string GetCutNumber(float value);
    // "05" for 5; the plain number outside 1 to 9.
    static std::string RepairTenNumber(int value);
    static bool IsAllNumber(std::string_view text);
    static bool IsNumber(char c) { return c >= '0' && c <= '9'; }
    static bool IsNumberOfLetter(std::string_view text);
    static std::string PackageDoubleQuote(std::string_view text) { return "\"" + std::string(text) + "\""; }
    static std::string GetStringByValues(const std::vector<ValueData>&, char) { return ""; }
};
