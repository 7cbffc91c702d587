#pragma once

#include <filesystem>
#include <string>

#include "engine/json/JsonReader.h"

// The one way the content tools write JSON, so that generated files are byte-for-byte stable and easy to
// read: two-space indentation, fields in insertion order, and every object or list whose members are all
// plain values (a map cell, a spawn entry, a point, a list of numbers) on one line. Numbers are written in
// their shortest exact form; the tools round what they generate to a few decimals first.
class ContentJson {
  public:
    static std::string Dump(const lf::Json& value);
    // Writes Dump(value) and a final line break to `path`, making its folders; false when it cannot.
    static bool Write(const std::filesystem::path& path, const lf::Json& value);
    // `x` rounded to `decimals` places, for generated numbers.
    static double Round(double x, int decimals = 2);
};
