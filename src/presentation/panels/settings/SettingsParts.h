#pragma once

// The pieces the settings builder puts together, one file each.

#include <string>

namespace Tallgrass::Engine {
class SceneObject;
class SpriteLibrary;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Services::Links {
struct Links;
}

namespace Tallgrass::Presentation::Panels {

class SettingsUIController;

// The language row of the settings card, its top edge `top` units below the card's.
void BuildLanguagePicker(Engine::SceneObject& card, float top, const Engine::SpriteLibrary& sprites);
// The credits card on the settings panel, hidden; its close button goes back to the settings.
Engine::SceneObject& BuildCreditsPanel(Engine::SceneObject& panel, const Services::Links::Links& links,
                                       SettingsUIController& settings);
// The options card (text size, numbers) on the settings panel, hidden; its close button
// goes back to the settings.
Engine::SceneObject& BuildOptionsPanel(Engine::SceneObject& panel, SettingsUIController& settings,
                                       const Engine::SpriteLibrary& sprites);
// The list of the keys the game knows ("Shortcuts") on the credits card, its top edge
// `top` units below the card's, and how tall it is.
void BuildShortcutsSection(Engine::SceneObject& card, float top);
float ShortcutsSectionHeight();
// The rate prompt on the panels' canvas, hidden until it is due.
void BuildRateUsPrompt(Engine::SceneObject& panels, const std::string& storePage, const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Panels
