#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lf::test {

// A picture as a person sees it: rows top to bottom of red, green and blue bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    bool Empty() const { return width == 0 || height == 0; }
    // The pixels (x, y) at which the two differ; pictures of different sizes differ everywhere.
    std::vector<std::pair<int, int>> Differences(const Picture& other, size_t atMost = 10) const;
    size_t DifferingPixels(const Picture& other) const;

    // A PNG written by the engine's PngWriter (8-bit RGBA, deflated, rows filtered); none when the file is
    // not one (the reason in `problem`).
    static std::optional<Picture> ReadPng(const std::filesystem::path& path, std::string& problem);
};

}  // namespace lf::test
