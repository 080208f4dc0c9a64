#pragma once

// The window as the player left it, kept in the preference store: whether it was
// fullscreen, and its size and position on the desktop.
//
//   placement = RememberedPlacement(preferences, {size}, sizeGiven);
//   RememberPlacement(preferences, app.Placement());   // then preferences.Save()

#include "platform/app/Application.h"

namespace Tallgrass::Persistence {
class PreferenceStore;
}

namespace Tallgrass::App {

inline constexpr const char* FullscreenKey = "fullscreen";
inline constexpr const char* WindowWidthKey = "windowWidth";
inline constexpr const char* WindowHeightKey = "windowHeight";
inline constexpr const char* WindowXKey = "windowX";
inline constexpr const char* WindowYKey = "windowY";

// The remembered placement over `fallback`. `keepSize` (the command line named a size)
// keeps the fallback's size; a remembered size out of the window's range is ignored.
Engine::WindowPlacement RememberedPlacement(const Persistence::PreferenceStore& preferences,
                                            Engine::WindowPlacement fallback, bool keepSize);
void RememberPlacement(Persistence::PreferenceStore& preferences, const Engine::WindowPlacement& placement);

// Fullscreen alone, for a run whose size the command line sets (a script).
bool RememberedFullscreen(const Persistence::PreferenceStore& preferences);
// Stores the choice and writes the store at once: a toggle survives a crash.
void RememberFullscreen(Persistence::PreferenceStore& preferences, bool fullscreen);

}  // namespace Tallgrass::App
