#pragma once

#include <map>
#include <string>

#include "core/Event.h"
#include "core/IService.h"
#include "platform/render/Sprite.h"
#include "presentation/panels/common/PanelBase.h"

namespace Tallgrass::Models {
class Generator;
}

namespace Tallgrass::Engine {
class Text;
}

namespace Tallgrass::Presentation::Farm {
class GeneratorController;
}

namespace Tallgrass::Presentation::Panels {

class PlantUIComponentsContainer;

// The plant panel: the tapped pen's animal with its picture, name, price and required
// level, and the plant button, usable once the level is reached and the price is
// there. For an animal of a locked area it says which area to unlock instead.
class PlantUIController final : public PanelBase, public IService {
public:
    static constexpr const char* GeneratorSpritesFolder = "Images/UI/Generators/1x/";

    Engine::Text* plantPanelTitle = nullptr;
    PlantUIComponentsContainer* component = nullptr;

    void OpenPanel() override;
    void ClosePanel() override;
    // The plant button.
    void Plant();

    Models::Generator* SelectedGenerator() const { return selectedGenerator; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPlantClick(Farm::GeneratorController& view);
    void Fill();
    void WriteRequiredLevel();
    void OnLanguageChanged();

    Models::Generator* selectedGenerator = nullptr;
    std::map<std::string, Engine::SpritePtr> name2SpriteMap;
    bool isUIActive = false;
    bool registered = false;
    ScopedConnection plantClick;
    ScopedConnection languageChanged;
    ScopedConnection plantableChanged;
};

}  // namespace Tallgrass::Presentation::Panels
