#include <cmath>

#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"

namespace Tallgrass::App {
namespace {

constexpr float DefaultFrameTime = 1.0f / 60.0f;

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
    if (count < 0) throw ScriptError("N must not be negative");
    if (!(dt >= 0) || !std::isfinite(dt)) throw ScriptError("DT must be a non-negative number of seconds");
    for (long long i = 0; i < count; ++i) context.Session().Frame(static_cast<float>(dt));
}

void Seconds(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "seconds S");
    const double seconds = ParseNumber(args[0], "S");
    if (!(seconds >= 0) || !std::isfinite(seconds)) throw ScriptError("S must be a non-negative number of seconds");
    const auto count = static_cast<long long>(std::ceil(seconds * 60.0 - 1e-9));
    for (long long i = 0; i < count; ++i) context.Session().Frame(DefaultFrameTime);
}

void Clock(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "clock +S | clock yyyy-MM-ddTHH:mm:ss");
    const std::string& value = args[0];
    if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
        context.Session().Clock().Advance(ParseNumber(value, "S"));
        return;
    }
    auto time = LocalDateTime::ParseIso(value);
    if (!time) throw ScriptError("clock needs +S or yyyy-MM-ddTHH:mm:ss, not \"" + value + "\"");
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
