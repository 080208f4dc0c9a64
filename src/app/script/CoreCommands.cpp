#include <cmath>
#include <limits>
#include <string>

#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"

namespace Tallgrass::App {
namespace {

constexpr float DefaultFrameTime = 1.0f / 60.0f;

// Frames run as fast as the game can: six hours of play at 60 frames a second run in
// about a minute even in the sanitized build. Longer stretches are a jump in time,
// with `away S` or `clock +S`.
constexpr double MaxSeconds = 6 * 3600;
constexpr long long MaxFrames = 6 * 3600 * 60;

// Moves a currency to a target through the game's own increase and decrease paths, as
// any other payment would.
struct HeartsTo final : Models::IMainCurrencyIncreaser, Models::IMainCurrencyDecreaser {
    double delta;
    explicit HeartsTo(double d) : delta(d) {}
    double IncreaseMainCurrency() override { return delta; }
    double DecreaseMainCurrency() override { return -delta; }
};

struct GemsTo final : Models::ISecondCurrencyIncreaser, Models::ISecondCurrencyDecreaser {
    std::int32_t delta;
    explicit GemsTo(std::int32_t d) : delta(d) {}
    std::int32_t IncreaserSeconCurrency() override { return delta; }
    std::int32_t DecreaseSecondCurrency() override { return -delta; }
};

void Frames(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 2, "frames N [DT]");
    const long long count = ParseInteger(args[0], "N");
    const double dt = args.size() > 1 ? ParseNumber(args[1], "DT") : DefaultFrameTime;
    if (count < 0 || count > MaxFrames)
        throw ScriptError("N must be from 0 to " + std::to_string(MaxFrames) +
                          " frames (6 hours at 60 a second); away S or clock +S jump further");
    // A frame's time is a float32 in the game.
    if (!(dt >= 0) || !(dt <= std::numeric_limits<float>::max()))
        throw ScriptError("DT must be a non-negative number of seconds");
    CheckClockReach(context, static_cast<double>(count) * static_cast<float>(dt), "N times DT");
    for (long long i = 0; i < count; ++i) context.Frame(static_cast<float>(dt));
}

// Whole frames of 1/60 s and a last shorter one. Each frame is given the time still
// owed to its end, so the frames add up to exactly S however their float32 times
// round, and the clock, which carries the parts of a microsecond, ends S later.
void Seconds(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "seconds S");
    const double seconds = ParseNumber(args[0], "S");
    if (!(seconds >= 0 && seconds <= MaxSeconds))
        throw ScriptError("S must be from 0 to " + std::to_string(static_cast<long long>(MaxSeconds)) +
                          " seconds (6 hours of frames); away S or clock +S jump further");
    CheckClockReach(context, seconds, "S");
    const auto wholeFrames = static_cast<long long>(std::floor(seconds * 60.0));
    double given = 0;
    for (long long i = 1; i <= wholeFrames; ++i) {
        const auto dt = static_cast<float>(static_cast<double>(i) / 60.0 - given);
        context.Frame(dt);
        given += dt;
    }
    // Less than a tenth of a microsecond is no frame.
    if (seconds - given > 1e-7) context.Frame(static_cast<float>(seconds - given));
}

void Clock(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "clock +S | clock yyyy-MM-ddTHH:mm:ss");
    const std::string& value = args[0];
    if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
        const double seconds = ParseNumber(value, "S");
        CheckClockReach(context, seconds, "S");
        context.Session().Clock().Advance(seconds);
        return;
    }
    auto time = LocalDateTime::ParseIso(value);
    if (!time) throw ScriptError("clock needs +S or yyyy-MM-ddTHH:mm:ss, not " + Quoted(value));
    context.Session().Clock().Set(*time);
}

void State(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 0, 0, "state");
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const StateWriter& writer : context.Table().StateWriters()) writer(context, state);
    context.Print(state);
}

void ModelHearts(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "model hearts N");
    const double target = ParseNumber(args[0], "N");
    // The game never holds fewer than no hearts, nor a number that is none.
    if (!(target >= 0) || !std::isfinite(target)) throw ScriptError("N must be a non-negative number of hearts");
    auto& game = context.Game();
    HeartsTo change(target - game.MainCurrency());
    if (target >= game.MainCurrency())
        game.IncreaseMainCurrency(change);
    else
        game.DecreaseMainCurrency(change);
}

void ModelGems(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "model gems N");
    const long long target = ParseInteger(args[0], "N");
    if (target < 0) throw ScriptError("N must be a non-negative number of gems");
    auto& game = context.Game();
    const long long delta = target - game.SecCurrency();
    if (delta > INT32_MAX || delta < -static_cast<long long>(INT32_MAX))
        throw ScriptError("N changes the gems by more than a payment can");
    GemsTo change(static_cast<std::int32_t>(delta));
    if (delta >= 0)
        game.IncreaseSecondCurrency(change);
    else
        game.DecreaseSecondCurrency(change);
}

void WriteCoreState(ScriptContext& context, nlohmann::ordered_json& state) {
    auto& game = context.Game();
    state["hearts"] = game.MainCurrency();
    state["gems"] = game.SecCurrency();
    state["multiplier"] = game.multiplier;
    state["timeMultiplier"] = game.timeMultiplier;
    state["incomePerSecond"] = game.MainCurrencyPerSecond();
    state["globalIncomePerSecond"] = game.GlobalMainCurrencyPerSecond();
}

}  // namespace

void RegisterCoreCommands(CommandTable& table) {
    table.Add("frames", {"frames N [DT]", "N frames of DT seconds (1/60 by default)"}, Frames);
    table.Add("seconds", {"seconds S", "S seconds of frames, 60 a second"}, Seconds);
    table.Add("clock", {"clock +S | clock yyyy-MM-ddTHH:mm:ss", "moves the clock without running frames"}, Clock);
    table.Add("state",
              {"state",
               "one JSON line: currencies, levels, areas and animals (with `herd`, the animals a pen shows), boosters, "
               "the bonus on offer, the shop, the window, the language, `gameReady`, `openPanel` (the open panel's "
               "class, or null) and `camera`"},
              State);
    table.Add("model hearts", {"model hearts N", "sets the hearts, through the game's own payments"}, ModelHearts);
    table.Add("model gems", {"model gems N", "sets the gems, through the game's own payments"}, ModelGems);
    table.AddStateWriter(WriteCoreState);
}

}  // namespace Tallgrass::App
