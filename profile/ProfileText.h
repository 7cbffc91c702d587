#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/DateTime.h"
#include "engine/text/EnumNames.h"

// How every value of the profile is written as text and read back. All values in the save file are
// texts; these are the only forms used:
//   integers  plain decimal, "-" when negative; read strictly (blanks around allowed)
//   booleans  "True" / "False"; read in any letter case
//   enums     the member name exactly as declared, or the decimal number for a valid value without a
//             member; read as an exact-case member name or the decimal number of a valid value
//   int lists decimal values joined by "_"
//   times     "MM/dd/yyyy HH:mm:ss"
class ProfileText {
  public:
    static std::string Int(int64_t value) { return std::to_string(value); }
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);

    static std::string Bool(bool value) { return value ? "True" : "False"; }
    static std::optional<bool> ParseBool(std::string_view text);

    static std::string IntList(const std::vector<int>& values);
    // Every piece between "_" (an empty text gives one empty piece).
    static std::vector<std::string> Split(std::string_view text, char separator);

    static std::string Date(const lf::DateTime& value) { return value.ToString(); }
    static std::optional<lf::DateTime> ParseDate(std::string_view text);

    // Enumerations go through the one table beside each enumeration (lf::NamedEnum): the member name,
    // or the decimal number of a valid value without a name.
    template <lf::NamedEnum E>
    static std::string Enum(E value) {
        if (std::optional<std::string_view> name = lf::EnumNames::NameOf(value)) return std::string(*name);
        return Int(static_cast<int64_t>(value));
    }
    // A member name in its exact case, or the decimal number of a valid value; none for anything else,
    // a number outside the table included (the caller logs it with the section and key).
    template <lf::NamedEnum E>
    static std::optional<E> ParseEnum(std::string_view text) {
        if (std::optional<E> member = lf::EnumNames::FromName<E>(text)) return member;
        if (std::optional<int64_t> number = ParseInt64(text)) return lf::EnumNames::FromNumber<E>(*number);
        return std::nullopt;
    }
};
