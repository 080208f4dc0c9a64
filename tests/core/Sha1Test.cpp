/*
 * Checks Sha1 against known digests and against OpenSSL. Of and Hex hash a whole text at once,
 * while Update takes it in pieces and Finish gives the digest, and both ways must agree. Finish
 * also has to leave the object ready for a new text.
 */
#include "core/Sha1.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>

namespace Tallgrass {
namespace {

std::string OpenSslSha1(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Sets `length` to the bytes written, 20 for SHA-1; the buffer has room for OpenSSL's largest
    // digest.
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string hex;
    // The high four bits come first, so the byte 0x0a becomes "0a" and 20 bytes give 40
    // characters.
    for (unsigned int i = 0; i < length; ++i) hex += {Hex[digest[i] >> 4], Hex[digest[i] & 0x0f]};
    return hex;
}

TEST(Sha1Test, GivesTheStandardTestVectors) {
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "a49b2446a02c645bf419f995b67091253a04a259"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& c : cases) {
        // Cut to 20 characters so that a failure does not print the text of a million letters.
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(Sha1::Hex(c.text), c.digest);
    }
}

// Every length around the block and padding edges (55, 56, 63, 64 bytes...), in one
// piece and fed in uneven parts, against OpenSSL.
TEST(Sha1Test, AgreesWithOpenSslAtEveryLengthAndWhenFedInParts) {
    std::mt19937 random(7);
    // Padding adds at least 9 bytes, one marker and eight for the length: 55 bytes just fill a
    // block of 64, and 56 need a second one.
    for (std::size_t length = 0; length <= 300; ++length) {
        std::string bytes(length, '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        SCOPED_TRACE(length);
        const std::string expected = OpenSslSha1(bytes);
        EXPECT_EQ(Sha1::Hex(bytes), expected);
        Sha1 hash;
        for (std::size_t at = 0; at < length;) {
            // Parts have 0 to 69 bytes, so some are empty and some exceed a block. An empty part
            // leaves `at` where it is, and the loop draws again.
            const std::size_t part = std::min<std::size_t>(length - at, random() % 70);
            hash.Update(std::string_view(bytes).substr(at, part));
            at += part;
        }
        const Sha1::Digest digest = hash.Finish();
        EXPECT_EQ(digest, Sha1::Of(bytes));
    }
}

TEST(Sha1Test, StartsAfreshAfterFinishing) {
    Sha1 hash;
    hash.Update("abc");
    hash.Finish();
    // Had Finish left its state behind, this second digest would cover more than "abc".
    hash.Update("abc");
    EXPECT_EQ(hash.Finish(), Sha1::Of("abc"));
}

}  // namespace
}  // namespace Tallgrass
