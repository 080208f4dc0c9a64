// The app's life cycle in a script: going to the background and back, a relaunch, and
// the language choice.
#include <string>

#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "core/ResourceLoader.h"
#include "services/localization/L10n.h"

namespace Tallgrass::App {
namespace {

using Services::Localization::L10n;

void Pause(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 0, 0, "pause");
    context.Session().Pause(true);
}

void Resume(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 0, 0, "resume");
    context.Session().Pause(false);
}

void Restart(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 0, 0, "restart");
    context.Session().Restart();
}

void Language(ScriptContext& /*context*/, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "language NAME");
    L10n& l10n = L10n::t();
    if (!l10n.HasLanguage(args[0])) {
        std::string shipped;
        for (const std::string& name : l10n.Languages()) shipped += (shipped.empty() ? "" : ", ") + name;
        throw ScriptError("unknown language " + Quoted(args[0]) + " (shipped: " + shipped + ")");
    }
    L10n::SetLanguage(args[0]);
}

void WriteSessionState(ScriptContext& /*context*/, nlohmann::ordered_json& state) {
    try {
        state["language"] = L10n::t().Language();
    } catch (const ResourceError&) {
        // A resource folder with tables only (a test's): no language to report. The
        // shipped folder's languages are checked by check-data.
        state["language"] = nullptr;
    }
}

}  // namespace

void RegisterSessionCommands(CommandTable& table) {
    table.Add("pause", {"pause", "the app goes to the background (the game saves)"}, Pause);
    table.Add("resume", {"resume", "the app comes back"}, Resume);
    table.Add("restart", {"restart", "the app closes and is launched again in the same data folder"}, Restart);
    table.Add("language", {"language NAME", "switches the language (English, Español)"}, Language);
    table.AddStateWriter(WriteSessionState);
}

}  // namespace Tallgrass::App
