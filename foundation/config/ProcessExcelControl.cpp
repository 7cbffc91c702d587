/*
 * Converts the text of table cells into typed values and maps type names to ProcessExcelType.
 * Single numbers and flags go through ValueData; vectors and bracketed colours first pass through
 * Parenthesised, which cuts out the numbers. The list converters split a cell at "|" and run the
 * matching single-cell converter on each piece, so a change to one of those also changes its list
 * form. Vectors and colours that cannot be read give a warning and a default value, so one bad
 * cell does not stop the caller.
 */
#include "foundation/config/ProcessExcelControl.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/Log.h"
#include "foundation/config/StringTool.h"
#include "foundation/config/ValueData.h"

using namespace lf;

// The order of the entries is part of the behaviour, because getProcessTypeByKey takes the first
// entry whose text occurs anywhere in the key. "List" has to stand before the element types:
// "List<int>" contains both "List" and "int" and must resolve to List.
const std::vector<std::pair<std::string, ProcessExcelType>> ProcessExcelControl::ProcessControlDictionary = {
    {"Null", ProcessExcelType::Known},      {"List", ProcessExcelType::List},
    {"int", ProcessExcelType::Int},         {"float", ProcessExcelType::Float},
    {"double", ProcessExcelType::Double},   {"string", ProcessExcelType::String},
    {"bool", ProcessExcelType::Bool},       {"Vector3", ProcessExcelType::Vector3},
    {"Vector2", ProcessExcelType::Vector2}, {"Color", ProcessExcelType::Color},
    {"SItem", ProcessExcelType::SItem},
};

namespace {

// Empty pieces are kept: "1||2" gives "1", "" and "2", and an empty text gives one empty piece.
// Positions therefore stay aligned with the cell.
std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

template <class T, class F>
std::vector<T> ListOf(std::string_view cell, F&& convert) {
    std::vector<T> out;
    // Without this exit Split would hand back one empty piece, and an empty cell would become a
    // list of one converted element.
    if (cell.empty()) return out;
    // The "|" separator leaves commas free for use inside an element, so "(1,2)|(3,4)" becomes two
    // vectors.
    for (const std::string& piece : Split(cell, '|'))
        out.push_back(convert(piece));
    return out;
}

}  // namespace

int ProcessExcelControl::asInt(std::string_view cell) {
    return ValueData(std::string(cell)).asInt();
}
float ProcessExcelControl::asFloat(std::string_view cell) {
    return ValueData(std::string(cell)).asFloat();
}
double ProcessExcelControl::asDouble(std::string_view cell) {
    return ValueData(std::string(cell)).asDouble();
}
bool ProcessExcelControl::asBool(std::string_view cell) {
    return ValueData(std::string(cell)).asBool();
}

std::string ProcessExcelControl::asString(std::string_view cell) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
        // A backslash followed by n, two characters in the cell, becomes one line break, and the
        // extra ++i skips the n. Other backslashes are copied unchanged, including one at the very
        // end, where the length test prevents a read past the cell.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += cell[i];
        }
    }
    return out;
}

std::vector<float> ProcessExcelControl::Parenthesised(std::string_view text, bool& found) {
    // The second piece of the text split at every "(" and ")".
    size_t cut = text.find_first_of("()");
    found = cut != std::string_view::npos;
    if (!found) return {};
    // For "(1,2,3)" the cut is at 0, the rest is "1,2,3)" and the piece ends before the closing
    // bracket. Text ahead of the first bracket is ignored, and with no second bracket the piece
    // runs to the end of the text.
    std::string_view rest = text.substr(cut + 1);
    std::string_view piece = rest.substr(0, rest.find_first_of("()"));
    std::vector<float> numbers;
    for (const std::string& part : Split(piece, ','))
        numbers.push_back(ValueData(part).asFloat());
    return numbers;
}

Vector2 ProcessExcelControl::asVector2(std::string_view cell) {
    bool found = false;
    std::vector<float> n = cell.empty() ? std::vector<float>{} : Parenthesised(cell, found);
    // An empty cell, one without brackets and one with too few numbers all end here, since each
    // leaves fewer than two numbers. Surplus numbers are ignored: "(1,2,3)" gives 1 and 2.
    if (n.size() < 2) {
        Debug::LogWarning(ProcessVector2Tip);
        return {};
    }
    return {n[0], n[1]};
}

Vector3 ProcessExcelControl::asVector3(std::string_view cell) {
    bool found = false;
    std::vector<float> n = cell.empty() ? std::vector<float>{} : Parenthesised(cell, found);
    if (n.size() < 3) {
        Debug::LogWarning(ProcessVector3Tip);
        return {};
    }
    return {n[0], n[1], n[2]};
}

