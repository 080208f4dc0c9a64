#pragma once

namespace Tallgrass::Engine {

// The keys the game answers to besides the back key, named so that the scene never
// deals in SDL key codes. Alt is reported with the key it modifies.
enum class Key {
    Other,
    F3,
    F11,
    Enter,
    Tab,
};

struct KeyPress {
    Engine::Key key = Key::Other;
    bool alt = false;
    bool shift = false;
};

}  // namespace Tallgrass::Engine
