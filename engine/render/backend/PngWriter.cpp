/*
 * Encodes RGBA pixels as a PNG in memory and writes it to disk. Write checks the pixel count and
 * the path, has Encode build the whole file, and only then opens the target, so a failed
 * compression leaves an existing file untouched. Encode filters each row, deflates all rows as one
 * stream and wraps the result in chunks, whose lengths and checksums come from Put32 and Crc.
 */
#include "engine/render/backend/PngWriter.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <zlib.h>

#include "engine/core/Log.h"

namespace lf {
namespace {

// Table-driven CRC-32, lowest bit first. The result is not yet inverted: the caller does the final
// XOR, and may pass a running value back in to continue over more data.
uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// PNG integers are big-endian: 540 is written as 00 00 02 1C.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// The length counts the data alone, while the checksum covers type and data, hence `start` after
// the length. An empty chunk such as IEND takes 12 bytes. `type` must have four characters.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

}  // namespace

// Trusts its caller on sizes: `rgba` must hold width * height * 4 bytes, which Write checks first.
std::vector<uint8_t> PngWriter::Encode(int width, int height, const std::vector<uint8_t>& rgba) {
    // Scanlines, each behind the filter that makes it smallest to deflate by the usual measure (the least
    // sum of the filtered bytes read as signed): flat runs of the interface become runs of zeros.
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (stride + 1));
    std::vector<uint8_t> zeros(stride, 0), trial(stride), best(stride);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba.data() + static_cast<size_t>(y) * stride;
        // The first row has none above it, and the format treats that as zeros.
        const uint8_t* up = y > 0 ? row - stride : zeros.data();
        long bestCost = -1;
        uint8_t bestFilter = 0;
        for (uint8_t filter = 0; filter < 5; ++filter) {
            long cost = 0;
            for (size_t i = 0; i < stride; ++i) {
                // The same channel in the pixel to the left, above, and above left. They are read
                // from the unfiltered pixels, which a decoder will have restored by then.
                const int a = i >= 4 ? row[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
                int predicted = 0;
                switch (filter) {
                    case 1:
                        predicted = a;
                        break;
                    case 2:
                        predicted = b;
                        break;
                    case 3:
                        predicted = (a + b) / 2;
                        break;
                    case 4: {
                        // Paeth picks the neighbour nearest to a + b - c. With a = 10, b = 20, c =
                        // 12, p is 18 and the distances are 8, 2 and 6, so b is chosen. Ties must
                        // go to a, then b, then c, as decoders do the same.
                        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b),
                                  pc = std::abs(p - c);
                        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                        break;
                    }
                    default:
                        break;
                }
                // The difference wraps modulo 256: 3 - 250 is stored as 9, and the decoder's
                // addition wraps back to 3.
                trial[i] = static_cast<uint8_t>(row[i] - predicted);
                cost += std::abs(static_cast<int8_t>(trial[i]));
            }
            // A tie keeps the lower filter number; -1 means none has been tried yet.
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                bestFilter = filter;
                // Swapping saves a copy; the next filter overwrites every byte of `trial`.
                best.swap(trial);
            }
        }
        raw.push_back(bestFilter);
        raw.insert(raw.end(), best.begin(), best.end());
    }
    // One zlib stream at a fixed level: the same pixels always give the same bytes.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(size);
    if (compress2(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()), kLevel) != Z_OK) return {};
    z.resize(size);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

std::string PngWriter::Problem(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return "no file name given";
    std::error_code ec;
    if (fs::is_directory(path, ec)) return path + " is a folder";
    fs::path folder = fs::path(path).parent_path();
    // A bare file name goes into the current directory, so there is no folder to check.
    if (folder.empty()) return {};
    fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) return "no such folder " + folder.string();
    if (!fs::is_directory(status)) return folder.string() + " is a file, not a folder";
    return {};
}

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The cast makes the product size_t, so it is not limited to int; testing for positive sizes
    // first keeps negative ones from turning huge.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Debug::LogError("PNG " + path + " not written: the pixels do not match the image size");
        return false;
    }
    if (std::string problem = Problem(path); !problem.empty()) {
        Debug::LogError("PNG " + path + " could not be written: " + problem);
        return false;
    }
    std::vector<uint8_t> bytes = Encode(width, height, rgba);
    if (bytes.empty()) {
        Debug::LogError("PNG " + path + " not written: the pixels could not be compressed");
        return false;
    }
    // Cleared so that an older error is not reported as this one's reason.
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only here; the stream is tested
    // afterwards.
    if (out) out.close();
    if (!out) {
        // Saved before the message is built, since later calls may change errno.
        const int error = errno;
        Debug::LogError("PNG " + path + " could not be written: " +
                        (error ? std::strerror(error) : "the file could not be opened or filled"));
        return false;
    }
    return true;
}

}  // namespace lf
