/*
 * Parses the stored text anew at each reading, so a changed value needs no refresh. The
 * whole-number readings try an exact parse first and then fall back to a rounded double; a text
 * that fails both ends in the warning and the zero result.
 */
#include "foundation/config/ValueData.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/text/Numbers.h"
#include "foundation/log/LogTool.h"

using namespace lf;

int ValueData::asInt() const {
    if (auto v = Numbers::ParseInt(mValue)) return *v;
    if (auto d = Numbers::ParseDouble(mValue)) {
        double r = Numbers::RoundHalfEven(*d);
        // The range is tested before the cast, because converting a double that int cannot hold is
        // undefined. NaN fails both comparisons and ends in the warning.
        if (r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())
            return static_cast<int>(r);
    }
    Debug::LogWarning("ValueData asInt() Warning");
    return 0;
}

float ValueData::asFloat() const {
    if (auto v = Numbers::ParseFloat(mValue)) return *v;
    if (auto d = Numbers::ParseDouble(mValue)) return static_cast<float>(*d);
    Debug::LogWarning("ValueData asFloat() Warning");
    return 0;
}

double ValueData::asDouble() const {
    if (auto d = Numbers::ParseDouble(mValue)) return *d;
    Debug::LogWarning("ValueData asDouble() Warning");
    return 0;
}

int64_t ValueData::asLong() const {
    if (auto v = Numbers::ParseInt64(mValue)) return *v;
    if (auto d = Numbers::ParseDouble(mValue)) {
        double r = Numbers::RoundHalfEven(*d);
        // The bound lies just under the int64_t limit of about 9.223e18, so the cast always fits;
        // NaN fails this test as well.
        if (std::fabs(r) < 9.2e18) return static_cast<int64_t>(r);
    }
    Debug::LogWarning("ValueData asLong() Warning");
    return 0;
}

// Adds the exact texts "0" and "1" to what ParseBool accepts; none lets asBool tell an unreadable
// text from a real false.
std::optional<bool> ValueData::ReadBool(std::string_view text) {
    if (auto b = Numbers::ParseBool(text)) return b;
    if (text == "0") return false;
    if (text == "1") return true;
    return std::nullopt;
}

bool ValueData::asBool() const {
    if (auto b = ReadBool(mValue)) return *b;
    Debug::LogWarning("ValueData asBool() Warning");
    return false;
}

bool ValueData::AsBool(const std::optional<std::string>& value) {
    if (!value) {
        Debug::LogError("ValueData AsBool Is Error");
        return false;
    }
    return ValueData(*value).asBool();
}

void ValueData::log() const {
    LogTool::Log("ValueData value = " + mValue);
}
