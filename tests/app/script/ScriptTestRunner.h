#pragma once

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/script/ScriptRunner.h"
#include "common/TallgrassTest.h"

namespace Tallgrass::Testing {

// Runs scripts in this process, as `tallgrass script` does, in a data directory of its
// own; each printed line comes back as JSON.
class ScriptTest : public TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // The session brings its own clock and random source, as the program does.
        Servarium::Unregister<IClock>(&clock);
        Servarium::Unregister<IRandom>(&random);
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

    std::vector<nlohmann::json> Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        testing::internal::CaptureStderr();
        status = App::RunScript(options, in, out);
        errors = testing::internal::GetCapturedStderr();
        std::vector<nlohmann::json> lines;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    App::Options options;
    int status = -1;
    std::string errors;  // standard error: refusals and log lines
};

}  // namespace Tallgrass::Testing
