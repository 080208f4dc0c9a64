/*
 * Converts a window placement to integer preferences and back. Reading starts from the caller's
 * fallback and overlays what is stored, so an absent size or position leaves the fallback's in
 * place. RememberPlacement only sets values and leaves saving to its caller, while
 * RememberFullscreen also saves.
 */
#include "app/WindowPreferences.h"

#include "persistence/PreferenceStore.h"

namespace Tallgrass::App {
namespace {

// The window sizes --size accepts.
constexpr int MinWindowSide = 16;
constexpr int MaxWindowSide = 8192;

}  // namespace

Engine::WindowPlacement RememberedPlacement(const Persistence::PreferenceStore& preferences,
                                            Engine::WindowPlacement fallback, bool keepSize) {
    Engine::WindowPlacement placement = fallback;
    // The stored flag replaces the fallback's even when nothing is stored, which reads as
    // windowed.
    placement.fullscreen = RememberedFullscreen(preferences);
    const int w = preferences.GetInt(WindowWidthKey, 0), h = preferences.GetInt(WindowHeightKey, 0);
    // An absent side reads as 0, below the minimum, so both sides must be stored and in range:
    // 1280 by 0 keeps the whole fallback size.
    if (!keepSize && w >= MinWindowSide && h >= MinWindowSide && w <= MaxWindowSide && h <= MaxWindowSide)
        placement.size = {static_cast<float>(w), static_cast<float>(h)};
    // The position goes with the size it was taken at; the window checks it lies on a display.
    if (!keepSize && preferences.HasKey(WindowXKey) && preferences.HasKey(WindowYKey))
        placement.position = Engine::Vector2{static_cast<float>(preferences.GetInt(WindowXKey)),
                                             static_cast<float>(preferences.GetInt(WindowYKey))};
    return placement;
}

void RememberPlacement(Persistence::PreferenceStore& preferences, const Engine::WindowPlacement& placement) {
    preferences.SetInt(FullscreenKey, placement.fullscreen ? 1 : 0);
    // The cast drops any fraction: 1280.7 is stored as 1280.
    preferences.SetInt(WindowWidthKey, static_cast<int>(placement.size.x));
    preferences.SetInt(WindowHeightKey, static_cast<int>(placement.size.y));
    // With no position to record, X and Y from an earlier run stay in the store.
    if (placement.position) {
        preferences.SetInt(WindowXKey, static_cast<int>(placement.position->x));
        preferences.SetInt(WindowYKey, static_cast<int>(placement.position->y));
    }
}

bool RememberedFullscreen(const Persistence::PreferenceStore& preferences) {
    return preferences.GetInt(FullscreenKey, 0) != 0;
}

void RememberFullscreen(Persistence::PreferenceStore& preferences, bool fullscreen) {
    preferences.SetInt(FullscreenKey, fullscreen ? 1 : 0);
    preferences.Save(Persistence::Flush::ToCache);
}

}  // namespace Tallgrass::App
