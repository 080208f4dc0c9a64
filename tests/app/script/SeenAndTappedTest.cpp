// What `click` may tap and what `ui` says can be seen: a tester's script fails where a
// player could not have pressed, and the listing shows what is on screen.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/ScriptTest.h"

namespace {

using nlohmann::json;
using Tallgrass::Testing::ScriptTest;

// Gives null for a path that is not listed, which the tests also use to prove an absence. The
// pointer leads into `ui` and is valid only as long as that listing.
const json* Element(const json& ui, const std::string& path) {
    for (const json& element : ui["elements"])
        if (element["path"] == path) return &element;
    return nullptr;
}

// The gallery: a card of buttons (one disabled), a scroll list taller than its view,
// cards below the window's edge.
class GallerySeenTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        // The scene is chosen after the base set-up has filled the other options, and it holds for
        // each script the test runs.
        options.values["--scene"] = "gallery";
    }
    // The full path of the list's rows up to the last slash, so a row's name can be appended
    // directly.
    static constexpr const char* List = "GalleryCanvas/Sections/Content/ScrollList/Body/ScrollView/Content/";
};

TEST_F(GallerySeenTest, AClickThatNoPlayerCouldMakeStopsTheScriptAtItsLine) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each case is refused for a different reason: no such element, hidden, disabled, scrolled out
    // of its view, and beyond the window's edge. The last two messages differ although the player
    // sees neither element.
    const Case cases[] = {
        {"click Nowhere/AtAll", "click: nothing to click at \"Nowhere/AtAll\""},
        {"click Ads/AdVideoCanvas/AdVideo/btnSkip", "click: \"Ads/AdVideoCanvas/AdVideo/btnSkip\" is hidden"},
        {"click btnLocked", "click: \"btnLocked\" is disabled"},
        {"click RowDuck",
         "click: \"RowDuck\" is scrolled out of view in GalleryCanvas/Sections/Content/ScrollList/Body/ScrollView"},
        {"click TapCount", "click: \"TapCount\" is outside the window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto lines = Run("frames 3\n" + std::string(c.line) + "\nui\n");
        EXPECT_EQ(status, 2);
        EXPECT_NE(errors.find("script:2: " + std::string(c.error)), std::string::npos) << errors;
        // No output proves that the refused click ended the script before `ui`.
        EXPECT_TRUE(lines.empty());
    }
    // What can be seen and taken is tapped.
    Run("frames 3\nclick btnPlant\nclick RowBear\nclick Chick\n");
    EXPECT_EQ(status, 0) << errors;
}

TEST_F(GallerySeenTest, KeepGoingReportsEveryFailureRunsToTheEndAndStillFails) {
    // With this flag a failed line is reported and the next one still runs.
    options.flags.push_back("--keep-going");
    const auto lines = Run("frames 3\nclick btnLocked\nclick RowDuck\nscreenshot /nonexistent/folder/shot.png\nui\n");
    EXPECT_EQ(status, 2);
    // The single line is the final `ui`, so the script got past all three failures, yet the status
    // above is still 2.
    EXPECT_EQ(lines.size(), 1u);
    for (const char* error : {"script:2: click: \"btnLocked\" is disabled", "script:3: click: \"RowDuck\"",
                              "script:4: cannot write the screenshot \"/nonexistent/folder/shot.png\""})
        EXPECT_NE(errors.find(error), std::string::npos) << error << '\n' << errors;
}

TEST_F(GallerySeenTest, UiMarksWhatTheWindowOrAScrollViewHidesAndLeavesOutWhatDrawsNothing) {
    // The three listings are the plain one, the one of `ui all`, and a plain one after F3 has
    // switched the frame-time label on.
    const auto lines = Run("frames 3\nui\nui all\nkey F3\nui\n");
    ASSERT_EQ(status, 0) << errors;
    ASSERT_EQ(lines.size(), 3u);
    const json& ui = lines[0];
    const json* bear = Element(ui, std::string(List) + "RowBear");
    const json* duck = Element(ui, std::string(List) + "RowDuck");
    const json* taps = Element(ui, "GalleryCanvas/Sections/Content/Gestures/Body/TapCount");
    ASSERT_TRUE(bear && duck && taps);
    // An element in plain view carries no "visible" key at all. The key is looked for with the
    // value false on the two that are out of sight.
    EXPECT_FALSE(bear->contains("visible"));
    EXPECT_EQ((*duck)["visible"], false);
    EXPECT_EQ((*taps)["visible"], false);
    // An element outside the window is still listed with its text, so a script can read the
    // counter though it could not click it.
    EXPECT_EQ((*taps)["text"], "Taps: 0");
    // The hidden frame-time label draws nothing: listed only by `ui all`, or once shown.
    EXPECT_FALSE(Element(ui, "Diagnostics/FrameTime"));
    EXPECT_TRUE(Element(lines[1], "Diagnostics/FrameTime"));
    EXPECT_TRUE(Element(lines[2], "Diagnostics/FrameTime"));
    // The full listing has to be longer, as it adds elements that draw nothing.
    EXPECT_GT(lines[1]["elements"].size(), ui["elements"].size());
}

