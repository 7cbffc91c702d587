/*
 * Hashes bytes through libcrypto and spells the digest as text. TryCompute does the hashing for
 * the other methods: TryShortHex passes its failure on as nullopt, while Compute puts zero bytes
 * in its place, which Hex and the short form then print as zeros.
 */
#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace lf {

std::optional<Md5::Digest> Md5::TryCompute(std::string_view bytes) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        Debug::LogError("Md5: libcrypto could not compute the digest");
        return std::nullopt;
    }
    return digest;
}

Md5::Digest Md5::Compute(std::string_view bytes) {
    return TryCompute(bytes).value_or(Digest{});
}

std::optional<std::string> Md5::TryShortHex(std::string_view bytes) {
    std::optional<Digest> digest = TryCompute(bytes);
    if (!digest) return std::nullopt;
    return ShortHex(*digest);
}

std::string Md5::ShortHex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(32);
    for (uint8_t byte : digest) {
        // A high digit of zero is left out, so the pieces differ in length and two digests can
        // share a text: 0x01, 0x23 and 0x12, 0x03 both give "123".
        if (byte >= 0x10) text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

std::string Md5::ShortHex(std::string_view bytes) {
    return ShortHex(Compute(bytes));
}

std::string Md5::Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (uint8_t byte : Compute(bytes)) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

}  // namespace lf
