#include <chrono>
#include <cmath>
#include <thread>

#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "core/Servarium.h"
#include "platform/audio/AudioMixer.h"

namespace Tallgrass::App {
namespace {

// `audio drain [S]`: waits, in real time, until every sound has played out (at most S
// seconds, 5 by default). The audio device plays in real time while scripts run
// frames as fast as they can; a recording of the output needs the wait.
void Drain(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 0, 1, "audio drain [S]");
    const double limit = args.empty() ? 5.0 : ParseNumber(args[0], "S");
    if (!(limit >= 0) || !std::isfinite(limit)) throw ScriptError("S must be a non-negative number of seconds");
    if (!context.Limits().outsideEffects) return;
    if (Servarium::GetServicesCount<Engine::AudioMixer>() == 0) return;
    const auto* mixer = Servarium::Request<Engine::AudioMixer>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (mixer->AnyPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

}  // namespace

void RegisterAudioCommands(CommandTable& table) {
    table.Add("audio drain",
              {"audio drain [S]", "waits, in real time, until every sound has played out (at most S seconds, 5 by default)"},
              Drain);
}

}  // namespace Tallgrass::App
