/*
 * Ties a Text to a language key: the component writes the translation on waking and again at each
 * language change, and Localize attaches it to the right object of a widget.
 */
#include "presentation/widgets/LocalizedText.h"

#include "core/ResourceLoader.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Widgets {

using Services::Localization::L10n;

void LocalizedText::Awake() {
    Refresh();
    languageChanged = L10n::LanguageChanged.Subscribe([this] { Refresh(); });
}

// The callback captures this, so it must not outlive the component.
void LocalizedText::OnDestroy() { languageChanged.Disconnect(); }

void LocalizedText::Refresh() {
    auto* text = Object().GetComponent<Engine::Text>();
    if (!text) return;
    try {
        text->text = L10n::t()[key];
    } catch (const ResourceError&) {
        // A resource folder without languages (a test's): the label keeps its text.
    }
}

void Localize(Engine::SceneObject& object, const std::string& key) {
    // The object's own Text comes first, then "Face/Label", then "Label". A "Face/Label" that
    // exists without a Text ends the search, and nothing is added.
    Engine::SceneObject* target = object.GetComponent<Engine::Text>() ? &object : object.Find("Face/Label");
    if (!target) target = object.Find("Label");
    if (target && target->GetComponent<Engine::Text>()) target->AddComponent<LocalizedText>(key);
}

}  // namespace Tallgrass::Presentation::Widgets
