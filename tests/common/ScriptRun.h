#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/script/ScriptRunner.h"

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

}  // namespace Tallgrass::Testing
