#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "app/CommandLine.h"

namespace Tallgrass::App {

// What a script may do besides playing. The program's scripts may do everything; a
// script from a fuzzer runs few frames and reaches nothing outside its data folder.
struct ScriptLimits {
    long long maxFrames = -1;   // frames the whole script may run; negative: no limit
    bool outsideEffects = true;  // screenshots to any file, waits in real time
};

class ScriptContext;

// Runs one line of a script in `context` (nothing for a blank line or a comment).
// Throws ScriptError for an unknown command or a bad argument.
void RunScriptLine(ScriptContext& context, const std::string& line);

// Runs a script: one command per line, '#' starts a comment. Returns the process
// status: 0, or 2 after an unknown command or a bad argument (named by line on
// standard error), a script over its limits or one longer than 16 MB.
int RunScript(const Options& options, std::istream& script, std::ostream& out, const ScriptLimits& limits = {});

// `tallgrass script [FILE]`.
int RunScriptCommand(const Options& options);

// The commands of the language, as `help` lists them (for `tallgrass script --help`).
std::string ScriptLanguageHelp();

}  // namespace Tallgrass::App
