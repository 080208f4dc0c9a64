// The script commands of the app's life cycle, run through the program itself: a
// relaunch in a script is a real save and a real load in the same data directory.
#include "common/TallgrassTest.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct ScriptRun {
    int status = -1;
    std::vector<Json> states;
    std::string errors;
};

class SessionCommandsTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        dataDir = fs::temp_directory_path() / ("tallgrass-script-" + std::to_string(std::random_device{}()));
        fs::create_directories(dataDir);
    }
    void TearDown() override {
        fs::remove_all(dataDir);
        TallgrassTest::TearDown();
    }

    ScriptRun RunScript(const std::string& script) {
        const fs::path scriptFile = dataDir / "script.txt";
        const fs::path errorFile = dataDir / "stderr.txt";
        std::ofstream(scriptFile) << script;
        const std::string command = std::string(TALLGRASS_BINARY) + " script " + scriptFile.string() +
                                    " --data-dir " + dataDir.string() + " --clock 2026-12-23T10:00:00 2>" +
                                    errorFile.string();
        ScriptRun run;
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) run.states.push_back(Json::parse(line));
        std::ifstream err(errorFile);
        run.errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        return run;
    }

    fs::path dataDir;
};

TEST_F(SessionCommandsTest, ARestartComesBackToTheSavedGame) {
    const ScriptRun run = RunScript(
        "model hearts 1000\n"
        "model plant 0 0\n"
        "model plant 0 1\n"
        "model upgrade 0 0 1\n"
        "seconds 60\n"
        "state\n"
        "restart\n"
        "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    const Json& before = run.states[0];
    const Json& after = run.states[1];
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
        const Json& was = before["environments"][e];
        const Json& is = after["environments"][e];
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

    std::ifstream in(dataDir / "GameData" / "gameData.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const Json document = Json::parse(text);
    for (const auto& environment : document["environments"])
        for (const auto& generator : environment["generatorBases"])
            EXPECT_EQ(generator["$type"], "Tallgrass.Models.Generator, Tallgrass");
}

TEST_F(SessionCommandsTest, ALanguageSwitchedBeforeAPauseSurvivesARestartAndALaunch) {
    ScriptRun run = RunScript("state\nlanguage Español\nstate\npause\nrestart\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0]["language"], "English");
    EXPECT_EQ(run.states[1]["language"], "Español");
    EXPECT_EQ(run.states[2]["language"], "Español");
    EXPECT_NE(run.errors.find("Serializer worked"), std::string::npos);

    run = RunScript("state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.states.at(0)["language"], "Español");
}

TEST_F(SessionCommandsTest, AnUnknownLanguageIsRefusedWithTheShippedOnes) {
    const ScriptRun run = RunScript("language Klingon\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("unknown language \"Klingon\" (shipped: English, Español)"), std::string::npos)
        << run.errors;
}

TEST_F(SessionCommandsTest, EachRunContinuesTheGameOfTheLastOne) {
    ASSERT_EQ(RunScript("model hearts 500\n").status, 0);
    const ScriptRun run = RunScript("state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.states.at(0)["hearts"], 500.0);
    EXPECT_EQ(run.states.at(0)["isFirstSessionEnded"], true);
}

}  // namespace
