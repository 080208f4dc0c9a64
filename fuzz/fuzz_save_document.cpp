// Any text read as the save document either becomes a game, through the save schema
// as a start reads it, or is refused with an exception the start catches (it then
// begins a fresh game): nothing else may escape, and nothing may crash. A game that
// came back is written again, as the first save after a start does.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "FuzzSupport.h"
#include "core/JsonData.h"
#include "game/Game.h"
#include "persistence/SaveSchema.h"
#include "persistence/Serializer.h"

namespace {

using namespace Tallgrass;
using Services::Serializer::ReadContext;
using Services::Serializer::SaveSchema;
using Services::Serializer::Serializer;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Registry registry;
    registry.WithShippedResources();
    registry.WithDataFolder();
    // The steps of Serializer::Deserialize after the file and its digest are checked.
    std::unique_ptr<Models::Game> game;
    try {
        const auto document = ParseOrderedJson(Fuzz::Text(data, size));
        const SaveSchema schema = Services::Serializer::BuildSaveSchema();
        game = Models::Game::CreateForRestore();
        ReadContext context(schema);
        schema.ReadGame(*game, document, context);
        game->AfterLoad();
        Serializer::Deserialized.Raise();
    } catch (const std::exception&) {
        return 0;
    }
    (void)Serializer::ToText(*game);
    return 0;
}
