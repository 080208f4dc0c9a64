#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Event.h"
#include "platform/render/Sprite.h"
#include "presentation/panels/common/PanelBase.h"
#include "services/audio/ISoundSwitch.h"

namespace Tallgrass::Engine {
class Image;
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Services::Audio {
class ISoundChannel;
}

namespace Tallgrass::Presentation::Panels {

// The settings panel: the sound, music and vibration switches, each remembered in the
// preference store ("sound", "music", "vib": "True" or "False", on when missing) and
// shown by its icon; the reduce-motion switch ("reduceMotion", off when missing), which
// the scene's tweens follow at once; the version; the credits and options pages, which
// take the settings' place; and the store page and community links. Registered while it
// lives, also as the player's sound switch that the ambience asks.
class SettingsUIController final : public PanelBase, public Services::Audio::ISoundSwitch {
public:
    static constexpr const char* SoundPrefKey = "sound";
    static constexpr const char* MusicPrefKey = "music";
    static constexpr const char* VibrationPrefKey = "vib";
    static constexpr const char* ReduceMotionPrefKey = "reduceMotion";
    static constexpr long TapVibrationMilliseconds = 30;

    Engine::SceneObject* settingsPanelGO = nullptr;
    Engine::SceneObject* creditsPanelGO = nullptr;
    Engine::SceneObject* optionsPanelGO = nullptr;
    Engine::Text* versionText = nullptr;
    Engine::Image* soundButtonImage = nullptr;
    Engine::Image* musicButtonImage = nullptr;
    Engine::Image* vibrationButtonImage = nullptr;
    Engine::Image* reduceMotionButtonImage = nullptr;
    Services::Audio::ISoundChannel* mainThemeAudioSource = nullptr;
    std::vector<Engine::SpritePtr> settingsButtonsSprites;
    // The store page to rate the game and the community chat; empty when there is none.
    std::string storePageAddress;
    std::string communityAddress;
    // The device's vibration; a test puts its own here.
    std::function<void(long milliseconds)> vibrate;

    bool IsSoundOn() const override { return soundOn; }
    bool IsMusicOn() const { return musicOn; }
    bool IsVibrationOn() const { return vibrationOn; }
    bool IsReduceMotionOn() const { return reduceMotionOn; }

    void OpenPanel() override;
    // Closes the page on show too.
    void ClosePanel() override;
    // A page of the panel (the credits, the options) pops up in the settings card's
    // place; its close button brings the card back.
    void OpenSubPage(Engine::SceneObject& page);
    void CloseSubPage();
    void OpenCredits();
    void CloseCredits() { CloseSubPage(); }
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    void ToggleReduceMotion();
    void RateUsButton();
    void OpenDiscordLink();
    void HandleVibration(long miliseconds);
    void SetIcon(Engine::Image* image, const std::string& spriteName);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowVersion();
    void ApplySoundSwitch();
    void ConfigureMusic();
    void ApplyMotion();
    void SetIcons();

    std::map<std::string, Engine::SpritePtr> name2IconsDict;
    bool soundOn = true;
    bool musicOn = true;
    bool vibrationOn = true;
    bool reduceMotionOn = false;
    Engine::SceneObject* openPage = nullptr;
    bool musicStarted = false;
    bool registered = false;
    ScopedConnection tapped;
    ScopedConnection languageChanged;
};

}  // namespace Tallgrass::Presentation::Panels
