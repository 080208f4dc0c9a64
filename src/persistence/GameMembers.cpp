// The Game root document's own members: currencies, multipliers, the save time, the
// tutorial step, and the objects the game owns.
#include "core/Game.h"
#include "persistence/SaveSchema.h"
#include "persistence/SaveSchemaModules.h"

namespace Tallgrass::Services::Serializer {

using Models::Game;

void AddGameSaveMembers(SaveSchema& schema) {
    schema.AddGameMembers(
        [](Game& game, MemberReader& members) {
            members.Field("CurrPlantEnvIndex", game.CurrPlantEnvIndex)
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
            members.Put("CurrPlantEnvIndex", game.CurrPlantEnvIndex)
                .Put("HowToPlayState", game.HowToPlayState)
                .Put("income", game.mainCurrency)
                .Put("gem", game.secCurrency)
                .Put("multiplier", game.multiplier)
                .Put("timeMultiplier", game.timeMultiplier)
                .Put("incomePerSecond", game.mainCurrencyPerSecond)
                .Put("LastSavedDateTime", game.LastSavedDateTime);
        });
}

}  // namespace Tallgrass::Services::Serializer
