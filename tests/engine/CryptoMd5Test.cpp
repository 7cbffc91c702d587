#include "engine/crypto/Md5.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

struct Md5Case {
    const char* text;
    const char* hex;       // RFC 1321 form
    const char* shortHex;  // the save file's form: no leading zero per byte
};

// RFC 1321 test suite values, and their short forms (each byte without its leading zero).
const Md5Case kCases[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e", "D41D8CD98F0B24E980998ECF8427E"},     // 0x00 -> "0", 0x04 -> "4"
    {"a", "0cc175b9c0f1b6a831c399e269772661", "CC175B9C0F1B6A831C399E269772661"},  // leading 0x0C -> "C"
    {"abc", "900150983cd24fb0d6963f7d28e17f72", "90150983CD24FB0D6963F7D28E17F72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0",
     "F96B697D7CB7938D525A2F31AAF161D0"},  // no zero nibble
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b", "C3FCD3D76192E407DFB496CCA67E13B"},
};

TEST(CryptoMd5Test, KnownTextsInBothForms) {
    for (const Md5Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Md5::Hex(c.text), c.hex);
        EXPECT_EQ(Md5::ShortHex(c.text), c.shortHex);
    }
}

TEST(CryptoMd5Test, ShortFormOfSingleBytes) {
    Md5::Digest digest{};
    digest[0] = 0x0A;
    digest[1] = 0xFF;
    digest[2] = 0x10;
    // The remaining 13 bytes are 0x00, one "0" each.
    EXPECT_EQ(Md5::ShortHex(digest), "AFF10" + std::string(13, '0'));
}

TEST(CryptoMd5Test, HashesBytesNotCharacters) {
    // UTF-8 text is hashed as its bytes, and embedded zero bytes count.
    EXPECT_EQ(Md5::Hex("\xE5\x85\xB3"), Md5::Hex(std::string_view("\xE5\x85\xB3", 3)));
    EXPECT_NE(Md5::Hex(std::string_view("a\0b", 3)), Md5::Hex("ab"));
    EXPECT_EQ(Md5::Hex(std::string(1000000, 'a')), "7707d6ae4e027c70eea2a935c2296f21");
}

}  // namespace
}  // namespace lf