TEST_F(GallerySeenTest, TheWheelZoomsAndResizeGivesTheWindowANewSize) {
    const std::string shot = (options.dataDir / "resized.png").string();
    // The folder is made before the run because the screenshot is written straight into it, and a
    // screenshot into a missing folder fails.
    std::filesystem::create_directories(options.dataDir);
    const auto lines = Run("frames 3\nui\nwheel 206 256 3\nui\nresize 720 1280\nstate\nscreenshot " + shot + "\n");
    ASSERT_EQ(status, 0) << errors;
    // Two `ui` lines and one `state` line; the wheel, resize and screenshot commands print
    // nothing.
    ASSERT_EQ(lines.size(), 3u);
    const json* before = Element(lines[0], "Chick");
    const json* after = Element(lines[1], "Chick");
    ASSERT_TRUE(before && after);
    // A positive wheel step zooms in: the chick's width must grow by more than a tenth.
    EXPECT_GT((*after)["rect"][2].get<double>(), (*before)["rect"][2].get<double>() * 1.1);
    EXPECT_EQ(lines[2]["window"], (json{{"width", 720}, {"height", 1280}, {"fullscreen", false}}));
    EXPECT_TRUE(std::filesystem::exists(shot));
    // The refused lines are a window that is too small, a size without its height, and a wheel
    // step that is not a number.
    for (const char* bad : {"resize 10 10\n", "resize 720\n", "wheel 1 2 nan\n"}) {
        SCOPED_TRACE(bad);
        Run(bad);
        EXPECT_EQ(status, 2);
    }
}

TEST_F(GallerySeenTest, TheBackKeyClosesAVideosEndCard) {
    // The ad card lies below the first six: a slow drag brings it into view.
    const auto lines = Run(
        "frames 2\ndrag 400 850 400 350 30\nframes 30\nframes 12 0.1\n"
        "click GalleryCanvas/Sections/Content/Ads/Body/btnRewarded\nseconds 6\nstate\nkey back\nstate\n");
    ASSERT_EQ(status, 0) << errors;
    ASSERT_EQ(lines.size(), 2u);
    // The first state is taken with the video still up and the second after the back key, where
    // the field is null.
    EXPECT_EQ(lines[0]["adVideo"], "rewardedVideo");
    EXPECT_EQ(lines[1]["adVideo"], nullptr);
}

// The game: the plant panel opens over the farm on its dim layer.
class GameSeenTest : public ScriptTest {};

TEST_F(GameSeenTest, WhatAnOpenPanelCoversIsNotTappedAndUiSaysWhatCoversIt) {
    // The panel and its dim layer lie over every pen.
    const auto lines = Run("frames 30\nclick Farm/Home/Dog\nframes 40\nui\nclick Farm/Home/Duck\n");
    EXPECT_EQ(status, 2);
    EXPECT_NE(errors.find("script:5: click: \"Farm/Home/Duck\" is covered by "), std::string::npos) << errors;
    ASSERT_EQ(lines.size(), 1u);
    const json* duck = Element(lines[0], "Farm/Home/Duck");
    const json* plant = Element(lines[0], "Panels/PlantPanel/plantUIContainer/btnPlant");
    ASSERT_TRUE(duck && plant);
    ASSERT_TRUE(duck->contains("coveredBy"));
    // The listing and the refusal must name the same covering element, so a tester can learn from
    // `ui` why a click would fail.
    EXPECT_NE(errors.find("covered by " + (*duck)["coveredBy"].get<std::string>()), std::string::npos);
    // A button on the panel itself is not covered, although the panel's dim layer lies over the
    // farm.
    EXPECT_FALSE(plant->contains("coveredBy"));
    // An area's sign far down the farm is not on screen; the camera's bounds draw nothing.
    const json* savanna = Element(lines[0], "Farm/Savanna/Billboard");
    ASSERT_TRUE(savanna);
    // The sign is listed but marked as out of sight, whereas an element that draws nothing is left
    // out of the listing altogether.
    EXPECT_EQ((*savanna)["visible"], false);
    EXPECT_FALSE(Element(lines[0], "CameraBounds"));
}

TEST_F(GameSeenTest, FullscreenTogglesWithTheKeysAndIsKeptAcrossARestartAndALaunch) {
    // F11 turns fullscreen on, and the third state, after the restart, must still show it.
    auto lines = Run("state\nkey F11\nstate\nrestart\nstate\n");
    ASSERT_EQ(status, 0) << errors;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["window"]["fullscreen"], false);
    EXPECT_EQ(lines[1]["window"]["fullscreen"], true);
    EXPECT_EQ(lines[2]["window"]["fullscreen"], true);
    // A second run over the same data directory stands for a new launch. It starts in fullscreen,
    // and Alt+Enter turns it off again.
    lines = Run("state\nkey Alt+Enter\nstate\n");
    ASSERT_EQ(status, 0) << errors;
    EXPECT_EQ(lines.at(0)["window"]["fullscreen"], true);
    EXPECT_EQ(lines.at(1)["window"]["fullscreen"], false);
    // The switch back to a window has to be kept as well, so a third run looks at the state it
    // starts with.
    lines = Run("state\n");
    EXPECT_EQ(lines.at(0)["window"]["fullscreen"], false);
}

TEST_F(GameSeenTest, KeysGoByTheirNamesInAnyCase) {
    // Upper, lower and mixed case are accepted, and so is a modifier in front of a key's name.
    Run("key back\nkey ESCAPE\nkey f3\nkey Shift+Tab\nkey enter\n");
    EXPECT_EQ(status, 0) << errors;
    Run("key home\n");
    EXPECT_EQ(status, 2);
    // The refusal repeats the word as typed and lists the names that would have been taken.
    EXPECT_NE(errors.find("script:1: unknown key \"home\"; NAME is back (Escape), F3, F11, Enter or Tab"),
              std::string::npos)
        << errors;
}

}  // namespace
