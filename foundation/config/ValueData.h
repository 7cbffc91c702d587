#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/config/BasicesData.h"

// One configuration cell read as text, number or flag. A reading that fails logs a warning and gives
// 0 (false for flags).
class ValueData : public BasicesData {
  public:
    ValueData() = default;
    explicit ValueData(std::string value) : mValue(std::move(value)) {}

    std::string mValue;

    const std::string& Value() const { return mValue; }
    const std::string& getValue() const { return mValue; }
    const std::string& asString() const { return mValue; }
    void setValue(std::string value) { mValue = std::move(value); }

    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    int64_t asLong() const;
    bool asBool() const;
    bool isEmpty() const { return mValue.empty(); }

    std::string toString() const override { return mValue; }
    void log() const override;

    // The text of a value; the empty text for none.
    static std::string AsString(const std::optional<std::string>& value) { return value.value_or(""); }
    // None: logged as an error, false; otherwise the reading of asBool.
    static bool AsBool(const std::optional<std::string>& value);

  private:
    static std::optional<bool> ReadBool(std::string_view text);
};
