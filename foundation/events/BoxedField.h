#pragma once

#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Reads one boxed value of a list (a bus message's parameters, a window's arguments) as the type the
// reader expects, checked: a field that is missing or holds another type is logged as an error naming
// where it was read and its index, and reads as none, never as a silent default.
//
// A text may be boxed as std::string or as a C string literal; both read as std::string.
class BoxedField {
  public:
    // `where` names the list ("WhenGoldChanged", "Window 3908 CommonTips") and `noun` its fields
    // ("field", "argument") in the log line.
    template <class T>
    static std::optional<T> Read(const std::vector<std::any>& fields, std::size_t index,
                                 std::string_view where, std::string_view noun) {
        if (index >= fields.size()) {
            ReportMissing(where, noun, index, fields.size());
            return std::nullopt;
        }
        const std::any& box = fields[index];
        if (const T* value = std::any_cast<T>(&box)) return *value;
        if constexpr (std::is_same_v<T, std::string>) {
            if (const char* const* text = std::any_cast<const char*>(&box); text && *text)
                return std::string(*text);
        }
        ReportWrongType(where, noun, index, box.type(), typeid(T));
        return std::nullopt;
    }

    // Whether the field is present and holds a T (a C string counting as std::string); no log line.
    template <class T>
    static bool Holds(const std::vector<std::any>& fields, std::size_t index) {
        if (index >= fields.size()) return false;
        if (fields[index].type() == typeid(T)) return true;
        if constexpr (std::is_same_v<T, std::string>) return fields[index].type() == typeid(const char*);
        return false;
    }

    // A readable name of a type ("int", "std::string", "TipsEnum"; "nothing" for an empty box).
    static std::string TypeName(const std::type_info& type);

  private:
    static void ReportMissing(std::string_view where, std::string_view noun, std::size_t index,
                              std::size_t count);
    static void ReportWrongType(std::string_view where, std::string_view noun, std::size_t index,
                                const std::type_info& held, const std::type_info& wanted);
};
