// The Game root document: currencies, multipliers, the save time, the tutorial step,
// and the objects the game owns.
#include <set>

#include "boosters/MainBooster.h"
#include "boosters/SideBoosterBase.h"
#include "economy/LevelManager.h"
#include "game/Game.h"
#include "persistence/SaveSchema.h"
#include "persistence/SaveSchemaModules.h"
#include "shop/ShopManager.h"

namespace Tallgrass::Services::Serializer {
namespace {

using Models::Game;
using Models::HowToPlayState;
using namespace Models::Boosters;

// The game relies on exactly one main booster per type at its type's index.
void CheckMainBoosters(const std::vector<std::unique_ptr<MainBooster>>& boosters, const std::string& path) {
    if (boosters.size() != std::size(AllMainBoosterTypes))
        throw SaveFormatError(path + ": " + std::to_string(boosters.size()) + " main boosters instead of 3");
    for (std::size_t i = 0; i < boosters.size(); ++i)
        if (boosters[i]->Type() != AllMainBoosterTypes[i])
            throw SaveFormatError(path + "[" + std::to_string(i) + "]: the booster of index " + std::to_string(i) +
                                  " is " + std::string(MainBoosterTypeName(boosters[i]->Type())));
}

void CheckSideBoosters(const std::vector<std::unique_ptr<SideBoosterBase>>& boosters, const std::string& path) {
    std::set<std::string> types;
    for (std::size_t i = 0; i < boosters.size(); ++i)
        if (!types.insert(boosters[i]->Type()).second)
            throw SaveFormatError(path + "[" + std::to_string(i) + "]: a second running side booster of type \"" +
                                  boosters[i]->Type() + "\"");
}

SaveMembers<Game> GameMembers() {
    return SaveMembers<Game>()
        .ObjectList("environments", &Game::environments)
        .Field("CurrPlantEnvIndex", &Game::CurrPlantEnvIndex)
        .Object("levelManager", &Game::levelManager)
        .Enum("HowToPlayState", &Game::HowToPlayState, HowToPlayState::PlantState, HowToPlayState::CompletedState)
        .Field("income", &Game::mainCurrency)
        .Field("gem", &Game::secCurrency)
        .Field("multiplier", &Game::multiplier)
        .Field("timeMultiplier", &Game::timeMultiplier)
        .Field("incomePerSecond", &Game::mainCurrencyPerSecond)
        .Field("LastSavedDateTime", &Game::LastSavedDateTime)
        // The shop saves no members of its own, and whatever the document holds under
        // its name is not read: its products come from the catalog again after loading.
        .Custom(
            "shop", [](Game&, const Json&, ReadContext&, const std::string&) {},
            [](const Game&, const SaveSchema&) { return Json::object(); })
        .TypedList("MainBoosters", &Game::MainBoosters, CheckMainBoosters)
        .TypedList("SideBoosters", &Game::SideBoosters, CheckSideBoosters);
}

}  // namespace

void AddGameSaveMembers(SaveSchema& schema) {
    schema.SetGame(
        // A restored game always has a shop, named in the document or not; it builds its
        // products once the whole document is read.
        [](Game& game) { game.shop = std::make_unique<Models::Shop::ShopManager>(true); }, GameMembers());
}

}  // namespace Tallgrass::Services::Serializer
