// The Game root document: currencies, multipliers, the save time, the tutorial step,
// and the objects the game owns.
#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include "boosters/FoodBoost.h"
#include "boosters/MultiplierBoost.h"
#include "boosters/PettingBooster.h"
#include "boosters/VaccineBoost.h"
#include "core/Log.h"
#include "economy/EnvironmentBuilder.h"
#include "economy/GeneratorBuilder.h"
#include "economy/LevelManager.h"
#include "game/Game.h"
#include "persistence/SaveSchema.h"
#include "persistence/SaveSchemaModules.h"
#include "shop/ShopManager.h"

namespace Tallgrass::Services::Serializer {
namespace {

using Models::Environment;
using Models::Game;
using Models::HowToPlayState;
using namespace Models::Boosters;

// Gems arrive only by payments of at most an int32 each: one more must still fit.
constexpr std::int64_t MaxGems = std::numeric_limits<std::int64_t>::max() - std::numeric_limits<std::int32_t>::max();

bool HasItsTypesClass(const MainBooster& booster) {
    switch (booster.Type()) {
        case MainBoosterType::Food: return dynamic_cast<const FoodBoost*>(&booster) != nullptr;
        case MainBoosterType::Petting: return dynamic_cast<const PettingBooster*>(&booster) != nullptr;
        case MainBoosterType::Vaccine: return dynamic_cast<const VaccineBoost*>(&booster) != nullptr;
    }
    return false;
}

// The game relies on exactly one main booster per type at its type's index, each of its
// type's class (the while-away bonus reads the third as the Vaccine).
const auto CheckMainBoosters = [](const auto& boosters, const std::string& path) {
    if (boosters.size() != std::size(AllMainBoosterTypes))
        throw SaveFormatError(path + ": " + std::to_string(boosters.size()) + " main boosters instead of 3");
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (boosters[i]->Type() != AllMainBoosterTypes[i])
            throw SaveFormatError(at + ": the booster of index " + std::to_string(i) + " is " +
                                  std::string(MainBoosterTypeName(boosters[i]->Type())));
        if (!HasItsTypesClass(*boosters[i]))
            throw SaveFormatError(at + ": the " + std::string(MainBoosterTypeName(boosters[i]->Type())) +
                                  " booster is saved as another booster's class");
    }
};

const auto CheckSideBoosters = [](const auto& boosters, const std::string& path) {
    std::set<std::string> types;
    for (std::size_t i = 0; i < boosters.size(); ++i)
        if (!types.insert(boosters[i]->Type()).second)
            throw SaveFormatError(path + "[" + std::to_string(i) + "]: a second running side booster of type \"" +
                                  boosters[i]->Type() + "\"");
};

const auto Required = [](const auto& pointer, const std::string& path) {
    if (!pointer) throw SaveFormatError(path + ": missing; the game cannot run without it");
};

// `names` must be `expected`, in its order: what is unknown or repeated first, then
// what is missing, then what stands out of place.
void CheckNames(const std::vector<std::string>& names, const std::vector<std::string>& expected, const std::string& noun,
                const std::string& owner, const std::string& path) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (std::find(expected.begin(), expected.end(), names[i]) == expected.end())
            throw SaveFormatError(at + ": \"" + names[i] + "\" is not an " + noun + " of " + owner);
        if (!seen.insert(names[i]).second)
            throw SaveFormatError(at + ": the " + noun + " \"" + names[i] + "\" is repeated");
    }
    for (const std::string& name : expected)
        if (!seen.contains(name)) throw SaveFormatError(path + ": the " + noun + " \"" + name + "\" is missing");
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] != expected[i])
            throw SaveFormatError(path + "[" + std::to_string(i) + "]: \"" + names[i] +
                                  "\" stands where the tables have \"" + expected[i] + "\"");
}

// The scene binds its views to the areas and animals by index: they must be the
// tables' own, in the tables' order.
void CheckAreasAsInTables(const Models::EnvironmentList& environments, const std::string& path) {
    const std::vector<Models::EnvironmentCtorParams> records = Models::EnvironmentBuilder::ReadEnvironmentRecords();
    std::vector<std::string> areas;
    for (const auto& record : records) areas.push_back(record.Name);
    std::vector<std::string> saved;
    for (const auto& environment : environments) saved.push_back(environment->name);
    CheckNames(saved, areas, "area", "this game", path);

    int row = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::vector<std::string> animals;
        for (std::size_t slot = 0; slot < records[i].GeneratorBases.size(); ++slot)
            animals.push_back(Models::GeneratorBuilder::BuildGenerator(
                                  row++, [](const Models::GeneratorBaseCtorParams& params) {
                                      return std::optional<std::string>(params.Name);
                                  })
                                  .value_or(""));
        std::vector<std::string> savedAnimals;
        for (const auto& generator : environments[i]->generatorBases) savedAnimals.push_back(generator->name);
        CheckNames(savedAnimals, animals, "animal", "the area \"" + records[i].Name + "\"",
                   path + "[" + std::to_string(i) + "].generatorBases");
    }
}

