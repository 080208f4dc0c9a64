// The settings as a script sees them: "preferences" and "openedLinks" in the state line.
#include "common/ScriptTest.h"

namespace {

using Tallgrass::Testing::ScriptTest;

class SettingsCommandsTest : public ScriptTest {};

TEST_F(SettingsCommandsTest, TheStateShowsTheStoredSwitchesAcrossARestartAndTheLinksOpenedInstead) {
    // Each panel gets 40 frames to open before a button on it is clicked. The switches are clicked
    // before the second state and not again after the restart, so the third state shows what was
    // stored.
    const auto lines = Run(
        "frames 30\nstate\nclick btnSettings\nframes 40\nclick btnSound\nclick btnReduceMotion\nstate\nrestart\n"
        "frames 30\nclick btnSettings\nframes 40\nclick btnCredits\nframes 40\nclick SDL2\nstate\n");
    ASSERT_EQ(status, 0) << errors;
    ASSERT_EQ(lines.size(), 3u);
    // On a new game no preference has been stored, which reads as null and not as a default value.
    EXPECT_EQ(lines[0]["preferences"], nlohmann::json::parse(R"({"sound": null, "music": null, "vib": null,
                                                                 "reduceMotion": null, "textSize": null, "numbers": null,
                                                                 "rateUsState": null})"));
    EXPECT_EQ(lines[0]["openedLinks"], nlohmann::json::array());
    // The second line comes before the restart and the third after it, and both must agree. The
    // switches are kept as the texts "True" and "False".
    for (const auto& line : {lines[1], lines[2]}) {
        EXPECT_EQ(line["preferences"]["sound"], "False");
        EXPECT_EQ(line["preferences"]["reduceMotion"], "True");
    }
    // The clicked link is recorded in the state, and the log must name it too.
    EXPECT_EQ(lines[2]["openedLinks"], nlohmann::json::parse(R"(["https://www.libsdl.org/"])"));
    EXPECT_NE(errors.find("Opening link: https://www.libsdl.org/"), std::string::npos) << errors;
}

TEST_F(SettingsCommandsTest, TheOptionsAreClickedShownInTheStateAndKeptAcrossARestart) {
    const auto lines = Run(
        "frames 30\nmodel hearts 1234567\nclick btnSettings\nframes 40\nclick btnOptions\nframes 40\n"
        "click btnTextSize150\nclick btnNumbersScientific\nframes 1\nstate\nrestart\nframes 30\nstate\nui\n");
    ASSERT_EQ(status, 0) << errors;
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : {lines[0], lines[1]}) {
        // The text size is a number in the state, while the number format below is a word.
        EXPECT_EQ(line["preferences"]["textSize"], 150);
        EXPECT_EQ(line["preferences"]["numbers"], "scientific");
    }
    // Stays empty if the hearts label is not listed, so the comparison below fails.
    std::string hearts;
    for (const auto& element : lines[2]["elements"])
        if (element["path"] == "HUD/TopBar/Hearts/currHeartText") hearts = element.value("text", "");
    // With scientific numbers chosen, 1234567 is 1.234567 times ten to the sixth and is shown with
    // two decimals. This proves that the option still works after the restart.
    EXPECT_EQ(hearts, "1.23e6");
}

}  // namespace
