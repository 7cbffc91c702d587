#pragma once

#include <string>
#include <string_view>

// The base of the cell value holders: a key ("known" unless given) and the text form of the value.
class BasicesData {
  public:
    explicit BasicesData(std::string key = "known") : mKey(std::move(key)) {}
    virtual ~BasicesData() = default;

    std::string mKey;

    const std::string& Key() const { return mKey; }
    const std::string& getKey() const { return mKey; }
    void setKey(std::string key) { mKey = std::move(key); }
    bool isSameKey(std::string_view key) const { return key == mKey; }

    virtual std::string toString() const = 0;
    virtual void log() const = 0;
};
