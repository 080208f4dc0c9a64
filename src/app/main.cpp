// The program: parse the command line and start what it names.
#include <iostream>
#include <variant>

#include "app/CommandLine.h"
#include "app/IconCommand.h"
#include "app/script/ScriptRunner.h"
#include "app/tools/DataCheck.h"
#include "app/tools/Simulator.h"
#include "app/WindowedCommand.h"
#include "core/DataErrors.h"
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserCommand.h"
#endif
#include "persistence/DataFolderLock.h"

namespace {

// Returns the chosen command's own status unchanged. Exceptions pass through to main, which turns
// two types of them into messages.
int Dispatch(const Tallgrass::App::Options& options) {
    using namespace Tallgrass::App;
    // Tested before the command name, so the icon is rendered whatever command the options hold.
    if (options.renderIcon) return RunRenderIconCommand(options);
    if (options.command == "script") return RunScriptCommand(options);
    if (options.command == "sim") return RunSimCommand(options);
    if (options.command == "check-data") return RunCheckDataCommand(options);
#ifdef __EMSCRIPTEN__
    // The page is the window, and the browser runs its loop.
    if (options.command == "gallery" || options.command == "play") return RunBrowserCommand(options);
#else
    if (options.command == "gallery" || options.command == "play") return RunWindowedCommand(options);
#endif
    // Reached when no comparison above matched the command name.
    std::cerr << "tallgrass: \"" << options.command << "\" is not available in this build yet\n";
    return 1;
}

}  // namespace

// The status is 2 for a command line that does not parse, 1 for a data folder in use or broken
// data, 0 after version or help, and otherwise whatever Dispatch returned.
int main(int argc, char** argv) {
    using namespace Tallgrass::App;
    auto parsed = ParseCommandLine(argc, argv);
    // get_if gives null unless the variant holds an error, so a good command line skips this
    // block.
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::cerr << "tallgrass: " << error->message << '\n' << UsageLine(error->command) << '\n';
        return 2;
    }
    // A reference into `parsed`, which therefore has to stay alive and unchanged until the command
    // returns.
    const Options& options = std::get<Options>(parsed);
    // Version and help return before Dispatch, so neither starts a command; given both, version
    // wins.
    if (options.Has("--version")) {
        std::cout << "tallgrass " << TALLGRASS_VERSION << '\n';
        return 0;
    }
    if (options.Has("--help")) {
        std::cout << (options.commandNamed ? CommandUsageText(options.command) : UsageText());
        if (options.command == "script") std::cout << '\n' << ScriptLanguageHelp();
        return 0;
    }
    try {
        return Dispatch(options);
    } catch (const Tallgrass::Persistence::DataFolderInUse& error) {
        std::cerr << "tallgrass: " << error.what() << '\n';
        return 1;
    } catch (const Tallgrass::DataError& error) {
        // Broken shipped data: every fault with its place, one a line, and no game.
        Tallgrass::DataErrors errors;
        // PrintDataErrors takes a collection, so the single caught error is wrapped in one.
        errors.Add(error);
        PrintDataErrors(std::cerr, errors);
        return 1;
    }
}
