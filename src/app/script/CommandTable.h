#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tallgrass::App {

class ScriptContext;

using ScriptArgs = std::vector<std::string>;
using CommandHandler = std::function<void(ScriptContext&, const ScriptArgs&)>;
// Adds its keys to the "state" line.
using StateWriter = std::function<void(ScriptContext&, nlohmann::ordered_json&)>;

// How `help` and the README present a command: its usage ("model plant E G") and what
// it does, in one sentence.
struct CommandHelp {
    std::string usage;
    std::string summary;
};

// The script language: commands by name ("frames", or two words such as "model
// plant"), each with its help, and the writers that make up the "state" line, in the
// order added.
class CommandTable {
public:
    void Add(const std::string& name, CommandHelp help, CommandHandler handler);
    // A command without help text: `help` shows its name alone.
    void Add(const std::string& name, CommandHandler handler) { Add(name, {name, ""}, std::move(handler)); }
    void AddStateWriter(StateWriter writer) { stateWriters.push_back(std::move(writer)); }

    // The handler for the words of a line and how many words its name took.
    const CommandHandler* Find(const std::vector<std::string>& words, std::size_t& nameLength) const;
    const std::vector<StateWriter>& StateWriters() const { return stateWriters; }

    struct Entry {
        std::string name;
        CommandHelp help;
    };
    // Every command in the order added, which is the order of `help`.
    const std::vector<Entry>& Entries() const { return entries; }
    // The commands whose name is `word` or starts with `word` and a space ("model" gives
    // "model hearts", "model gems", ...).
    std::vector<const Entry*> EntriesOf(const std::string& word) const;

private:
    std::map<std::string, CommandHandler> commands;
    std::vector<Entry> entries;
    std::vector<StateWriter> stateWriters;
};

// Every command of the language; each subsystem adds its own.
void RegisterAllCommands(CommandTable& table);

// The language as `help` prints it: a usage and a summary a line, in table order.
std::string CommandReference(const std::vector<const CommandTable::Entry*>& entries);
// The README's table of the language, from the same entries.
std::string CommandReferenceMarkdown(const CommandTable& table);

}  // namespace Tallgrass::App
