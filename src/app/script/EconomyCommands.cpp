/*
 * Turns script lines into moves in the game's economy and writes the economy's state as JSON. A
 * command that names an area or an animal first resolves its indices to the live model objects,
 * then asks the model whether the move is allowed. If it is, the model makes the move; if not, the
 * command works out which reason to give and passes it to `context.Refuse`. Malformed arguments
 * throw ScriptError instead. The state writer reads the same models and pairs each animal with its
 * pen in the scene, if an engine is open.
 */
#include <string>

#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "economy/Generator.h"
#include "economy/PlayerActions.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "presentation/farm/GeneratorController.h"

namespace Tallgrass::App {
namespace {

using Models::Environment;
using Models::Generator;

// There is no default case, so a compiler that warns about unhandled enumerators can point here
// when a state is added. A value without a name falls out of the switch and is written as its
// number, 42 as "42".
std::string HowToPlayStateName(Models::HowToPlayState state) {
    switch (state) {
        case Models::HowToPlayState::PlantState: return "PlantState";
        case Models::HowToPlayState::TapState: return "TapState";
        case Models::HowToPlayState::TapMoreState: return "TapMoreState";
        case Models::HowToPlayState::WaitUpgradableState: return "WaitUpgradableState";
        case Models::HowToPlayState::UpgradeState: return "UpgradeState";
        case Models::HowToPlayState::BoosterState: return "BoosterState";
        case Models::HowToPlayState::CompletedState: return "CompletedState";
    }
    return std::to_string(static_cast<int>(state));
}

// `count` itself is out of range: with 3 areas, 0 to 2 pass and 3 throws. An empty list rejects
// every index. `what` only names the argument in the messages.
std::size_t Index(const std::string& text, std::size_t count, const std::string& what) {
    const long long index = ParseInteger(text, what);
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw ScriptError(what + " must be an index from 0 to " + std::to_string(count) + " (exclusive), not " + Shortened(text));
    return static_cast<std::size_t>(index);
}

// The result refers to the game's own object, not a copy, so what a command does through it
// changes the running game.
Environment& EnvironmentAt(ScriptContext& context, const std::string& text) {
    auto& environments = context.Game().Environments();
    return *environments[Index(text, environments.size(), "E")];
}

Generator& GeneratorAt(Environment& environment, const std::string& text) {
    auto& generators = environment.Generators();
    // The cast is unchecked: it relies on every entry of `Generators()` being a Models::Generator.
    return static_cast<Generator&>(*generators[Index(text, generators.size(), "G")]);
}

void Plant(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 2, 2, "model plant E G");
    Environment& environment = EnvironmentAt(context, args[0]);
    Generator& generator = GeneratorAt(environment, args[1]);
    auto& game = context.Game();
    // IsPlantable alone decides. The tests after it only find the reason for a refusal, and the
    // price is what remains once the others are ruled out. A new condition in IsPlantable needs
    // its own test here, or it would be reported as a lack of hearts.
    if (Models::IsPlantable(game, generator)) {
        game.PlantGenerator(generator, false);
        return;
    }
    if (generator.IsPlanted) return context.Refuse(generator.Name() + " is already planted");
    if (!environment.IsUnlocked()) return context.Refuse(generator.Name() + " is in " + environment.Name() + ", which is locked");
    if (game.LevelManager().Level() < generator.RequiredLevel())
        return context.Refuse(generator.Name() + " needs level " + std::to_string(generator.RequiredLevel()));
    context.Refuse(generator.Name() + " costs more hearts than there are");
}

void Upgrade(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 3, 3, "model upgrade E G M");
    Generator& generator = GeneratorAt(EnvironmentAt(context, args[0]), args[1]);
    const long long multiplier = ParseInteger(args[2], "M");
    // With only 1 and 10 let through, the narrowing to 16 bits below loses nothing.
    if (multiplier != 1 && multiplier != 10) throw ScriptError("M must be 1 or 10, not " + Shortened(args[2]));
    const auto levels = static_cast<std::uint16_t>(multiplier);
    if (Models::IsUpgradable(generator, levels)) {
        generator.Upgrade(levels);
        return;
    }
    if (!generator.IsPlanted) return context.Refuse(generator.Name() + " is not planted");
    // An upgrade is all or nothing: at level 95 of 100, M = 10 finds 5 levels left and is refused
    // rather than cut down to 5.
    if (generator.MaxLevel() - generator.Level() < multiplier)
        return context.Refuse(generator.Name() + " has fewer than " + Shortened(args[2]) + " levels left");
    context.Refuse(generator.Name() + "'s upgrade costs more hearts than there are");
}

void Unlock(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "model unlock E");
    Environment& environment = EnvironmentAt(context, args[0]);
    auto& game = context.Game();
    // Works as in Plant: the predicate decides, and the cost is blamed only after the lock and the
    // level have been ruled out.
    if (Models::IsUnlockable(game, environment)) {
        environment.Unlock();
        return;
    }
    if (environment.IsUnlocked()) return context.Refuse(environment.Name() + " is already unlocked");
    if (game.LevelManager().Level() < environment.RequiredLevels())
        return context.Refuse(environment.Name() + " needs level " + std::to_string(environment.RequiredLevels()));
    context.Refuse(environment.Name() + " costs more hearts than there are");
}

