// The boosters and bonuses in a script: using, upgrading and resetting the main
// boosters, using side boosters, time away, and collecting the bonus on offer.
#include <cmath>
#include <memory>
#include <string>

#include "presentation/panels/bonus/BonusOffering.h"
#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "boosters/MainBoosterManager.h"
#include "boosters/MultiplierBoost.h"
#include "boosters/SideBoosterManager.h"

namespace Tallgrass::App {
namespace {

using namespace Models::Boosters;

// An unknown name throws ScriptError, as a mistake in the script, while a known booster in the
// wrong state is refused by the caller.
MainBooster& BoosterNamed(const std::string& name) {
    auto type = MainBoosterTypeFromName(name);
    if (!type) throw ScriptError("TYPE is Food, Petting or Vaccine, not " + Quoted(name));
    return MainBoosterManager::GetMainBoosterOfType(*type);
}

void Booster(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 2, 2, "model booster use|upgrade|reset TYPE");
    const std::string& action = args[0];
    // The action is checked before the type, so `model booster sell Cow` complains about sell and
    // never looks up Cow.
    if (action != "use" && action != "upgrade" && action != "reset")
        throw ScriptError("model booster takes use, upgrade or reset, not " + Quoted(action));
    MainBooster& booster = BoosterNamed(args[1]);
    // Copied into a std::string so that the refusals below can append to it.
    const std::string name(MainBoosterTypeName(booster.Type()));
    if (action == "use") {
        // The panel offers no use of the passive booster; a use would never end.
        if (booster.IsPassive()) return context.Refuse(name + " is passive and cannot be used");
        // Any state other than Ready is refused, and the message names the state the booster is
        // in.
        if (booster.State() != BoosterState::Ready)
            return context.Refuse(name + " is not ready (" + std::string(BoosterStateName(booster.State())) + ")");
        booster.Use();
    } else if (action == "upgrade") {
        // Ruling out the highest level first lets a false from Upgrade() below be reported as a
        // lack of hearts.
        if (booster.Level() >= booster.MaxLevel()) return context.Refuse(name + " is at its highest level");
        if (!booster.Upgrade()) context.Refuse(name + "'s upgrade costs more hearts than there are");
    } else {
        // Reset has no condition here: it is called in any state, and for a passive booster too.
        booster.ResetBooster();
    }
}

void Side(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 2, 2, "model side use TYPE");
    if (args[0] != "use") throw ScriptError("model side takes use, not " + Quoted(args[0]));
    auto booster = SideBoosterManager::GetSideBoosterOfType(args[1]);
    // Unlike an unknown main booster, an unknown side type is a refusal and not a ScriptError.
    if (!booster) return context.Refuse("no side booster has the type " + Quoted(args[1]));
    // The booster is made ready before each use, so this command has no state check like the one
    // for main boosters.
    booster->GetReady();
    booster->Use();
}

void Away(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "away S");
    const double seconds = ParseNumber(args[0], "S");
    // NaN compares false with everything, so the negated test rejects it along with negative
    // numbers; isfinite then rejects infinity. Zero passes and gives a pause and resume with no
    // time between.
    if (!(seconds >= 0) || !std::isfinite(seconds)) throw ScriptError("S must be a non-negative number of seconds");
    // Comes before the pause, so an exception thrown here cannot leave the session paused.
    CheckClockReach(context, seconds, "S");
    // The clock has to move between the two calls. With `away 3600` the session pauses, the clock
    // gains 3600 seconds, and only then does the resume let listeners work out the time away.
    // Advancing after Pause(false) would hide the gap from them.
    context.Session().Pause(true);
    context.Session().Clock().Advance(seconds);
    context.Session().Pause(false);
}

nlohmann::ordered_json MainBoosterState(const MainBooster& booster) {
    nlohmann::ordered_json entry;
    entry["type"] = MainBoosterTypeName(booster.Type());
    entry["state"] = BoosterStateName(booster.State());
    entry["level"] = booster.Level();
    entry["upgradeCost"] = booster.UpgradeCost();
    entry["currentCoolDown"] = booster.CurrentCoolDown();
    entry["usingTime"] = booster.UsingTime();
    return entry;
}

// Each entry has the same four keys; `remaining` and `multiplier` are null for a booster that
// lacks them. The two casts are independent of each other.
nlohmann::ordered_json SideBoosterState(const SideBoosterBase& booster) {
    nlohmann::ordered_json entry;
    entry["type"] = booster.Type();
    entry["state"] = BoosterStateName(booster.State());
    const auto* timed = dynamic_cast<const TimedSideBoost*>(&booster);
    entry["remaining"] = timed ? nlohmann::ordered_json(timed->CurrentUsingTime()) : nullptr;
    const auto* multiplier = dynamic_cast<const MultiplierBoost*>(&booster);
    entry["multiplier"] = multiplier ? nlohmann::ordered_json(multiplier->Multiplier()) : nullptr;
    return entry;
}

void WriteBoosterState(ScriptContext& context, nlohmann::ordered_json& state) {
    auto& game = context.Game();
    // Created as an array explicitly, because a default json value is null and an empty booster
    // list would be written as null instead of [].
    nlohmann::ordered_json main = nlohmann::ordered_json::array();
    for (const auto& booster : game.MainBoosters) main.push_back(MainBoosterState(*booster));
    state["mainBoosters"] = std::move(main);
    nlohmann::ordered_json side = nlohmann::ordered_json::array();
    for (const auto& booster : game.SideBoosters) side.push_back(SideBoosterState(*booster));
    state["sideBoosters"] = std::move(side);
    // Offers() may be null, which then counts as nothing on offer. The conditional yields a
    // temporary optional, and binding it to the reference keeps it alive through both branches.
    const auto* offers = context.Session().Offers();
    if (const auto& offer = offers ? offers->Offered() : std::nullopt)
        state["offeredBonus"] = {{"type", BonusTypeName(offer->type)}, {"amount", offer->amount}};
    else
        state["offeredBonus"] = nullptr;
}

}  // namespace

void RegisterBoosterCommands(CommandTable& table) {
    table.Add("model booster",
              {"model booster use|upgrade|reset TYPE", "uses, upgrades or resets the main booster Food, Petting or Vaccine"},
              Booster);
    table.Add("model side", {"model side use TYPE", "uses a side booster (Van, Ship, Tractor, Multiplier-2, ...)"}, Side);
    table.Add("away", {"away S", "the app is away for S seconds: pause, the clock moves on, resume"}, Away);
    // This one writer adds mainBoosters, sideBoosters and offeredBonus, in that order.
    table.AddStateWriter(WriteBoosterState);
}

}  // namespace Tallgrass::App
