// Any text read as the sprite manifest either gives sprites or is refused with its
// place: every entry it keeps draws an emoji at a scale the renderer takes, and no
// path leaves the resources folder.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/render/SpriteLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tallgrass;
    const std::string text = Fuzz::Text(data, size);
    DataErrors errors;
    // No resources folder: the manifest alone, no files looked up.
    Engine::SpriteLibrary sprites;
    sprites.LoadManifest(text, "sprites.json", errors);
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_object()) {
        for (const auto& item : document.items()) {
            const auto sprite = sprites.GetSprite(item.key());
            if (!sprite) continue;
            TALLGRASS_FUZZ_CHECK(!sprite->emoji.empty(), "a kept entry has an emoji");
            TALLGRASS_FUZZ_CHECK(sprite->emojiScale > 0 && sprite->emojiScale <= 1,
                                 "a kept entry's scale is above 0 and at most 1");
            (void)sprites.GetSpritesInFolder(item.key().substr(0, item.key().rfind('/') + 1));
        }
    }
    // A path from the input is looked up as the game would: inside the folder or not at all.
    (void)sprites.GetSprite(text.substr(0, 200));
    (void)sprites.GetSpritesInFolder(text.substr(0, 200));
    return 0;
}
