#pragma once

#include "core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

namespace Tallgrass::Models {
class GameBase;
class LevelManager;
}  // namespace Tallgrass::Models

namespace Tallgrass::Engine {
class Image;
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Hud {

// The level in the heads-up bar: the level number and its progress bar, and in their
// place the wobbling level-up button while a level-up waits for the player. From level
// 6 on, a level-up sometimes shows a video.
class LevelUIController final : public Engine::Component {
public:
    static constexpr const char* LevelUpVideoPlacement = "levelUpVideo";

    Engine::SceneObject* levelUpButton = nullptr;
    Engine::SceneObject* levelInfo = nullptr;
    Engine::Text* levelUpButtonText = nullptr;
    Engine::Text* currLevelText = nullptr;
    Engine::Image* levelProgressBar = nullptr;
    Tweening::Curve animationCurveLevelButton = Tweening::Curve::Smooth({{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}});
    int ChanceToShowVideoAd = 30;

    // The level-up button.
    void LevelUp();

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void ShowLevel(int level);
    void OnLevelUpReady();

    int levelUpButtonAnimationId = 0;
    Models::LevelManager* levelManager = nullptr;
    Models::GameBase* gameBase = nullptr;
    ScopedConnection levelUpReady;
    ScopedConnection leveledUp;
    ScopedConnection languageChanged;
};

}  // namespace Tallgrass::Presentation::Hud
