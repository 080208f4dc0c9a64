#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "app/CommandLine.h"

namespace Tallgrass::App {

class ScriptContext;

// Runs one line of a script in `context` (nothing for a blank line or a comment).
// Throws ScriptError for an unknown command or a bad argument.
void RunScriptLine(ScriptContext& context, const std::string& line);

// Runs a script: one command per line, '#' starts a comment. Returns the process
// status: 0, or 2 after an unknown command or a bad argument (named by line on
// standard error).
int RunScript(const Options& options, std::istream& script, std::ostream& out);

// `tallgrass script [FILE]`.
int RunScriptCommand(const Options& options);

}  // namespace Tallgrass::App
