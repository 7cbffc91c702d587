/*
 * Splits cell text into values, formats numbers for display and tests for ASCII digits and
 * letters, with no state kept between calls.
 */
#include "foundation/config/StringTool.h"

#include <cstdio>

#include "engine/text/Numbers.h"

std::vector<ValueData> StringTool::GetValuesByString(std::string_view text, char separator) {
    std::vector<ValueData> out;
    if (text.empty()) return out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        // Empty pieces are kept: "a||b" split on '|' gives "a", "" and "b", and a trailing
        // separator adds a last empty value. With no separator left, npos as the length takes the
        // rest.
        out.emplace_back(std::string(text.substr(start, at == std::string_view::npos ? at : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

std::string StringTool::GetCutNumber(float value) {
    double v = value;
    const char* suffix = nullptr;
    double unit = 1;
    if (v >= 1e5 && v < 1e6) {
        unit = 1e3;
        suffix = "K";
    } else if (v >= 1e6 && v < 1e9) {
        unit = 1e6;
        suffix = "M";
    } else if (v >= 1e9) {
        unit = 1e9;
        suffix = "B";
    }
    // Values below 100000 get here without a suffix, and so do all negative ones: -2500000 stays
    // "-2500000".
    if (!suffix) {
        char plain[64];
        std::snprintf(plain, sizeof plain, "%.9g", v);
        return plain;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f%s", v / unit, suffix);
    return text;
}

std::string StringTool::RepairTenNumber(int value) {
    if (value >= 1 && value <= 9) return "0" + std::to_string(value);
    return std::to_string(value);
}

bool StringTool::IsAllNumber(std::string_view text) {
    // Without this check the loop would accept the empty text. A sign or a decimal point fails
    // too, so "-5" is not all number.
    if (text.empty()) return false;
    for (char c : text)
        if (!IsNumber(c)) return false;
    return true;
}

bool StringTool::IsNumberOfLetter(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsNumber(c) && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}
