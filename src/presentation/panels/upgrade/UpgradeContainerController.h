#pragma once

#include "core/Event.h"
#include "platform/scene/Component.h"
#include "presentation/panels/upgrade/IListViewItem.h"

namespace Tallgrass::Models {
class Game;
class GeneratorBase;
}  // namespace Tallgrass::Models

namespace Tallgrass::Engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// One animal's row of the upgrade panel: its picture, name, level, hearts per
// production and the two upgrade buttons (one level, ten levels, the latter only while
// ten levels are affordable). Until the animal is planted a blocker covers the row with
// its name and a hint; at the top level a mark replaces the buttons. A row is bound to
// its animal once and follows it through the model's events.
class UpgradeContainerController final : public Engine::Component, public IListViewItem {
public:
    static constexpr const char* GeneratorSpritesFolder = "Images/UI/Generators/1x/";

    Engine::SceneObject* goInfoPanel = nullptr;
    Engine::SceneObject* goBlockerParent = nullptr;
    Engine::Text* blockerText = nullptr;
    Engine::Text* txtBlocker = nullptr;
    Engine::SceneObject* goMaxedInfo = nullptr;
    Engine::Text* txtLevel = nullptr;
    Engine::Text* txtHearts = nullptr;
    Engine::Text* txtName = nullptr;
    Engine::Text* txtUpgradePrice = nullptr;
    Engine::Text* txtx10UpgradeAmount = nullptr;
    Engine::Button* btnUpgrade = nullptr;
    Engine::Button* btnx10Upgrade = nullptr;
    Engine::Image* imgGenerator = nullptr;

    void Setup(IListViewItemModel& model) override;
    void OnGeneratorPlanted();
    void OnGeneratorUpgradeStateChanged(bool canBeUpgraded);
    void OnGeneratorUpgradeStateChangedx10(bool canBeUpgraded);
    void OnLanguageChanged();

    Models::GeneratorBase* Generator() const { return currGeneratorBase; }

protected:
    void OnDestroy() override;

private:
    void Initialize();
    void SetPicture();
    void Blocker(bool block);
    void RefreshTexts();
    void OnLevelMaxed();

    Models::GeneratorBase* currGeneratorBase = nullptr;
    Models::Game* game = nullptr;
    bool initialized = false;
    ScopedConnection upgraded;
    ScopedConnection levelMaxed;
    ScopedConnection numbersChanged;
};

}  // namespace Tallgrass::Presentation::Panels
