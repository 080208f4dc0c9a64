/*
 * Opens and closes the list of languages and passes the chosen one to L10n. Choose does not touch
 * the label or the checks itself: Refresh writes them, once at Start and again on each
 * LanguageChanged.
 */
#include "presentation/panels/settings/LanguagePicker.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "services/audio/IAudio.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Panels {

using Services::Localization::L10n;

void LanguagePicker::Start() {
    languageChanged = L10n::LanguageChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void LanguagePicker::OnEnable() {
    if (languageList) languageList->SetActive(false);
}

void LanguagePicker::OnDestroy() { languageChanged.Disconnect(); }

void LanguagePicker::ToggleList() {
    if (!languageList) return;
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick);
    languageList->SetActive(!languageList->ActiveSelf());
}

void LanguagePicker::Choose(const std::string& language) {
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick);
    if (languageList) languageList->SetActive(false);
    // Choosing the language already in use just closes the list, sparing every subscriber a
    // needless rewrite.
    if (language != L10n::t().Language()) L10n::SetLanguage(language);
}

void LanguagePicker::Refresh() {
    const std::string& current = L10n::t().Language();
    if (currentLanguageText) currentLanguageText->text = current;
    // The comparison is exact, so an entry must hold the same string that L10n reports, or its
    // check stays hidden.
    for (const Entry& entry : entries)
        if (entry.check) entry.check->SetActive(entry.language == current);
}

}  // namespace Tallgrass::Presentation::Panels
