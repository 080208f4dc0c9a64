// Any text read as the save document either becomes a game, through the save schema
// as a start reads it, or is refused with an exception the start catches (it then
// begins a fresh game): nothing else may escape, and nothing may crash. A game that
// came back is written again, as the first save after a start does.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "FuzzSupport.h"
#include "game/Game.h"
#include "persistence/Serializer.h"

namespace {

using namespace Tallgrass;
using Services::Serializer::Serializer;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Registry registry;
    registry.WithShippedResources();
    registry.WithDataFolder();
    // What Serializer::Deserialize does once the file and its digest are checked.
    std::unique_ptr<Models::Game> game;
    try {
        game = Serializer::FromText(Fuzz::Text(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    (void)Serializer::ToText(*game);
    return 0;
}
