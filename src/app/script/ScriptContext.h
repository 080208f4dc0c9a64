#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/script/ScriptRunner.h"
#include "app/script/CommandTable.h"
#include "core/Quote.h"
#include "game/Game.h"

namespace Tallgrass::App {

class CommandTable;

// A bad command or argument: the script stops with status 2.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a command handler works with.
class ScriptContext {
public:
    ScriptContext(GameSession& s, const CommandTable& t, std::ostream& o, const ScriptLimits& l = {})
        : session(s), table(t), out(o), limits(l) {}

    GameSession& Session() { return session; }
    // One frame of the session; a ScriptError once the script has run all its limits
    // allow.
    void Frame(float deltaTime);
    const ScriptLimits& Limits() const { return limits; }
    Models::Game& Game() { return session.Game(); }
    const CommandTable& Table() const { return table; }

    // The one JSON line a printing command writes.
    void Print(const nlohmann::ordered_json& line);
    // Plain text for a reader (`help`), as it stands.
    void PrintText(const std::string& text);
    // A request the game would not allow fails the command like a bad argument: the
    // script stops with status 2 (or, with --keep-going, reports it and goes on).
    [[noreturn]] void Refuse(const std::string& message);

    int line = 0;

private:
    GameSession& session;
    const CommandTable& table;
    std::ostream& out;
    ScriptLimits limits;
    long long framesRun = 0;
};

// A ScriptError unless the session's clock can move by `seconds` (`what` names them
// in the message): a finite number that keeps the clock within the years 1 to 9999,
// which the save file holds.
void CheckClockReach(ScriptContext& context, double seconds, const std::string& what);

// Argument helpers that raise ScriptError with a clear text.
double ParseNumber(const std::string& text, const std::string& what);
long long ParseInteger(const std::string& text, const std::string& what);
void ExpectArgs(const ScriptArgs& args, std::size_t min, std::size_t max, const std::string& usage);

}  // namespace Tallgrass::App
