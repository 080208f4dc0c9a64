#pragma once

// Sprite: a picture by path. Either an image file (a PNG under resources/) or an emoji
// drawn in colour on an optional background shape, as listed in resources/sprites.json.
// Sprites are shared, immutable values; the Graphics object turns them into textures.

#include <memory>
#include <string>

#include "platform/math/Color.h"

namespace Tallgrass::Engine {

enum class SpriteShape { None, Circle, RoundedRect };

struct Sprite {
    std::string name;  // the last part of its path ("Dog")
    std::string path;  // "Images/UI/Generators/1x/Dog"
    // An image file; empty for emoji sprites.
    std::string file;
    // Emoji art: the glyph, the background behind it and how much of the sprite it fills.
    std::string emoji;
    Color background = Color::Clear();
    SpriteShape shape = SpriteShape::None;
    float emojiScale = 0.8f;
    // Natural size in pixels (used for aspect and for "set native size").
    float width = 128;
    float height = 128;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Tallgrass::Engine
