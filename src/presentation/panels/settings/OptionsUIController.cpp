/*
 * Applies the two display options, text scale and number notation, and keeps them in the
 * preference store. Awake reads the stored values and puts them into effect, and Start fills the
 * buttons. Each choice then follows the same path: set the state, save it if there is a store, and
 * let Refresh redraw labels and checks from that state.
 */
#include "presentation/panels/settings/OptionsUIController.h"

#include <algorithm>
#include <string>

#include "core/Extensions.h"
#include "core/Log.h"
#include "core/Servarium.h"
#include "persistence/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "services/audio/IAudio.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Panels {
namespace {

using Helpers::NumberNotation;
using Services::Localization::L10n;

// Looked up at each use and possibly null; a choice then still applies but is not remembered.
Persistence::PreferenceStore* Store() { return Servarium::RequestIfRegistered<Persistence::PreferenceStore>(); }

bool IsTextSize(int percent) {
    return std::find(OptionsUIController::TextSizes.begin(), OptionsUIController::TextSizes.end(), percent) !=
           OptionsUIController::TextSizes.end();
}

}  // namespace

// Reading comes first, so the scene's scale and the registered display start with the player's
// values. The cast keeps the fraction: 125 becomes 1.25, where whole-number division would give 1.
void OptionsUIController::Awake() {
    ReadPreferences();
    GetScene().textScale = static_cast<float>(textSize) / 100;
    Servarium::Register<Helpers::NumberDisplay>(&numberDisplay);
    registered = true;
}

// A value edited into something the game never writes is no choice: it is logged and
// the default holds.
void OptionsUIController::ReadPreferences() {
    const Persistence::PreferenceStore* store = Store();
    if (!store) return;
    // A missing key is the normal case of a player who never chose, so it keeps the default
    // without a warning.
    if (store->HasKey(TextSizePrefKey)) {
        const int stored = store->GetInt(TextSizePrefKey, 100);
        if (IsTextSize(stored))
            textSize = stored;
        else
            Log::Warning("OptionsUIController: the preference \"textSize\" holds " + std::to_string(stored) +
                         ", not 100, 125 or 150");
    }
    if (store->HasKey(NumbersPrefKey)) {
        const std::string stored = store->GetString(NumbersPrefKey);
        if (const auto notation = Helpers::NotationNamed(stored))
            numberDisplay.SetNotation(*notation);
        else
            Log::Warning("OptionsUIController: the preference \"numbers\" holds \"" + stored +
                         "\", not suffixes or scientific");
    }
}

void OptionsUIController::Start() {
    languageChanged = L10n::LanguageChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

// The registered display is a member of this object, so it must be withdrawn before the controller
// goes. The flag skips that when Awake never ran.
void OptionsUIController::OnDestroy() {
    languageChanged.Disconnect();
    if (registered) Servarium::Unregister<Helpers::NumberDisplay>(&numberDisplay);
    registered = false;
}

void OptionsUIController::ChooseTextSize(int percent) {
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick);
    // A size outside TextSizes leaves the state and the store alone, so ReadPreferences can rely
    // on finding only listed sizes written by the game.
    if (!IsTextSize(percent)) return;
    textSize = percent;
    GetScene().textScale = static_cast<float>(percent) / 100;
    if (auto* store = Store()) {
        store->SetInt(TextSizePrefKey, percent);
        store->Save();
    }
    Refresh();
}

void OptionsUIController::ChooseNumbers(NumberNotation notation) {
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick);
    // Set before Refresh, which reads the display's notation to decide which check to show.
    numberDisplay.SetNotation(notation);
    if (auto* store = Store()) {
        store->SetString(NumbersPrefKey, Helpers::NotationName(notation));
        store->Save();
    }
    Refresh();
}

// Redraws everything from textSize and numberDisplay, so it can run at any time and as often as
// needed. Choices without a label or check are passed over.
void OptionsUIController::Refresh() {
    for (std::size_t i = 0; i < TextSizes.size(); ++i) {
        const Choice& choice = textSizeChoices[i];
        if (choice.label)
            choice.label->text = Helpers::Extensions::FormatText(L10n::t()["textSizePercent"], {std::to_string(TextSizes[i])});
        if (choice.check) choice.check->SetActive(TextSizes[i] == textSize);
    }
    for (std::size_t i = 0; i < Notations.size(); ++i) {
        const Choice& choice = numbersChoices[i];
        // Each button writes the sample in its own notation, not in the chosen one, so the player
        // can compare them before choosing.
        if (choice.label) choice.label->text = Helpers::Extensions::FormatCurrency(SampleAmount, Notations[i]);
        if (choice.check) choice.check->SetActive(Notations[i] == numberDisplay.Notation());
    }
}

}  // namespace Tallgrass::Presentation::Panels
