#pragma once

#include <string>

#include "core/Event.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Presentation::Widgets {

// Keeps the text of its object's Text in the current language: the text of `key`,
// rewritten at every language switch.
class LocalizedText final : public Engine::Component {
public:
    explicit LocalizedText(std::string textKey) : key(std::move(textKey)) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    std::string key;
    ScopedConnection languageChanged;
};

// Puts a LocalizedText for `key` on the Text of `object` or of its "Label" child.
void Localize(Engine::SceneObject& object, const std::string& key);

}  // namespace Tallgrass::Presentation::Widgets
