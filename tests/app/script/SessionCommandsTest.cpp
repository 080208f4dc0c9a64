// The script commands of the app's life cycle: a relaunch in a script is a real save
// and a real load in the same data directory.
#include <fstream>
#include <iterator>
#include <string>

#include "common/ScriptTest.h"

namespace {

using Tallgrass::Testing::ScriptResult;

class SessionCommandsTest : public Tallgrass::Testing::ScriptTest {
protected:
    ScriptResult RunScript(const std::string& script) { return Tallgrass::Testing::RunScriptText(options, script); }
};

TEST_F(SessionCommandsTest, ARestartComesBackToTheSavedGame) {
    const ScriptResult run = RunScript(
        "model hearts 1000\n"
        "model plant 0 0\n"
        "model plant 0 1\n"
        "model upgrade 0 0 1\n"
        "seconds 60\n"
        "state\n"
        "restart\n"
        "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2u);
    const nlohmann::json& before = run.lines[0];
    const nlohmann::json& after = run.lines[1];
    // The relaunch pays the time since the last save (which keeps whole seconds) as a
    // silent while-away bonus: under a second, at one heart per second here.
    EXPECT_NEAR(after["hearts"].get<double>(), before["hearts"].get<double>(), 1.0);
    for (const char* key : {"gems", "incomePerSecond", "globalIncomePerSecond", "level", "levelProgress",
                            "generatorCount", "language"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(after[key], before[key]);
    }
    ASSERT_EQ(after["environments"].size(), before["environments"].size());
    for (std::size_t e = 0; e < before["environments"].size(); ++e) {
        const nlohmann::json& was = before["environments"][e];
        const nlohmann::json& is = after["environments"][e];
        EXPECT_EQ(is["unlocked"], was["unlocked"]);
        for (std::size_t g = 0; g < was["generators"].size(); ++g) {
            SCOPED_TRACE(was["generators"][g]["name"].get<std::string>());
            EXPECT_EQ(is["generators"][g]["planted"], was["generators"][g]["planted"]);
            EXPECT_EQ(is["generators"][g]["level"], was["generators"][g]["level"]);
        }
    }
    EXPECT_EQ(before["environments"][0]["generators"][0]["level"], 2);
    EXPECT_EQ(after["environments"][0]["generators"][1]["planted"], true);
    EXPECT_GT(after["incomePerSecond"].get<double>(), 0);

    std::ifstream in(options.dataDir / "GameData" / "gameData.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const nlohmann::json document = nlohmann::json::parse(text);
    for (const auto& environment : document["environments"])
        for (const auto& generator : environment["generatorBases"])
            EXPECT_EQ(generator["$type"], "Tallgrass.Models.Generator, Tallgrass");
}

TEST_F(SessionCommandsTest, ALanguageSwitchedBeforeAPauseSurvivesARestartAndALaunch) {
    ScriptResult run = RunScript("state\nlanguage Español\nstate\npause\nrestart\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[0]["language"], "English");
    EXPECT_EQ(run.lines[1]["language"], "Español");
    EXPECT_EQ(run.lines[2]["language"], "Español");
    EXPECT_NE(run.errors.find("Serializer worked"), std::string::npos);

    run = RunScript("state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.lines.at(0)["language"], "Español");
}

TEST_F(SessionCommandsTest, AnUnknownLanguageIsRefusedWithTheShippedOnes) {
    const ScriptResult run = RunScript("language Klingon\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("unknown language \"Klingon\" (shipped: English, Español)"), std::string::npos)
        << run.errors;
}

TEST_F(SessionCommandsTest, EachRunContinuesTheGameOfTheLastOne) {
    ASSERT_EQ(RunScript("model hearts 500\n").status, 0);
    const ScriptResult run = RunScript("state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.lines.at(0)["hearts"], 500.0);
    EXPECT_EQ(run.lines.at(0)["isFirstSessionEnded"], true);
}

// A player who leaves while the splash still shows (a browser tab switched away at
// once) is paid that absence once: the offer made when the game is ready covers it.
TEST_F(SessionCommandsTest, AnAbsenceDuringTheOpeningSplashIsPaidOnce) {
    ASSERT_EQ(RunScript("model hearts 10\nmodel plant 0 0\nseconds 1\n").status, 0);
    const std::string saved = options.dataDir.string() + "-saved";
    std::filesystem::copy(options.dataDir, saved, std::filesystem::copy_options::recursive);
    options.flags.push_back("--splash");
    const ScriptResult afterSplash = RunScript("seconds 3\naway 100\nseconds 1\nstate\n");
    std::filesystem::remove_all(options.dataDir);
    std::filesystem::rename(saved, options.dataDir);
    const ScriptResult duringSplash = RunScript("frames 10\naway 100\nseconds 4\nstate\n");
    ASSERT_EQ(afterSplash.status, 0) << afterSplash.errors;
    ASSERT_EQ(duringSplash.status, 0) << duringSplash.errors;
    const double once = afterSplash.lines.at(0)["hearts"].get<double>();
    EXPECT_GT(once, 100.0);
    // The runs differ only in when the clock stood still: at most a few seconds' income.
    EXPECT_NEAR(duringSplash.lines.at(0)["hearts"].get<double>(), once, 5.0);
}

}  // namespace
