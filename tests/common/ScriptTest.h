#pragma once

// The one way tests run a script: in this process, exactly as `tallgrass script` does
// (the program itself, for what only a process shows, runs through RunTallgrass).
//
//   ScriptResult run = RunScriptText(options, "frames 30\nstate\n");
//   class MyTest : public ScriptTest { ... Run("state\n") ... };   // own data folder

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/script/ScriptRunner.h"
#include "common/TallgrassTest.h"

namespace Tallgrass::Testing {

// What a script run gives back: its status, its printed lines as JSON, its error text.
struct ScriptResult {
    int status = 0;
    std::vector<nlohmann::json> lines;
    std::string errors;
};

inline ScriptResult RunScriptText(const App::Options& options, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    ::testing::internal::CaptureStderr();
    ScriptResult result;
    result.status = App::RunScript(options, in, out);
    result.errors = ::testing::internal::GetCapturedStderr();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) result.lines.push_back(nlohmann::json::parse(line));
    return result;
}

// Scripts in a data folder of their own, on the shipped resources and a fixed clock;
// successive runs in one test continue the same game, as launches of the app do.
class ScriptTest : public TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // The session brings its own clock and random source, as the program does.
        Servarium::Unregister<IClock>(&clock);
        Servarium::Unregister<IRandom>(&random);
        options.command = "script";
        options.dataDir = std::filesystem::temp_directory_path() /
                          ("tallgrass-script-" + std::to_string(std::random_device{}()));
        options.clock = "2026-12-23T10:00:00";
        options.resources = std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources";
    }
    void TearDown() override {
        TallgrassTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(options.dataDir, ignored);
    }

    // The printed lines; `status` and `errors` keep the rest of the run.
    std::vector<nlohmann::json> Run(const std::string& script) {
        ScriptResult result = RunScriptText(options, script);
        status = result.status;
        errors = result.errors;
        return result.lines;
    }

    App::Options options;
    int status = -1;
    std::string errors;  // standard error: refusals and log lines
};

}  // namespace Tallgrass::Testing
