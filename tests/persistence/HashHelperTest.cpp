/*
 * Compares ComputeSHA1Hash() with known digests of plain, empty and non-ASCII text.
 */
#include "persistence/HashHelper.h"

#include <gtest/gtest.h>

namespace {

using Tallgrass::Helpers::HashHelper;

TEST(HashHelperTest, GivesTheSha1OfTheUtf8BytesAsLowercaseHex) {
    // The ñ takes two bytes in UTF-8, so that row fails if the text is hashed in another encoding.
    const struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"Español", "2001ca082b2d2742765d8ac9182678bfe0374fbf"},
        {"null", "2be88ca4242c76e8253ac62474851065032d6833"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HashHelper::ComputeSHA1Hash(c.text), c.digest);
    }
}

}  // namespace
