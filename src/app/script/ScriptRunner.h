#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "app/CommandLine.h"

namespace Tallgrass::App {

// Runs a script: one command per line, '#' starts a comment. Returns the process
// status: 0, or 2 after an unknown command or a bad argument (named by line on
// standard error).
int RunScript(const Options& options, std::istream& script, std::ostream& out);

// `tallgrass script [FILE]`.
int RunScriptCommand(const Options& options);

// The commands of the language, as `help` lists them (for `tallgrass script --help`).
std::string ScriptLanguageHelp();

}  // namespace Tallgrass::App
