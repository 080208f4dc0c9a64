/*
 * Turns the --size and --scene text into a checked window size and a known scene name, so bad
 * input stops before an engine is opened with it.
 */
#include "app/EngineOptions.h"

#include <charconv>
#include <stdexcept>

#include "core/Quote.h"
#include "presentation/SceneCatalog.h"

namespace Tallgrass::App {

Engine::Vector2 WindowSizeOption(const Options& options) {
    const auto value = options.Value("--size");
    if (!value) return DefaultWindowSize;
    const std::string& text = *value;
    const std::size_t x = text.find('x');
    int w = 0, h = 0;
    bool ok = x != std::string::npos;
    if (ok) {
        // Only reached when an x was found, since the pointers are built from its position.
        auto r1 = std::from_chars(text.data(), text.data() + x, w);
        auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
        // Each number must fill its whole side of the first x: 540x960 passes, while 540x,
        // 540x960px and 540x960x2 fail.
        ok = r1.ec == std::errc{} && r1.ptr == text.data() + x && r2.ec == std::errc{} &&
             r2.ptr == text.data() + text.size() && w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
    }
    if (!ok) throw std::invalid_argument("--size needs WIDTHxHEIGHT in pixels (16 to 8192), not " + Quoted(text));
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::string SceneOption(const Options& options, const std::string& fallback) {
    const std::string name = options.Value("--scene").value_or(fallback);
    if (!Presentation::FindScene(name)) {
        std::string known;
        // The catalogue is listed only on failure, so the message shows what would have worked.
        for (const std::string& n : Presentation::SceneNames()) known += (known.empty() ? "" : ", ") + n;
        throw std::invalid_argument("unknown scene " + Quoted(name) + " (known: " + known + ")");
    }
    return name;
}

}  // namespace Tallgrass::App
