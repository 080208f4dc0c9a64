#include "core/FileRead.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace Tallgrass {
namespace {

namespace fs = std::filesystem;

// A file of the limit is read whole; one byte more, or a device that never ends, is
// refused before it is all in memory.
TEST(ReadFileBytes, AFileOfMoreThan16MBIsRefused) {
    const fs::path file = fs::temp_directory_path() / ("tallgrass-large-" + std::to_string(std::random_device{}()));
    std::string error;
    for (const std::size_t size : {MaxReadFileBytes, MaxReadFileBytes + 1}) {
        SCOPED_TRACE(size);
        std::ofstream(file, std::ios::binary) << std::string(size, ' ');
        const auto bytes = ReadFileBytes(file, error);
        if (size <= MaxReadFileBytes) {
            ASSERT_TRUE(bytes);
            EXPECT_EQ(bytes->size(), size);
        } else {
            EXPECT_FALSE(bytes);
            EXPECT_EQ(error.rfind("is larger than 16 MB", 0), 0u) << error;
        }
    }
    fs::remove(file);
    EXPECT_FALSE(ReadFileBytes("/dev/zero", error));
    EXPECT_EQ(error.rfind("is larger than 16 MB", 0), 0u) << error;
    EXPECT_FALSE(ReadFileBytes(file, error));
    EXPECT_EQ(error, "cannot be opened");
}

}  // namespace
}  // namespace Tallgrass
