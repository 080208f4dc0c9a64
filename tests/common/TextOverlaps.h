#pragma once

#include <string>
#include <vector>

namespace Tallgrass::Engine {
class Graphics;
class Scene;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Testing {

// Texts that run into something drawn beside them, one line each ("path: text" and what
// it meets). For every text on show, the rectangle its letters take as laid out (at the
// scene's text size, one font size tall for the first line) is compared, within its
// canvas, with every other text's and with every picture or panel on show that does not
// hold the text's middle (a card or a button face under it). What a scroll view cuts
// away does not count.
std::vector<std::string> TextOverlaps(const Engine::Scene& scene, Engine::Graphics& graphics);

}  // namespace Tallgrass::Testing