void LevelUp(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 0, 0, "model levelup");
    auto& levels = context.Game().LevelManager();
    // UpdateLevel is reached only when a level-up is ready; otherwise the level stays as it is and
    // the script gets a refusal.
    if (!levels.IsLevelUpReady()) return context.Refuse("no level-up is ready");
    levels.UpdateLevel();
}

// The animals a pen shows, when the scene has the pen.
nlohmann::ordered_json HerdOf(const std::vector<Presentation::Farm::GeneratorController*>& pens, const Generator& generator) {
    // Pens are matched by the address of their model, not by name, so `generator` must be the very
    // object the controller holds. The first match wins.
    for (const auto* pen : pens)
        if (pen->Generator() == &generator) return pen->CreatedAnimals();
    // Becomes JSON null, which tells an animal without a pen in the scene from a pen that reports
    // its own animals.
    return nullptr;
}

// Without an engine the list stays empty, so every `herd` is null and `state` still works. The
// pointers are borrowed from the scene and used only within the one state write that gathers them.
std::vector<Presentation::Farm::GeneratorController*> Pens(ScriptContext& context) {
    std::vector<Presentation::Farm::GeneratorController*> pens;
    if (Engine::Application* app = context.Session().GetEngine())
        for (const auto& root : app->GetScene().Roots()) {
            auto found = root->GetComponentsInChildren<Presentation::Farm::GeneratorController>(true);
            pens.insert(pens.end(), found.begin(), found.end());
        }
    return pens;
}

nlohmann::ordered_json GeneratorState(Models::Game& game, Generator& generator) {
    nlohmann::ordered_json state;
    state["name"] = generator.Name();
    state["planted"] = generator.IsPlanted;
    state["level"] = generator.Level();
    state["maxLevel"] = generator.MaxLevel();
    state["upgradeCost"] = generator.UpgradeCost();
    state["incomePerProduction"] = generator.IncomePerProduction();
    state["requiredLevel"] = generator.RequiredLevel();
    // Asks the same question as `model plant`, so true means that command would go ahead at this
    // moment.
    state["plantable"] = Models::IsPlantable(game, generator);
    // Answers for a single level; `model upgrade` with M = 10 may still be refused when this is
    // true.
    state["upgradable"] = Models::IsUpgradable(generator, 1);
    return state;
}

void WriteEconomyState(ScriptContext& context, nlohmann::ordered_json& state) {
    auto& game = context.Game();
    auto& levels = game.LevelManager();
    state["level"] = levels.Level();
    state["levelProgress"] = levels.LevelProgress();
    state["levelUpReady"] = levels.IsLevelUpReady();
    state["generatorCount"] = game.GeneratorCount();
    state["isFirstSessionEnded"] = game.IsFirstSessionEnded;
    state["howToPlayState"] = HowToPlayStateName(game.HowToPlayState);
    nlohmann::ordered_json environments = nlohmann::ordered_json::array();
    // Gathered once before the loops, so the scene is searched once and not again for each animal.
    const auto pens = Pens(context);
    // Areas and animals are written in the game's own order, so an entry's position in its array
    // is the E or G the model commands take.
    for (auto& environment : game.Environments()) {
        nlohmann::ordered_json entry;
        entry["name"] = environment->Name();
        entry["unlocked"] = environment->IsUnlocked();
        entry["cost"] = environment->Cost();
        entry["requiredLevels"] = environment->RequiredLevels();
        nlohmann::ordered_json generators = nlohmann::ordered_json::array();
        for (auto& generator : environment->Generators()) {
            auto& model = static_cast<Generator&>(*generator);
            nlohmann::ordered_json generatorState = GeneratorState(game, model);
            generatorState["herd"] = HerdOf(pens, model);
            generators.push_back(std::move(generatorState));
        }
        entry["generators"] = std::move(generators);
        environments.push_back(std::move(entry));
    }
    state["environments"] = std::move(environments);
}

}  // namespace

void RegisterEconomyCommands(CommandTable& table) {
    table.Add("model plant", {"model plant E G", "plants animal G of area E (indices from 0), as the plant panel does"},
              Plant);
    table.Add("model upgrade", {"model upgrade E G M", "upgrades animal G of area E by M levels (1 or 10)"}, Upgrade);
    table.Add("model unlock", {"model unlock E", "unlocks area E, as its billboard does"}, Unlock);
    table.Add("model levelup", {"model levelup", "takes the level-up that is ready"}, LevelUp);
    // This writer fills the same object as the other state writers, so its top-level keys must
    // differ from theirs: a repeated key would overwrite the earlier value.
    table.AddStateWriter(WriteEconomyState);
}

}  // namespace Tallgrass::App
