#pragma once

// The game's scene. Until the farm is built it is the meadow the farm will stand on:
// the top-down camera over the grass.

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::Presentation {

void BuildGameScene(Engine::Application& app);

}  // namespace Tallgrass::Presentation