// The plant panel opens on this area; any other index would name none.
void CheckPlantArea(Game& game, std::int32_t& index, const std::string& path) {
    if (index >= 0 && static_cast<std::size_t>(index) < game.environments.size()) return;
    Log::Warning("Serializer: " + path + " " + std::to_string(index) + " names no area; the first one is used");
    index = 0;
}

// Replaces a value that the running boosters decide with theirs, saying so.
template <typename T>
void Explained(T& value, T explained, const std::string& name) {
    if (value == explained) return;
    Log::Warning("Serializer: " + name + " " + DocumentText(value) + " is not what the running boosters give; " +
                 DocumentText(explained) + " is used");
    value = explained;
}

// The multipliers are the running boosters' factors multiplied in when each started,
// and divided out again when it ends: any other value would stay when they end (Food
// ending at a multiplier of 1 leaves 1 / 3 = 0, for good).
void ExplainMultipliers(Game& game, const std::string&) {
    std::int64_t income = 1;
    std::int32_t speed = 1;
    bool food = false;
    bool petting = false;
    for (const auto& booster : game.MainBoosters) {
        if (booster->State() != BoosterState::Using) continue;
        if (booster->Type() == MainBoosterType::Food) food = true;
        if (booster->Type() == MainBoosterType::Petting) petting = true;
    }
    if (food) income *= FoodBoost::Factor;
    if (petting) speed *= PettingBooster::Factor;
    for (const auto& booster : game.SideBoosters)
        if (const auto* multiplier = dynamic_cast<const MultiplierBoost*>(booster.get()))
            income *= multiplier->Multiplier();
    if (income > std::numeric_limits<std::int32_t>::max())
        throw SaveFormatError("multiplier: the running boosters' factors exceed a 32-bit integer");
    Explained(game.multiplier, static_cast<std::int32_t>(income), "multiplier");
    Explained(game.timeMultiplier, speed, "timeMultiplier");
    Models::LevelManager& levels = game.LevelManager();
    Explained(levels.LevelMultiplier, food ? static_cast<float>(FoodBoost::Factor) : 1.0f,
              "levelManager.LevelMultiplier");
    Explained(levels.LevelProgressUpdateTime, petting ? 1.0f / static_cast<float>(PettingBooster::Factor) : 1.0f,
              "levelManager.LevelProgressUpdateTime");
}

SaveMembers<Game> GameMembers() {
    return SaveMembers<Game>()
        .ObjectList("environments", &Game::environments, CheckAreasAsInTables)
        .Field("CurrPlantEnvIndex", &Game::CurrPlantEnvIndex, CheckPlantArea)
        .Object("levelManager", &Game::levelManager, Required)
        .Enum("HowToPlayState", &Game::HowToPlayState, HowToPlayState::PlantState, HowToPlayState::CompletedState)
        .Field("income", &Game::mainCurrency, AtLeast<Game>(0.0))
        .Field("gem", &Game::secCurrency, Between<Game>(std::int64_t{0}, MaxGems))
        .Field("multiplier", &Game::multiplier)
        .Field("timeMultiplier", &Game::timeMultiplier)
        .Field("incomePerSecond", &Game::mainCurrencyPerSecond, AtLeast<Game>(0.0f))
        .Field("LastSavedDateTime", &Game::LastSavedDateTime)
        // The shop saves no members of its own, and whatever the document holds under
        // its name is not read: its products come from the catalog again after loading.
        .Custom(
            "shop", [](Game&, const Json&, ReadContext&, const std::string&) {},
            [](const Game&, const SaveSchema&) { return Json::object(); })
        .TypedList("MainBoosters", &Game::MainBoosters, CheckMainBoosters)
        .TypedList("SideBoosters", &Game::SideBoosters, CheckSideBoosters)
        .Whole(ExplainMultipliers);
}

}  // namespace

void AddGameSaveMembers(SaveSchema& schema) {
    schema.SetGame(
        // A restored game always has a shop, named in the document or not; it builds its
        // products once the whole document is read.
        [](Game& game) { game.shop = std::make_unique<Models::Shop::ShopManager>(true); }, GameMembers());
}

}  // namespace Tallgrass::Services::Serializer
