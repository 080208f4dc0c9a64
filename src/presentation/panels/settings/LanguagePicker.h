#pragma once

#include <string>
#include <vector>

#include "core/Event.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// The settings' choice of language: its button names the current language and opens
// the list of the shipped ones, each by its own name; choosing one switches every open
// text at once. The choice is remembered with the language at the next pause or quit.
class LanguagePicker final : public Engine::Component {
public:
    struct Entry {
        std::string language;
        // Shown beside the current language.
        Engine::SceneObject* check = nullptr;
    };

    Engine::Text* currentLanguageText = nullptr;
    Engine::SceneObject* languageList = nullptr;
    std::vector<Entry> entries;

    void ToggleList();
    void Choose(const std::string& language);

protected:
    void Start() override;
    // The list is closed whenever the settings open again.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();

    ScopedConnection languageChanged;
};

}  // namespace Tallgrass::Presentation::Panels
