#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boosters/BoosterState.h"
#include "core/Event.h"
#include "core/IService.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/Template.h"
#include "presentation/panels/common/PanelBase.h"
#include "presentation/vehicles/SideBoosterTimeAway.h"

namespace Tallgrass::Models {
class GameBase;
}
namespace Tallgrass::Models::Boosters {
class SideBoosterBase;
}

namespace Tallgrass::Presentation::Vehicles {

class SideBoosterInfoPanelContainer;

// The side boosters on screen: an offer button per offer (a waiting vehicle, a
// button-only offer), the info panel of an offer with its video button, which grants
// the booster once the video has been watched, and a countdown per running timed side
// booster. Closing the panel, with or without the reward, ends the offer.
class SideBoosterUIController final : public Panels::PanelBase, public IService {
public:
    static constexpr const char* ArtSuffix = "_art";
    static constexpr const char* AdsSuffix = "_ads";
    // What a pooled offer button is called while no offer uses it.
    static constexpr const char* FreeButtonName = "boostButton";

    Engine::SceneObject* boostUsageContainerParent = nullptr;
    Engine::SceneObject* boostButtonParentTransform = nullptr;
    Engine::Template boostButtonTemplate;
    Engine::Template boostUsageContainerTemplate;
    SideBoosterInfoPanelContainer* sideBoosterInfoPanelContainer = nullptr;

    void ShowButton(const std::string& type);
    void HideButton(const std::string& type);
    void OpenInfoPanel(const std::string& type);
    void CloseInfoPanel();
    // The panel manager's close (another panel opens, the back key).
    void ClosePanel() override { CloseInfoPanel(); }
    void OpenPanel() override {}

    // The types whose offer buttons show, and their buttons.
    const std::map<std::string, Engine::SceneObject*>& Buttons() const { return type2buttonGOMap; }
    const Models::Boosters::SideBoosterBase* CurrentSideBooster() const { return currSidebooster.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateChanged(const std::string& type, Models::Boosters::BoosterState state);
    void OnGameLoaded();
    void ShowCountdown(const std::string& type);
    // Stops the offer's timeout while its panel is open.
    void HoldOffer(const std::string& type);
    void EndOffer(const std::string& type);

    std::shared_ptr<Models::Boosters::SideBoosterBase> currSidebooster;
    std::map<std::string, Engine::SceneObject*> type2buttonGOMap;
    // The entries of hidden offers, for the next offers to reuse.
    std::vector<std::map<std::string, Engine::SceneObject*>::node_type> spareButtonEntries;
    std::optional<Engine::ObjectPool> buttonPool;
    std::optional<Engine::ObjectPool> usagePool;
    Models::GameBase* gameBase = nullptr;
    std::unique_ptr<SideBoosterTimeAway> timeAway;
    ScopedConnection stateChanged;
    ScopedConnection gameLoaded;
    bool registered = false;
};

}  // namespace Tallgrass::Presentation::Vehicles
