#pragma once

// The options that open the engine: --size WxH (the window in pixels, 540x960 by default)
// and --scene NAME. Both throw std::invalid_argument with a message for the user.

#include <string>

#include "app/CommandLine.h"
#include "platform/math/Vector2.h"

namespace Tallgrass::App {

inline constexpr Engine::Vector2 DefaultWindowSize{540, 960};

Engine::Vector2 WindowSizeOption(const Options& options);
// The scene to open: --scene, else `fallback`; an unknown name is an error.
std::string SceneOption(const Options& options, const std::string& fallback);

}  // namespace Tallgrass::App
