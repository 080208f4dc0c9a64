#pragma once

#include <map>
#include <string>

#include "core/Event.h"
#include "core/IService.h"
#include "presentation/panels/common/PanelBase.h"

namespace Tallgrass::Models {
class Game;
}

namespace Tallgrass::Engine {
class PageScrollView;
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

class HeaderComponent;
class UpgradeContainerController;

// The upgrade panel: every animal of the game with its level, income and price, one
// page per area that snaps as the player swipes, under a banner of the area in view.
// The rows are bound to their animals once, when the panel starts, and follow the model
// from then on whether the panel is open or not, so opening it only shows them.
class UpgradeUIController final : public PanelBase, public IService {
public:
    // The pages: child i is area i's page, whose child j is the row of its animal j.
    Engine::SceneObject* ContentPanel = nullptr;
    Engine::PageScrollView* scrollSnap = nullptr;
    Engine::Text* upgradePanelTitleText = nullptr;
    HeaderComponent* headerComponent = nullptr;
    // What pops up and fades out (the container of the panel base).
    Engine::SceneObject* canvas = nullptr;

    void OpenPanel() override;
    void ClosePanel() override;

    void OnAnimationStart(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;
    void OnAnimationComplete(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;

    // The row of an animal by name, or none.
    UpgradeContainerController* RowOf(const std::string& generatorName) const;
    bool IsUIActive() const { return isUIActive; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildPages();
    void OnPageChanged(int page);
    void OnLanguageChanged();

    std::map<std::string, UpgradeContainerController*> modelNameToItemContainer;
    Models::Game* game = nullptr;
    bool isUIActive = false;
    bool registered = false;
    ScopedConnection upgradeStateChanged;
    ScopedConnection upgradeStateChangedx10;
    ScopedConnection generatorPlanted;
    ScopedConnection languageChanged;
    ScopedConnection pageChanged;
};

}  // namespace Tallgrass::Presentation::Panels
