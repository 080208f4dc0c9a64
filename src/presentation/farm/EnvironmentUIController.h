#pragma once

#include "core/Event.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Models {
class Environment;
class GameBase;
class LevelManager;
}  // namespace Tallgrass::Models

namespace Tallgrass::Engine {
class Button;
class Canvas;
class Image;
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Farm {

// The billboard of a locked area, standing at its edge: its name, its price, the level
// it needs and the button that unlocks it, ready once the level and the hearts are
// there. Gone once the area is open.
class EnvironmentUIController final : public Engine::Component {
public:
    static constexpr const char* BackgroundPath = "Images/UI/Billboard/Bg/";

    Engine::SceneObject* destroyUIContainer = nullptr;
    Engine::Text* txtEnvironmentName = nullptr;
    Engine::Text* txtPrice = nullptr;
    Engine::Text* txtRequiredLevel = nullptr;
    Engine::Button* btnUnlock = nullptr;
    Engine::Image* imgBackground = nullptr;
    Engine::Canvas* _canvas = nullptr;
    Engine::SceneObject* lockedGo = nullptr;
    Engine::SceneObject* unlockedGo = nullptr;

    // Called by the scene root once the game is loaded.
    void Setup(Models::Environment& environment);
    bool IsRemoved() const { return removed; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Initialize();
    void WritePrice();
    void WriteRequirementText();
    void CheckRequirements();
    void OnUnlock();
    void RemoveBillboardUI();

    Models::GameBase* gameBase = nullptr;
    Models::LevelManager* levelManager = nullptr;
    Models::Environment* environment = nullptr;
    ScopedConnection leveledUp;
    ScopedConnection currencyChanged;
    ScopedConnection languageChanged;
    ScopedConnection numbersChanged;
    bool removed = false;
    // Which requirement txtRequiredLevel says now. It is written again only when that
    // changes: every payment checks the requirements, and a text made anew each time
    // would allocate in every frame that pays.
    enum class Shown { Nothing, LevelNeeded, LevelReached };
    Shown shown = Shown::Nothing;
};

}  // namespace Tallgrass::Presentation::Farm
