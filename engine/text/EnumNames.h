#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace lf {

// One valid value of an enumeration as content and saved files name it. An empty name marks a value
// that is valid without being a member (a chapter number used as a key, say): it is written and read as
// its decimal number.
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// An enumeration with one table of names and valid values, kept beside it in its own header as a
// function found by argument-dependent lookup:
//
//     enum class Kind { None = 0, Flower = 1 };
//     inline std::span<const lf::EnumMember<Kind>> EnumMembers(Kind) {
//         static constexpr lf::EnumMember<Kind> members[] = {{Kind::None, "None"}, {Kind::Flower, "Flower"}};
//         return members;
//     }
//
// Every reader of such a value (the JSON reader, the save file, the game's helpers) checks it against
// this one table, so a value outside it is refused in the same way everywhere.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumMembers(e) } -> std::convertible_to<std::span<const EnumMember<E>>>;
};

class EnumNames {
  public:
    template <NamedEnum E>
    static std::span<const EnumMember<E>> Members() {
        return EnumMembers(E{});
    }

    // Whether the value is in the table.
    template <NamedEnum E>
    static bool IsValid(E value) {
        for (const EnumMember<E>& m : Members<E>())
            if (m.value == value) return true;
        return false;
    }

    // The member's name; none for a value without a name or outside the table.
    template <NamedEnum E>
    static std::optional<std::string_view> NameOf(E value) {
        for (const EnumMember<E>& m : Members<E>())
            if (m.value == value && !m.name.empty()) return m.name;
        return std::nullopt;
    }

    // The member of exactly that name (letter case included); none for any other text.
    template <NamedEnum E>
    static std::optional<E> FromName(std::string_view name) {
        if (name.empty()) return std::nullopt;
        for (const EnumMember<E>& m : Members<E>())
            if (m.name == name) return m.value;
        return std::nullopt;
    }

    // The valid value of that number; none when the table does not hold it.
    template <NamedEnum E>
    static std::optional<E> FromNumber(int64_t number) {
        for (const EnumMember<E>& m : Members<E>())
            if (static_cast<int64_t>(m.value) == number) return m.value;
        return std::nullopt;
    }
};

}  // namespace lf
