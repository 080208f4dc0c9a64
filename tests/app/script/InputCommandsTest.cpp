/*
 * Sends taps, clicks, pinches and drags to the gallery scene by script and reads their effect back
 * from the printed `ui` listings. Run builds new options for each script but keeps the test's data
 * directory, and hands back status, parsed lines and errors together. The lookup helpers then take
 * an element's text or rectangle from a listing, so a test compares what stood there before and
 * after an input. Refused input shows as status 2.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "common/ScriptTest.h"
#include "common/TallgrassTest.h"

namespace {

using Tallgrass::App::Options;

// Scripts against the gallery, whose gesture card counts the taps on its chick.
class InputCommandsTest : public Tallgrass::Testing::TallgrassTest {
protected:
    using Result = Tallgrass::Testing::ScriptResult;

    void TearDown() override {
        std::filesystem::remove_all(dataDir);
        TallgrassTest::TearDown();
    }

    Result Run(const std::string& script) {
        Options options;
        options.command = "script";
        options.dataDir = dataDir;
        options.resources = std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources";
        options.values["--scene"] = "gallery";
        return Tallgrass::Testing::RunScriptText(options, script);
    }

    // The pointer leads into `ui`, so the listing must outlive it. A path that is not listed gives
    // null.
    static const nlohmann::json* Element(const nlohmann::json& ui, const std::string& path) {
        for (const auto& element : ui["elements"])
            if (element["path"] == path) return &element;
        return nullptr;
    }
    // A missing counter gives an empty text, which fails a comparison with "Taps: N" instead of
    // dereferencing null.
    static std::string TapCount(const nlohmann::json& ui) {
        const auto* element = Element(ui, "GalleryCanvas/Sections/Content/Gestures/Body/TapCount");
        return element ? (*element)["text"].get<std::string>() : "";
    }
    // A chick that is not listed gives a JSON null, so callers check is_array before they index
    // the rectangle.
    static nlohmann::json ChickRect(const nlohmann::json& ui) {
        const auto* element = Element(ui, "Chick");
        return element ? (*element)["rect"] : nlohmann::json();
    }

    // The process id keeps test processes that run at the same time out of each other's saves.
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("tallgrass-input-script-" + std::to_string(::getpid()));
};

TEST_F(InputCommandsTest, ClickAndTapReachTheChickAndAnUnknownPathStopsTheScript) {
    const Result result = Run(
        "click Chick\n"
        "ui\n"
        "tap 206 256\n"
        "press 206 256\n"
        "release 206 256\n"
        "ui\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(TapCount(result.lines[0]), "Taps: 1");
    // The tap makes two and the press with its release makes three, so the pair counts as one tap.
    EXPECT_EQ(TapCount(result.lines[1]), "Taps: 3");

    const Result unknown = Run("click Chick\nclick Nowhere/AtAll\nui\n");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.errors.find("script:2: click: nothing to click at \"Nowhere/AtAll\""), std::string::npos)
        << unknown.errors;
    // The script stops at its second line, so the `ui` on the third never prints.
    EXPECT_TRUE(unknown.lines.empty());
}

TEST_F(InputCommandsTest, PinchZoomsAndDragPansTheCamera) {
    const Result result = Run(
        "ui\n"
        "pinch 270 200 0.5\n"
        "ui\n"
        "drag 300 200 200 200 5\n"
        "ui\n"
        "tap 206 256\n"
        "ui\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 4u);
    const auto start = ChickRect(result.lines[0]), pinched = ChickRect(result.lines[1]),
               dragged = ChickRect(result.lines[2]);
    ASSERT_TRUE(start.is_array() && pinched.is_array() && dragged.is_array());
    // Zooming out shows the chick smaller; the meadow then follows the finger left.
    EXPECT_LT(pinched[2].get<double>(), start[2].get<double>() * 0.6);
    // The drag runs from x 300 to 200, and at least half of those 100 units must show in the
    // chick's left edge.
    EXPECT_LT(dragged[0].get<double>(), pinched[0].get<double>() - 50);
    // An unchanged height shows that the drag moved the view without zooming it.
    EXPECT_DOUBLE_EQ(dragged[3].get<double>(), pinched[3].get<double>());
    // Where the chick stood at first is meadow now: the tap reaches nothing.
    EXPECT_EQ(TapCount(result.lines[3]), "Taps: 0");
}

TEST_F(InputCommandsTest, BadInputArgumentsStopTheScript) {
    // These are missing arguments, a word for a number, a drag of zero steps, a pinch by zero or
    // by NaN, a key without a known name and a click without a path.
    for (const char* line : {"tap 1\n", "tap 1 x\n", "drag 1 2 3\n", "drag 0 0 1 1 0\n", "pinch 1 2 0\n", "pinch 1 2 nan\n",
                             "key home\n", "click\n"}) {
        SCOPED_TRACE(line);
        const Result result = Run(line);
        EXPECT_EQ(result.status, 2);
    }
}

}  // namespace
