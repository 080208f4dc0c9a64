// The folder rules the build cannot check by itself: only src/platform talks to SDL,
// and core includes nothing of the game.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// "file:line: the include" for every include of `folder` that `pattern` matches.
std::vector<std::string> Includes(const std::string& folder, const std::regex& pattern) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TALLGRASS_SOURCE_DIR) / "src" / folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (std::regex_search(line, pattern))
                found.push_back(entry.path().lexically_relative(TALLGRASS_SOURCE_DIR).string() + ":" +
                                std::to_string(number) + ": " + line);
        }
    }
    return found;
}

TEST(IncludeRulesTest, OnlyThePlatformLayerIncludesSDL) {
    const std::regex sdl(R"(#\s*include\s*[<"](SDL2/)?SDL[^>"]*[>"])");
    for (const char* folder : {"core", "game", "economy", "persistence", "boosters", "shop", "services", "presentation", "app"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(Includes(folder, sdl), std::vector<std::string>{});
    }
}

TEST(IncludeRulesTest, CoreIncludesNothingOfTheGame) {
    const std::regex above(R"(#\s*include\s*"(game|economy|persistence|boosters|shop|services|platform|presentation|app)/)");
    EXPECT_EQ(Includes("core", above), std::vector<std::string>{});
}

}  // namespace
