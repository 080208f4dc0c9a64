/*
 * Runs the settings panel: it reads the saved switches at the start, applies them to sound, music
 * and tweens, and shows each as an icon. A toggle flips its flag, writes it to the preferences and
 * changes the icon, so flag, saved text and icon stay in step. The card and its sub pages take
 * turns on the panel, with openPage naming the page on show, or null for the card. Services are
 * looked up at each use, and a missing one is passed over.
 */
#include "presentation/panels/settings/SettingsUIController.h"

#include <algorithm>
#include <cctype>

#include "core/Log.h"
#include "core/Servarium.h"
#include "economy/GeneratorBase.h"
#include "persistence/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/audio/AudioController.h"
#include "presentation/audio/AudioOutput.h"
#include "services/audio/IAudio.h"
#include "services/links/ILinkOpener.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Panels {
namespace {

using Animations::AnimationsController;
using Services::Audio::SoundType;
using Services::Localization::L10n;

// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char can hold for non-ASCII text.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A missing switch is as it comes (on, but for reduce motion). The game writes only
// "True" and "False"; a text edited into something else is no switch state, and the
// switch stays as it comes.
bool ReadSwitch(const std::string& key, bool missing = true) {
    const auto* preferences = Servarium::RequestIfRegistered<Persistence::PreferenceStore>();
    if (!preferences) return missing;
    // The default goes in as text, so a missing key runs through the same comparison and gives no
    // warning: for reduce motion it reads "False" and returns false.
    const std::string text = preferences->GetString(key, missing ? "True" : "False");
    const std::string lower = Lower(text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    Log::Warning("SettingsUIController: the preference \"" + key + "\" holds \"" + text + "\", not True or False");
    return missing;
}

// A scene without a preference store (a test's) keeps the switch for the run only.
void WriteSwitch(const std::string& key, bool on) {
    auto* preferences = Servarium::RequestIfRegistered<Persistence::PreferenceStore>();
    if (!preferences) return;
    preferences->SetString(key, on ? "True" : "False");
    // Saved with every toggle, so the choice does not wait for some later save.
    preferences->Save();
}

// The suffix matches the sprite names: "Vib-" with false gives "Vib-False", a key of
// name2IconsDict.
std::string IconName(const char* prefix, bool on) { return std::string(prefix) + (on ? "True" : "False"); }

}  // namespace

void SettingsUIController::Start() {
    container = settingsPanelGO;
    // Registered under two types, so others can ask for the sound switch without knowing this
    // class; OnDestroy has to remove both.
    Servarium::Register<SettingsUIController>(this);
    Servarium::Register<Services::Audio::ISoundSwitch>(this);
    registered = true;
    ShowVersion();
    // The version line is put together in code, so it must be rebuilt when the language changes.
    languageChanged = L10n::LanguageChanged.Subscribe([this] { ShowVersion(); });
    tapped = Models::GeneratorBase::Clicked.Subscribe(
        [this](Models::GeneratorBase&) { HandleVibration(TapVibrationMilliseconds); });
    // The icons are keyed by sprite name and must be in place before SetIcons below. Null sprites
    // are skipped; of two with the same name the later one wins.
    for (const Engine::SpritePtr& sprite : settingsButtonsSprites)
        if (sprite) name2IconsDict[sprite->name] = sprite;
    soundOn = ReadSwitch(SoundPrefKey);
    musicOn = ReadSwitch(MusicPrefKey);
    vibrationOn = ReadSwitch(VibrationPrefKey);
    reduceMotionOn = ReadSwitch(ReduceMotionPrefKey, false);
    // Applied only after all the switches are read, so no service sees the defaults of the fields
    // first.
    ApplySoundSwitch();
    ConfigureMusic();
    ApplyMotion();
    SetIcons();
}

void SettingsUIController::OnDestroy() {
    // The callbacks capture this, so they are disconnected before the object goes away.
    tapped.Disconnect();
    languageChanged.Disconnect();
    // Destroyed before Start ran, the controller was never registered and has nothing to remove.
    if (registered) {
        Servarium::Unregister<Services::Audio::ISoundSwitch>(this);
        Servarium::Unregister<SettingsUIController>(this);
    }
    registered = false;
}

void SettingsUIController::ShowVersion() {
    if (versionText) versionText->text = L10n::t()["version"] + TALLGRASS_VERSION + "b";
}

void SettingsUIController::ApplySoundSwitch() {
    // The cast gives null when no audio service is registered or when it is another kind of
    // IAudio; the flag then stays with this controller, where IsSoundOn still answers.
    if (auto* audio = dynamic_cast<Audio::AudioController*>(Servarium::RequestIfRegistered<IAudio>()))
        audio->IsSoundOn = soundOn;
}

// Play runs once, the first time the music is on; after that the switch only pauses and resumes
// the clip. If the game starts with music off, musicStarted stays false and the first toggle to on
// plays it.
void SettingsUIController::ConfigureMusic() {
    if (!mainThemeAudioSource) return;
    mainThemeAudioSource->SetMute(!musicOn);
    if (!musicOn) {
        mainThemeAudioSource->Pause();
    } else if (musicStarted) {
        mainThemeAudioSource->Resume();
    } else {
        mainThemeAudioSource->Play(Audio::AudioOutput::MusicClip, true);
        musicStarted = true;
    }
}

void SettingsUIController::ApplyMotion() {
    if (auto* tweens = Servarium::RequestIfRegistered<Tweening::TweenRunner>()) tweens->SetReduceMotion(reduceMotionOn);
}

void SettingsUIController::SetIcons() {
    SetIcon(soundButtonImage, IconName("Sound-", soundOn));
    SetIcon(musicButtonImage, IconName("Music-", musicOn));
    SetIcon(vibrationButtonImage, IconName("Vib-", vibrationOn));
    SetIcon(reduceMotionButtonImage, IconName("Motion-", reduceMotionOn));
}

void SettingsUIController::SetIcon(Engine::Image* image, const std::string& spriteName) {
    // An unknown name is logged and the image keeps its present sprite. The lookup comes before
    // the null check, so a missing sprite is reported even when there is no image to show it.
    auto it = name2IconsDict.find(spriteName);
    if (it == name2IconsDict.end()) {
        Log::Error("SettingsUIController :: There should be a sprite named : " + spriteName + " in resources folder?");
        return;
    }
    if (image) image->sprite = it->second;
}

void SettingsUIController::ToggleSound() {
    soundOn = !soundOn;
    WriteSwitch(SoundPrefKey, soundOn);
    ApplySoundSwitch();
    SetIcon(soundButtonImage, IconName("Sound-", soundOn));
}

void SettingsUIController::ToggleMusic() {
    musicOn = !musicOn;
    WriteSwitch(MusicPrefKey, musicOn);
    // ConfigureMusic reads musicOn, so the flag must be flipped before this call.
    ConfigureMusic();
    SetIcon(musicButtonImage, IconName("Music-", musicOn));
}

void SettingsUIController::ToggleVibration() {
    vibrationOn = !vibrationOn;
    WriteSwitch(VibrationPrefKey, vibrationOn);
    SetIcon(vibrationButtonImage, IconName("Vib-", vibrationOn));
    SetIcon(reduceMotionButtonImage, IconName("Motion-", reduceMotionOn));
}

void SettingsUIController::ToggleReduceMotion() {
    reduceMotionOn = !reduceMotionOn;
    WriteSwitch(ReduceMotionPrefKey, reduceMotionOn);
    ApplyMotion();
    SetIcon(reduceMotionButtonImage, IconName("Motion-", reduceMotionOn));
}

void SettingsUIController::HandleVibration(long miliseconds) {
    // An empty std::function throws when called, hence the check for vibrate beside the switch.
    if (vibrationOn && vibrate) vibrate(miliseconds);
}

void SettingsUIController::RateUsButton() { Services::Links::OpenIfAvailable(storePageAddress); }

void SettingsUIController::OpenDiscordLink() { Services::Links::OpenIfAvailable(communityAddress); }

void SettingsUIController::OpenPanel() {
    // A page may still be showing or fading from the last time, so both are switched off at once
    // and the panel starts on its card.
    for (Engine::SceneObject* page : {creditsPanelGO, optionsPanelGO})
        if (page) page->SetActive(false);
    openPage = nullptr;
    ShowPanel();
}

void SettingsUIController::ClosePanel() {
    if (!isOpen) return;
    // With a page on show, the page needs its own fade, as the container is the settings card.
    if (openPage)
        AnimationsController::FadeOut(*openPage, AnimationCancelType::CancelIfPlaying, FadeOutTime, 0, &Object());
    openPage = nullptr;
    HidePanel();
}

void SettingsUIController::OpenSubPage(Engine::SceneObject& page) {
    // While a page is open further calls do nothing, so a second click during the fade cannot put
    // two pages on top of each other.
    if (!settingsPanelGO || openPage) return;
    Services::Audio::PlayIfAvailable(SoundType::ButtonClick);
    AnimationsController::Popup(page, AnimationCancelType::CancelIfPlaying, PopupTime, 0);
    AnimationsController::FadeOut(*settingsPanelGO, AnimationCancelType::CancelIfPlaying, FadeOutTime, 0);
    openPage = &page;
}

void SettingsUIController::CloseSubPage() {
    // The reverse of OpenSubPage. Clearing openPage at the end lets the next page open, and makes
    // a repeated close do nothing.
    if (!openPage || !settingsPanelGO) return;
    Services::Audio::PlayIfAvailable(SoundType::ButtonClick);
    AnimationsController::FadeOut(*openPage, AnimationCancelType::CancelIfPlaying, FadeOutTime, 0, &Object());
    AnimationsController::Popup(*settingsPanelGO, AnimationCancelType::CancelIfPlaying, PopupTime, 0);
    openPage = nullptr;
}

void SettingsUIController::OpenCredits() {
    if (creditsPanelGO) OpenSubPage(*creditsPanelGO);
}

}  // namespace Tallgrass::Presentation::Panels
