#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

// MD5 (RFC 1321) of bytes, through OpenSSL's libcrypto.
class Md5 {
  public:
    using Digest = std::array<uint8_t, 16>;

    // The 16 digest bytes of `bytes`; none when libcrypto fails (logged).
    static std::optional<Digest> TryCompute(std::string_view bytes);
    // The same, with a failure logged and given as 16 zero bytes (for logs and tools only: what is kept
    // or compared asks TryCompute).
    static Digest Compute(std::string_view bytes);

    // The digest as text in the short form the save file uses: each byte in upper-case hexadecimal with
    // no leading zero (0x0A gives "A", 0x00 gives "0", 0xFF gives "FF"), the 16 pieces joined. Such a
    // text has 16 to 32 characters and cannot be split back into bytes; it is only compared.
    static std::string ShortHex(std::string_view bytes);
    static std::string ShortHex(const Digest& digest);
    // The short form of the digest of `bytes`; none when it cannot be computed.
    static std::optional<std::string> TryShortHex(std::string_view bytes);

    // The usual 32-character lower-case form, for logs and tools.
    static std::string Hex(std::string_view bytes);
};

}  // namespace lf
