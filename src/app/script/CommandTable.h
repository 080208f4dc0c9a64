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

// The script language: commands by name ("frames", or two words such as "model
// plant"), and the writers that make up the "state" line, in the order added.
class CommandTable {
public:
    void Add(const std::string& name, CommandHandler handler) { commands[name] = std::move(handler); }
    void AddStateWriter(StateWriter writer) { stateWriters.push_back(std::move(writer)); }

    // The handler for the words of a line and how many words its name took.
    const CommandHandler* Find(const std::vector<std::string>& words, std::size_t& nameLength) const;
    const std::vector<StateWriter>& StateWriters() const { return stateWriters; }

private:
    std::map<std::string, CommandHandler> commands;
    std::vector<StateWriter> stateWriters;
};

// Every command of the language; each subsystem adds its own.
void RegisterAllCommands(CommandTable& table);

}  // namespace Tallgrass::App
