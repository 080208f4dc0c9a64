#pragma once

namespace Tallgrass::Engine {
class Scene;
class SceneObject;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Audio {

// The scene's audio: an "Audio" object with the output, the sound controller (the
// registry's IAudio, awake before anything else starts), its pool, the ambience and
// the positioned-sound manager, all from the shipped sound table. Sound effects stay
// off until the settings switch them on. Throws DataError for a broken sound table.
Engine::SceneObject& BuildAudio(Engine::Scene& scene);

}  // namespace Tallgrass::Presentation::Audio
