#pragma once

#include <optional>
#include <string_view>

#include "engine/json/JsonReader.h"

namespace lf::detail {

// Parses JSON of the shape content is written in straight into a Json, several times faster than the full
// parser and giving exactly the tree it gives: the same values of the same kinds (a whole number without a
// minus is unsigned, with one signed; any number with a point or an exponent real), fields in file order,
// a repeated field keeping its first place and its last value.
//
// Gives none for anything outside that shape, well-formed or not: a \u escape, a whole number of more
// than 18 digits, a real number out of the double range, nesting deeper than 200, a byte order mark, or
// any malformed text. The caller then asks the full parser, which also words the error.
std::optional<Json> QuickParseJson(std::string_view text);

}  // namespace lf::detail
