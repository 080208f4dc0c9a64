#pragma once

// The scenes the benchmarks and the frame probe measure, built the same way for both.

#include <memory>

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::Bench {

// The widget gallery, headless at the script's window size (540 x 960), after ten frames
// that warm the caches (fonts, glyphs, emoji textures).
std::unique_ptr<Engine::Application> StartGallery();

// A small scene of 17 components: a camera, a path, three pens and six animals in the
// world, and a screen canvas with a label and a panel. Warmed like the gallery.
std::unique_ptr<Engine::Application> StartSmallScene();

}  // namespace Tallgrass::Bench
