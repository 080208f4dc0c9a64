// The script's own levers: time and the currencies. A value the game could never hold
// stops the script (status 2) before anything is saved.
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/script/ScriptRunner.h"
#include "common/ScriptTest.h"
#include "core/FileRead.h"
#include "persistence/DurableFile.h"

namespace {

class CoreCommandsTest : public Tallgrass::Testing::ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        // A fixed start makes the time in the save predictable to the second.
        options.clock = "2026-12-23T12:00:00";
    }
    // The save the script's quit wrote (or the start's, when the script stopped).
    nlohmann::json Saved() const {
        // A missing save is read as JSON null, so the parser never gets an empty text.
        const auto text = Tallgrass::Persistence::ReadWholeFile(options.dataDir / "GameData" / "gameData.json");
        return nlohmann::json::parse(text.value_or("null"));
    }
};

TEST_F(CoreCommandsTest, ValuesTheGameCannotHoldAreRefusedAndNotSaved) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Several cases sit just past a limit: 6 hours at 60 frames a second are 6 x 3600 x 60 =
    // 1296000 frames, and 1296001 is one more. A DT of 1e300 is refused by itself, while 1e30,
    // which a float32 can hold, is refused only once it is multiplied by N.
    const Case cases[] = {
        {"model hearts nan\n", "N must be a non-negative number of hearts"},
        {"model hearts inf\n", "N must be a non-negative number of hearts"},
        {"model hearts -5\n", "N must be a non-negative number of hearts"},
        {"model gems -5\n", "N must be a non-negative number of gems"},
        {"clock +nan\n", "S must be a number of seconds that keeps the clock within the years 1 to 9999"},
        {"clock +inf\n", "S must be a number of seconds that keeps the clock within the years 1 to 9999"},
        {"clock +1e300\n", "S must be a number of seconds that keeps the clock within the years 1 to 9999"},
        {"clock -1e300\n", "S must be a number of seconds that keeps the clock within the years 1 to 9999"},
        {"clock +252000000000\n",  // 7986 years on: past 9999
         "S must be a number of seconds that keeps the clock within the years 1 to 9999"},
        {"away 1e300\n", "S must be a number of seconds that keeps the clock within the years 1 to 9999"},
        {"frames 1 1e300\n", "DT must be a non-negative number of seconds"},
        {"frames 1 1e30\n", "N times DT must be a number of seconds that keeps the clock within the years 1 to 9999"},
        {"frames 1296001\n", "N must be from 0 to 1296000 frames (6 hours at 60 a second)"},
        {"seconds 1e18\n", "S must be from 0 to 21600 seconds"},
        {"seconds 1e9\n", "S must be from 0 to 21600 seconds"},
        {"seconds inf\n", "S must be from 0 to 21600 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Run(c.script);
        EXPECT_EQ(status, 2);
        EXPECT_NE(errors.find(std::string("script:1: ") + c.error), std::string::npos) << errors;
        const nlohmann::json saved = Saved();
        // All the cases share one data folder, so a bad value that reached the save would also
        // show up in the cases after it. The start's 30 hearts, 50 gems and clock time must stand
        // after each one.
        EXPECT_EQ(saved["income"], 30.0);
        EXPECT_EQ(saved["gem"], 50);
        EXPECT_EQ(saved["LastSavedDateTime"], "2026-12-23T12:00:00");
    }
    // The largest values still run.
    Run("clock 9999-12-31T23:59:00\nclock +59\nmodel hearts 1e300\nmodel gems 0\n");
    // 23:59:00 plus 59 seconds is the last second of the year 9999, the latest time the clock may
    // hold.
    EXPECT_EQ(status, 0) << errors;
    EXPECT_EQ(Saved()["LastSavedDateTime"], "9999-12-31T23:59:59");
}

// The frames' float32 times must not lose or gain time on the clock: the quit at the
// end saves the clock's time, to the second.
TEST_F(CoreCommandsTest, SecondsAndFramesMoveTheClockByExactlyTheirTime) {
    struct Case {
        const char* script;
        const char* savedAt;
    };
    // The save keeps whole seconds, so the smallest loss shows: 59.999999 and 0.000001 must make
    // 12:01:00, and a sum a hair short would be saved as 12:00:59. Ten steps of 0.1, which has no
    // exact binary form, must likewise reach a full second.
    const Case cases[] = {
        {"seconds 10\n", "2026-12-23T12:00:10"},
        {"frames 600\n", "2026-12-23T12:00:10"},
        {"seconds 0.1\nseconds 0.1\nseconds 0.1\nseconds 0.1\nseconds 0.1\nseconds 0.1\nseconds 0.1\nseconds 0.1\n"
         "seconds 0.1\nseconds 0.1\n",
         "2026-12-23T12:00:01"},
        {"seconds 59.999999\nclock +0.000001\n", "2026-12-23T12:01:00"},
        {"frames 4 0.25\n", "2026-12-23T12:00:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Each case needs a new game. Otherwise it would load a save whose time lies after the
        // fixed start of the clock.
        std::filesystem::remove_all(options.dataDir);
        Run(c.script);
        ASSERT_EQ(status, 0) << errors;
        EXPECT_EQ(Saved()["LastSavedDateTime"], c.savedAt);
    }
}

// What a fuzzer's scripts run under: few frames and nothing written outside the data
// folder. The program's scripts have neither limit, but no script reads past 16 MB.
TEST_F(CoreCommandsTest, AScriptStopsAtItsLimits) {
    // The picture's path lies beside the data folder, not in it, so writing it would count as an
    // effect outside.
    const auto screenshot = options.dataDir.parent_path() / (options.dataDir.filename().string() + ".png");
    const struct {
        std::string script;
        const char* error;
    } cases[] = {
        {"frames 5\nscreenshot " + screenshot.string() + "\nstate\n", "script:2: this run writes no screenshots"},
        {"frames 5\nframes 6\nstate\n", "script:2: the script may run no more than 10 frames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::istringstream script(c.script);
        std::ostringstream out;
        ::testing::internal::CaptureStderr();
        // RunScript is called directly because the limits are passed to it as an argument. Its
        // errors go to the standard error stream, hence the capture around the call.
        const int limited = Tallgrass::App::RunScript(options, script, out, {.maxFrames = 10, .outsideEffects = false});
        const std::string refusals = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(limited, 2);
        EXPECT_NE(refusals.find(c.error), std::string::npos) << refusals;
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_FALSE(std::filesystem::exists(screenshot));

    // The filler alone is as long as the limit and the two characters before it go past. The line
    // is a plain comment, so only the script's size can stop it.
    Run("# " + std::string(Tallgrass::MaxReadFileBytes, '#') + "\nstate\n");
    EXPECT_EQ(status, 2);
    // Only the first 300 characters are shown on a failure, in case the message carries the script
    // along.
    EXPECT_NE(errors.find("script:1: the script is larger than 16 MB"), std::string::npos) << errors.substr(0, 300);
}

}  // namespace