// Accepts a colour name in any letter case or "#" with 3, 4, 6 or 8 hex digits. On failure it
// returns false and leaves out untouched, so the caller's earlier value stands.
bool ProcessExcelControl::ParseHtmlColor(std::string_view text, Color& out) {
    static const std::map<std::string, Color> kNames = {
        {"red", {1, 0, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"blue", {0, 0, 1, 1}},
        {"darkblue", {0, 0, 0.627f, 1}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
        {"purple", {0.502f, 0, 0.502f, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"silver", {0.753f, 0.753f, 0.753f, 1}},
        {"grey", {0.502f, 0.502f, 0.502f, 1}},
        {"gray", {0.502f, 0.502f, 0.502f, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"maroon", {0.502f, 0, 0, 1}},
        {"green", {0, 0.502f, 0, 1}},
        {"olive", {0.502f, 0.502f, 0, 1}},
        {"navy", {0, 0, 0.502f, 1}},
        {"teal", {0, 0.502f, 0.502f, 1}},
        {"aqua", {0, 1, 1, 1}},
    };
    if (text.empty()) return false;
    if (text[0] != '#') {
        std::string lower(text);
        // The unsigned char parameter is needed because std::tolower is undefined for negative
        // char values, which non-ASCII text can produce.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        auto it = kNames.find(lower);
        if (it == kNames.end()) return false;
        out = it->second;
        return true;
    }
    std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    std::vector<int> digits;
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        digits.push_back(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    // Alpha starts at 1, so the forms with 3 or 6 digits, which fill only three channels, come out
    // opaque.
    float ch[4] = {1, 1, 1, 1};
    bool shortForm = hex.size() <= 4;
    size_t count = shortForm ? hex.size() : hex.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        // A short digit stands for itself doubled, and multiplying by 17 does that: "f" gives 15 x
        // 17 = 255, the same as "ff", and "8" gives 136. In the long form "80" gives 8 x 16 + 0 =
        // 128, about 0.502 after the division.
        int v = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
        ch[i] = static_cast<float>(v) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

Color ProcessExcelControl::asColor(std::string_view cell) {
    if (cell.empty()) {
        Debug::LogWarning(ProcessColorTip);
        return Color::White();
    }
    if (cell.find('#') != std::string_view::npos) {
        Color c = Color::White();
        if (ParseHtmlColor(cell, c)) return c;
        Debug::LogWarning(ProcessColorTip);
        return Color::White();
    }
    bool found = false;
    std::vector<float> n = Parenthesised(cell, found);
    // Bracketed components are taken as written, without the division by 255 that hex digits get.
    // Three numbers imply alpha 1; anything after the fourth is ignored.
    if (n.size() == 3) return {n[0], n[1], n[2], 1};
    if (n.size() >= 4) return {n[0], n[1], n[2], n[3]};
    Debug::LogWarning(ProcessColorTip);
    return Color::White();
}

std::vector<int> ProcessExcelControl::asIntList(std::string_view cell) {
    return ListOf<int>(cell, [](const std::string& p) { return asInt(p); });
}
std::vector<float> ProcessExcelControl::asFloatList(std::string_view cell) {
    return ListOf<float>(cell, [](const std::string& p) { return asFloat(p); });
}
std::vector<bool> ProcessExcelControl::asBoolList(std::string_view cell) {
    return ListOf<bool>(cell, [](const std::string& p) { return asBool(p); });
}
std::vector<double> ProcessExcelControl::asDoubleList(std::string_view cell) {
    return ListOf<double>(cell, [](const std::string& p) { return asDouble(p); });
}
std::vector<std::string> ProcessExcelControl::asStringList(std::string_view cell) {
    return ListOf<std::string>(cell, [](const std::string& p) { return asString(p); });
}
std::vector<Vector3> ProcessExcelControl::asVector3List(std::string_view cell) {
    return ListOf<Vector3>(cell, [](const std::string& p) { return asVector3(p); });
}
std::vector<Vector2> ProcessExcelControl::asVector2List(std::string_view cell) {
    return ListOf<Vector2>(cell, [](const std::string& p) { return asVector2(p); });
}
std::vector<Color> ProcessExcelControl::asColorList(std::string_view cell) {
    return ListOf<Color>(cell, [](const std::string& p) { return asColor(p); });
}

ProcessExcelType ProcessExcelControl::getProcessTypeByKey(std::string_view key) {
    if (StringTool::IsEmpty(key)) return ProcessExcelType::Known;
    // The match is a case-sensitive substring search in table order, not in order of position
    // within the key. A key that matches no entry gets Known, the same answer as an empty key.
    for (const auto& [text, type] : ProcessControlDictionary)
        if (key.find(text) != std::string_view::npos) return type;
    return ProcessExcelType::Known;
}

std::string ProcessExcelControl::getProcessTypeKey(ProcessExcelType type) {
    // The reverse lookup compares for equality, so Known comes back as "Null"; a type without an
    // entry gives an empty string.
    for (const auto& [text, t] : ProcessControlDictionary)
        if (t == type) return text;
    return "";
}
