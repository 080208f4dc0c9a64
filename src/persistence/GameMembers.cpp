// The Game root document's own members: currencies, multipliers, the save time, the
// tutorial step, and the objects the game owns.
#include "game/Game.h"
#include "persistence/EconomyMembers.h"
#include "persistence/SaveSchema.h"
#include "persistence/SaveSchemaModules.h"

namespace Tallgrass::Services::Serializer {

using Models::Game;

void AddGameSaveMembers(SaveSchema& schema) {
    schema.AddGameMembers(
        [](Game& game, MemberReader& members) {
            members
                .Custom("environments",
                        [&game](const Json& value, ReadContext& context, const std::string& path) {
                            if (!value.is_array()) ThrowWrongKind(value, "an array", path);
                            Models::EnvironmentList environments;
                            for (std::size_t i = 0; i < value.size(); ++i)
                                environments.push_back(
                                    ReadEnvironment(value[i], context, path + "[" + std::to_string(i) + "]"));
                            game.environments = std::move(environments);
                        })
                .Field("CurrPlantEnvIndex", game.CurrPlantEnvIndex)
                .Custom("levelManager",
                        [&game](const Json& value, ReadContext& context, const std::string& path) {
                            game.levelManager = ReadLevelManager(value, context, path);
                        })
                .EnumField("HowToPlayState", game.HowToPlayState, Models::HowToPlayState::PlantState,
                           Models::HowToPlayState::CompletedState)
                .Field("income", game.mainCurrency)
                .Field("gem", game.secCurrency)
                .Field("multiplier", game.multiplier)
                .Field("timeMultiplier", game.timeMultiplier)
                .Field("incomePerSecond", game.mainCurrencyPerSecond)
                .Field("LastSavedDateTime", game.LastSavedDateTime);
        },
        [](const Game& game, MemberWriter& members) {
            const SaveSchema& saveSchema = members.Schema();
            members
                .PutNested("environments",
                           [&] {
                               Json array = Json::array();
                               for (const auto& environment : game.environments)
                                   array.push_back(WriteEnvironment(*environment, saveSchema));
                               return array;
                           })
                .Put("CurrPlantEnvIndex", game.CurrPlantEnvIndex)
                .PutNested("levelManager",
                           [&]() -> Json {
                               if (!game.levelManager) return nullptr;
                               return WriteLevelManager(*game.levelManager, saveSchema);
                           })
                .Put("HowToPlayState", game.HowToPlayState)
                .Put("income", game.mainCurrency)
                .Put("gem", game.secCurrency)
                .Put("multiplier", game.multiplier)
                .Put("timeMultiplier", game.timeMultiplier)
                .Put("incomePerSecond", game.mainCurrencyPerSecond)
                .Put("LastSavedDateTime", game.LastSavedDateTime)
                // The shop saves no members of its own; its products come from the
                // catalog again after loading.
                .PutNested("shop", [] { return Json::object(); });
        });
}

}  // namespace Tallgrass::Services::Serializer
