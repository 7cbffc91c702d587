/*
 * Reads PNG files into plain RGB pictures and compares two such pictures pixel by pixel. ReadPng
 * walks the file's chunks, joins the compressed IDAT pieces, inflates them in one go, undoes the
 * row filters in place and drops alpha. Both comparisons can therefore step through rgb three
 * bytes a pixel, row by row. A failed read gives no picture and puts the reason in `problem`.
 */
#include "tests/app/Picture.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace lf::test {
namespace {

uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at) {
    // The bytes 00 00 02 1C give 2 * 256 + 28 = 540.
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

}  // namespace

size_t Picture::DifferingPixels(const Picture& other) const {
    // Unlike sizes leave no pixels to pair, so the count is that of this whole picture.
    if (width != other.width || height != other.height) return static_cast<size_t>(width) * height;
    size_t n = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        n += rgb[i] != other.rgb[i] || rgb[i + 1] != other.rgb[i + 1] || rgb[i + 2] != other.rgb[i + 2];
    return n;
}

std::vector<std::pair<int, int>> Picture::Differences(const Picture& other, size_t atMost) const {
    std::vector<std::pair<int, int>> found;
    // One entry stands for a mismatch in size, so that the list is not empty as it is for equal
    // pictures.
    if (width != other.width || height != other.height) return {{0, 0}};
    for (int y = 0; y < height && found.size() < atMost; ++y)
        for (int x = 0; x < width && found.size() < atMost; ++x) {
            size_t i = (static_cast<size_t>(y) * width + x) * 3;
            if (rgb[i] != other.rgb[i] || rgb[i + 1] != other.rgb[i + 1] || rgb[i + 2] != other.rgb[i + 2])
                found.emplace_back(x, y);
        }
    return found;
}

std::optional<Picture> Picture::ReadPng(const std::filesystem::path& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 33 bytes hold the 8-byte signature and the IHDR chunk, 12 bytes of framing around 13 of
    // data.
    if (b.size() < 33 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') {
        problem = path.string() + " is no PNG";
        return std::nullopt;
    }
    Picture p;
    std::vector<uint8_t> z;
    // Length, type and CRC take 12 bytes beyond a chunk's data. A chunk that claims more than the
    // file holds ends the walk, and the inflated size then decides.
    for (size_t at = 8; at + 12 <= b.size();) {
        uint32_t length = BigEndian(b, at);
        std::string type(b.begin() + static_cast<long>(at) + 4, b.begin() + static_cast<long>(at) + 8);
        if (at + 12 + length > b.size()) break;
        const size_t data = at + 8;
        if (type == "IHDR") {
            p.width = static_cast<int>(BigEndian(b, data));
            p.height = static_cast<int>(BigEndian(b, data + 4));
            if (b[data + 8] != 8 || b[data + 9] != 6) {
                problem = "not 8-bit RGBA";
                return std::nullopt;
            }
        } else if (type == "IDAT") {
            z.insert(z.end(), b.begin() + static_cast<long>(data),
                     b.begin() + static_cast<long>(data + length));
        }
        at += 12 + length;
    }
    // A row starts with its filter byte: 540 pixels take 4 * 540 + 1 = 2161 bytes.
    const size_t stride = static_cast<size_t>(p.width) * 4 + 1;
    std::vector<uint8_t> raw(stride * p.height);
    uLongf size = static_cast<uLongf>(raw.size());
    // Without an IHDR the picture is still empty and fails here. uncompress leaves the count it
    // wrote in `size`, which shows up data that is too short.
    if (p.Empty() || uncompress(raw.data(), &size, z.data(), static_cast<uLong>(z.size())) != Z_OK ||
        size != raw.size()) {
        problem = "the image data does not inflate to its size";
        return std::nullopt;
    }
    // Each row undone from its filter, against the row above as already undone.
    const size_t bytes = stride - 1;
    std::vector<uint8_t> zeros(bytes, 0);
    p.rgb.reserve(static_cast<size_t>(p.width) * p.height * 3);
    for (int y = 0; y < p.height; ++y) {
        uint8_t* row = &raw[y * stride + 1];
        const uint8_t* up = y > 0 ? row - stride : zeros.data();
        const uint8_t filter = row[-1];
        if (filter > 4) {
            problem = "a row with an unknown filter";
            return std::nullopt;
        }
        for (size_t i = 0; i < bytes; ++i) {
            // Left, above and above left, 4 bytes being one pixel; 0 stands in beyond the edges.
            // Filter 4 takes the one nearest to a + b - c: 50, 60 and 50 aim at 60 and pick b.
            const int a = i >= 4 ? row[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
            const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
            const int predicted[5] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
            // The sum wraps at 256, as the filter's subtraction did: 250 + 10 gives 4.
            row[i] = static_cast<uint8_t>(row[i] + predicted[filter]);
        }
        for (int x = 0; x < p.width; ++x)
            p.rgb.insert(p.rgb.end(), {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]});
    }
    return p;
}

}  // namespace lf::test
