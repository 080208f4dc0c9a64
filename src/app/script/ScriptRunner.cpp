/*
 * Reads a script line by line and plays it against one game session. RunScript fills a
 * CommandTable, starts the session and ties both together in a ScriptContext. Each line is then
 * cut into words, the table finds a handler by the first one or two of them, and the handler gets
 * the rest as arguments. A bad line travels up as a ScriptError to the loop in RunScript, which
 * stops with status 2 or, with --keep-going, remembers the failure and reads on.
 */
#include "app/script/ScriptRunner.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "core/FileRead.h"
#include "core/Log.h"
#include "presentation/SceneCatalog.h"

namespace Tallgrass::App {
namespace {

// The next line without its line feed, or nothing at the end of the script. A line
// is read only while the script stays within 16 MB, which no script comes near:
// `total` counts what was read before.
std::optional<std::string> NextLine(std::istream& script, std::size_t& total) {
    std::string line;
    // Tells an empty line from the end of the script: a blank line still read its line feed and
    // comes back as "", while the end read nothing. A last line without a line feed is returned
    // too.
    bool any = false;
    for (int c; (c = script.get()) != std::char_traits<char>::eof();) {
        any = true;
        if (++total > MaxReadFileBytes) throw ScriptError("the script " + TooLargeError());
        if (c == '\n') return line;
        line.push_back(static_cast<char>(c));
    }
    if (!any) return std::nullopt;
    return line;
}

// A '#' cuts the line wherever it stands, even inside a word: "a b#c d" gives "a" and "b". There
// is no quoting, so an argument cannot hold a space.
std::vector<std::string> Words(const std::string& line) {
    std::string text = line;
    if (auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// A scene other than the game (the gallery) plays no game of the player's: in the
// player's own folder it keeps nothing, not even the camera.
Models::SaveUse ScriptSaveUse(const Options& options) {
    const std::string scene = options.Value("--scene").value_or(Presentation::DefaultSceneName);
    if (scene != Presentation::DefaultSceneName && IsPlayersDataFolder(options.dataDir)) return Models::SaveUse::None;
    return Models::SaveUse::LoadAndSave;
}

// A line that names no command: the commands that begin with its first word, when
// there are any ("model" alone, "model fly").
std::string UnknownCommandMessage(const CommandTable& table, const std::vector<std::string>& words) {
    // Needs at least one word; RunScriptLine has returned before this for a blank line.
    const auto begun = table.EntriesOf(words[0]);
    if (begun.empty()) return "unknown command " + Quoted(words[0]) + " (help lists the commands)";
    const std::string said = words.size() > 1 ? words[0] + " " + words[1] : words[0];
    const std::string text =
        words.size() > 1 ? "unknown command " + Quoted(said) + "; " : Quoted(said) + " is not a whole command; ";
    std::string list = CommandReference(begun);
    if (!list.empty()) list.pop_back();  // the runner ends the message's line
    return text + words[0] + " is followed by one of:\n" + list;
}

}  // namespace

// A name added again gets the new handler but keeps its first help entry and its place, so the
// help lists it once.
void CommandTable::Add(const std::string& name, CommandHelp help, CommandHandler handler) {
    if (!commands.count(name)) entries.push_back({name, std::move(help)});
    commands[name] = std::move(handler);
}

std::vector<const CommandTable::Entry*> CommandTable::EntriesOf(const std::string& word) const {
    std::vector<const Entry*> found;
    // The space after the word makes it match whole words only: "model" finds "model shop" but
    // would not find "models".
    for (const Entry& entry : entries)
        if (entry.name == word || entry.name.rfind(word + " ", 0) == 0) found.push_back(&entry);
    return found;
}

// The two-word name is tried first, so a longer command wins over a one-word command with the same
// beginning. `nameLength` tells the caller how many words to drop before the arguments and is left
// as it was when nothing is found. `words` must not be empty.
const CommandHandler* CommandTable::Find(const std::vector<std::string>& words, std::size_t& nameLength) const {
    if (words.size() >= 2) {
        if (auto it = commands.find(words[0] + " " + words[1]); it != commands.end()) {
            nameLength = 2;
            return &it->second;
        }
    }
    if (auto it = commands.find(words[0]); it != commands.end()) {
        nameLength = 1;
        return &it->second;
    }
    return nullptr;
}

void ScriptContext::Print(const nlohmann::ordered_json& json) {
    // An indent of -1 keeps the JSON on one line, and `replace` puts a substitute character for
    // invalid UTF-8, where the default handler would throw. The flush lets a program reading the
    // output see each answer at once.
    out << json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
}

void ScriptContext::PrintText(const std::string& text) {
    out << text;
    out.flush();
}

void ScriptContext::Refuse(const std::string& message) { throw ScriptError(message); }

void ScriptContext::Frame(float deltaTime) {
    // Checked before the frame runs: with a limit of 3, the fourth call throws. The frame is
    // counted before it is played, so one that ends in an exception counts as well.
    if (limits.maxFrames >= 0 && framesRun >= limits.maxFrames)
        throw ScriptError("the script may run no more than " + std::to_string(limits.maxFrames) + " frames");
    ++framesRun;
    session.Frame(deltaTime);
}

// std::stod stops at the first character it cannot use, so comparing `used` with the length
// refuses "12px". Text without a number and values out of range make it throw, which ends in the
// same message. It also reads "inf" and "nan", so a caller that needs a finite value has to check
// for that itself.
double ParseNumber(const std::string& text, const std::string& what) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    throw ScriptError(what + " must be a number, not " + Quoted(text));
}

// Works like ParseNumber: "3.5" is refused because only one of its three characters is used.
long long ParseInteger(const std::string& text, const std::string& what) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    throw ScriptError(what + " must be an integer, not " + Quoted(text));
}

void CheckClockReach(ScriptContext& context, double seconds, const std::string& what) {
    // Tries the step on the current time and looks only at whether it succeeded; the result is not
    // kept.
    if (!context.Session().Clock().Now().AfterSeconds(seconds))
        throw ScriptError(what + " must be a number of seconds that keeps the clock within the years 1 to 9999");
}

// Both bounds are inclusive, so equal ones ask for an exact number of arguments.
void ExpectArgs(const ScriptArgs& args, std::size_t min, std::size_t max, const std::string& usage) {
    if (args.size() < min || args.size() > max) throw ScriptError("usage: " + usage);
}

void RunScriptLine(ScriptContext& context, const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return;
    // For "model shop use ID" the name takes two words, and the handler receives "use" and "ID".
    std::size_t nameLength = 0;
    const CommandHandler* handler = context.Table().Find(words, nameLength);
    if (!handler) throw ScriptError(UnknownCommandMessage(context.Table(), words));
    (*handler)(context, ScriptArgs(words.begin() + static_cast<long>(nameLength), words.end()));
}

int RunScript(const Options& options, std::istream& script, std::ostream& out, const ScriptLimits& limits) {
    CommandTable table;
    RegisterAllCommands(table);
    // Exploratory scripts run on past a failure; the status still tells of it.
    const bool keepGoing = options.Has("--keep-going");
    bool failed = false;
    try {
        GameSession session(options, ScriptSaveUse(options), GameSession::View::Scene);
        session.Start();
        ScriptContext context(session, table, out, limits);
        // Lives outside the loop because the size limit covers the whole script, not one line.
        std::size_t read = 0;
        while (true) {
            try {
                // Counted before the read, so messages number lines from 1, blank and comment
                // lines included.
                ++context.line;
                const auto text = NextLine(script, read);
                if (!text) break;
                RunScriptLine(context, *text);
            } catch (const ScriptError& error) {
                std::cerr << "script:" << context.line << ": " << error.what() << '\n';
                // This return leaves before the session.Quit() that follows the loop.
                if (!keepGoing) return 2;
                failed = true;
            }
        }
        // The end of the script closes the app, which saves like a quit.
        session.Quit();
    } catch (const std::invalid_argument& error) {
        // A ScriptError derives from std::runtime_error, so it never lands here; this catches
        // std::invalid_argument from the setup or from a command, and --keep-going does not apply
        // to it.
        std::cerr << "tallgrass: " << error.what() << '\n';
        return 2;
    }
    return failed ? 2 : 0;
}

int RunScriptCommand(const Options& options) {
    if (options.positional.size() > 1) {
        std::cerr << "tallgrass: script takes one FILE\n";
        return 2;
    }
    // Without a FILE, or with "-", the script comes from standard input.
    const std::string file = options.positional.empty() ? "-" : options.positional[0];
    if (file == "-") return RunScript(options, std::cin, std::cout);
    std::ifstream in(file);
    if (!in) {
        std::cerr << "tallgrass: cannot read script " << Shortened(file) << '\n';
        return 2;
    }
    return RunScript(options, in, std::cout);
}

}  // namespace Tallgrass::App
