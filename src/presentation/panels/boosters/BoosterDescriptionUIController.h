#pragma once

#include <string>

#include "presentation/panels/common/PanelBase.h"

namespace Tallgrass::Engine {
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// The popup over the booster drawer that tells what a booster does: its short
// description with its current figure, or the longer text of how it works.
class BoosterDescriptionUIController final : public PanelBase {
public:
    Engine::SceneObject* DescriptionContainer = nullptr;
    Engine::Text* txtDetail = nullptr;
    // The booster's name over the text.
    Engine::Text* txtName = nullptr;

    // The argument is the booster type value.
    void OpenBoosterDescription(int boosterType);
    void OpenDetailedBoosterDescription(int boosterType);

    void OpenPanel() override;
    void ClosePanel() override;

protected:
    void Start() override;

private:
    void Show(int boosterType, const std::string& detail);
};

}  // namespace Tallgrass::Presentation::Panels
