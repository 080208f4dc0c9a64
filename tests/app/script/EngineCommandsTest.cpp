/*
 * Runs scripts on the widget gallery and on the game's own scene with the shipped resources, and
 * checks what the ui and screenshot commands give back. The ui output is one JSON line whose
 * elements carry a path, a rectangle and a state, and tests look them up by the end of their path.
 */
#include <filesystem>
#include <sstream>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "app/script/ScriptRunner.h"
#include "common/ScriptTest.h"
#include "common/TallgrassTest.h"

namespace {

using Tallgrass::App::Options;

class EngineCommandsTest : public Tallgrass::Testing::TallgrassTest {
protected:
    using Result = Tallgrass::Testing::ScriptResult;

    // An empty scene leaves the option out altogether, so the program picks its default.
    Result Run(const std::string& script, const std::string& scene = "gallery") {
        Options options;
        options.command = "script";
        options.dataDir = folder / "data";
        options.resources = std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources";
        if (!scene.empty()) options.values["--scene"] = scene;
        return Tallgrass::Testing::RunScriptText(options, script);
    }
    // The test's own folder goes first, then the base class cleans up.
    void TearDown() override {
        std::filesystem::remove_all(folder);
        TallgrassTest::TearDown();
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("tallgrass-engine-commands-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
};

// The match is on the path's end, so "/btnPlant" does not find the label beneath it,
// "/btnPlant/Label". The pointer leads into the given JSON and is null when nothing matches.
const nlohmann::json* Element(const nlohmann::json& ui, const std::string& suffix) {
    for (const auto& e : ui["elements"]) {
        const std::string path = e["path"];
        // The length is compared first, since the unsigned subtraction would wrap round for a path
        // shorter than the suffix.
        if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
            return &e;
    }
    return nullptr;
}

TEST_F(EngineCommandsTest, TheGalleryListsItsWidgetsWithWindowRectangles) {
    // The folder must exist before the script writes its picture there.
    std::filesystem::create_directories(folder);
    const std::string shot = (folder / "gallery.png").string();
    const Result result = Run("frames 3\nscreenshot " + shot + "\nui\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 1u);
    const nlohmann::json& ui = result.lines[0];
    const nlohmann::json* plant = Element(ui, "/btnPlant");
    ASSERT_TRUE(plant);
    EXPECT_EQ((*plant)["interactable"], true);
    const auto rect = (*plant)["rect"];
    ASSERT_EQ(rect.size(), 4u);
    // Inside the 540 x 960 window, in its lower half (the cards sit below the header).
    EXPECT_GT(rect[0].get<double>(), 0);
    // The rectangle is x, y, width and height, so the left edge plus the width must stay within
    // the window.
    EXPECT_LT(rect[0].get<double>() + rect[2].get<double>(), 540);
    EXPECT_GT(rect[1].get<double>(), 200);
    const nlohmann::json* label = Element(ui, "/btnPlant/Label");
    ASSERT_TRUE(label);
    EXPECT_EQ((*label)["text"], "Plant");
    const nlohmann::json* locked = Element(ui, "/btnLocked");
    ASSERT_TRUE(locked);
    EXPECT_EQ((*locked)["interactable"], false);

    // The loaded surface belongs to the test and is freed at its end.
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    SDL_FreeSurface(image);
}

TEST_F(EngineCommandsTest, AnUnknownSceneStopsTheScriptAndNoneOpensTheGameScene) {
    EXPECT_EQ(Run("frames 1\n", "meadow").status, 2);
    EXPECT_NE(Run("frames 1\n", "meadow").errors.find("unknown scene \"meadow\""), std::string::npos);
    const Result plain = Run("frames 2\nui\n", "");
    ASSERT_EQ(plain.status, 0) << plain.errors;
    EXPECT_TRUE(plain.lines[0]["elements"].is_array());
}

}  // namespace
