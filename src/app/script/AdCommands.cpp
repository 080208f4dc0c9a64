/*
 * Lets a script decide how a video ad ends and report which one is running. The command and the
 * state writer both look the provider up on each call and keep no pointer, so they follow
 * whichever one is registered at that moment.
 */
#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "presentation/ads/AdsService.h"
#include "services/ads/LocalAdProvider.h"

namespace Tallgrass::App {
namespace {

using Services::Ads::LocalAdProvider;
using Services::Ads::ShowResult;

// Also null when the registered provider is of another type, so callers have to check.
LocalAdProvider* Provider() { return dynamic_cast<LocalAdProvider*>(Services::Ads::RegisteredAdProvider()); }

// `ad finish|skip|fail`: how the next video (or the one on screen) ends; it then ends
// at the next frame instead of after its countdown.
void Ad(ScriptContext& context, const ScriptArgs& args) {
    // The word is checked before the provider: a misspelt ending is a ScriptError even in a scene
    // without ads.
    ExpectArgs(args, 1, 1, "ad finish|skip|fail");
    ShowResult result;
    if (args[0] == "finish") result = ShowResult::Finished;
    else if (args[0] == "skip") result = ShowResult::Skipped;
    else if (args[0] == "fail") result = ShowResult::Failed;
    else throw ScriptError("usage: ad finish|skip|fail");
    LocalAdProvider* provider = Provider();
    if (!provider) return context.Refuse("this scene shows no ads");
    provider->SetNextOutcome(result);
}

void WriteAdState(ScriptContext&, nlohmann::ordered_json& state) {
    const LocalAdProvider* provider = Provider();
    // Without a local provider the adVideo key is left out; with one but no video running, it is
    // null.
    if (!provider) return;
    const auto& video = provider->RunningVideo();
    state["adVideo"] = video ? nlohmann::ordered_json(video->placementId) : nlohmann::ordered_json(nullptr);
}

}  // namespace

void RegisterAdCommands(CommandTable& table) {
    table.Add("ad", {"ad finish|skip|fail", "how the next video (or the one on screen) ends; it ends at the next frame"},
              Ad);
    table.AddStateWriter(WriteAdState);
}

}  // namespace Tallgrass::App
