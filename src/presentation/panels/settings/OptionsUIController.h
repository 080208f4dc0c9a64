#pragma once

#include <array>

#include "core/Event.h"
#include "core/NumberDisplay.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// The settings' options page: the size of every text (100, 125 or 150 %) and how
// amounts are written (the game's suffixes or scientific notation). A choice applies at
// once and is remembered in the preference store ("textSize": the percentage;
// "numbers": "suffixes" or "scientific"); both are read when the scene is built, before
// anything is drawn or written. Registers the player's NumberDisplay while it lives.
class OptionsUIController final : public Engine::Component {
public:
    static constexpr const char* TextSizePrefKey = "textSize";
    static constexpr const char* NumbersPrefKey = "numbers";
    static constexpr std::array<int, 3> TextSizes{100, 125, 150};
    static constexpr std::array<Helpers::NumberNotation, 2> Notations{Helpers::NumberNotation::Suffixes,
                                                                      Helpers::NumberNotation::Scientific};
    // What the numbers' buttons write, each in its notation.
    static constexpr double SampleAmount = 1234567;

    // A choice's button: its label and the check shown while it is the current one.
    struct Choice {
        Engine::Text* label = nullptr;
        Engine::SceneObject* check = nullptr;
    };
    std::array<Choice, TextSizes.size()> textSizeChoices;
    std::array<Choice, Notations.size()> numbersChoices;

    int TextSize() const { return textSize; }
    Helpers::NumberNotation Numbers() const { return numberDisplay.Notation(); }
    void ChooseTextSize(int percent);
    void ChooseNumbers(Helpers::NumberNotation notation);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReadPreferences();
    void Refresh();

    Helpers::NumberDisplay numberDisplay;
    int textSize = 100;
    bool registered = false;
    ScopedConnection languageChanged;
};

}  // namespace Tallgrass::Presentation::Panels
