#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lf {

// Writes 8-bit RGBA pixels (rows top to bottom) as a PNG: each row behind the filter that suits it, the
// whole deflated by zlib at one fixed level, so the same pixels always give the same bytes (a 540 x 960
// frame of the board is some tens of kilobytes rather than two megabytes).
class PngWriter {
  public:
    // The deflate level: the smallest files; a frame still takes only milliseconds.
    static constexpr int kLevel = 9;

    // The file's bytes; none when the pixels could not be compressed.
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgba);
    // Why no file can be written at `path` (no such folder, a folder in the way, no name), or empty when
    // nothing stands in the way that can be seen before trying.
    static std::string Problem(const std::string& path);
    // False (with a log line naming the reason) when the file cannot be written or the pixels do not
    // match the size.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace lf
