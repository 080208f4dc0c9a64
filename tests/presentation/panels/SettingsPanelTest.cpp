// The settings panel: its switches and what follows them, the language picker, the links.
#include "presentation/audio/AudioController.h"
#include "presentation/audio/FakeSoundChannel.h"
#include "presentation/panels/SettingsFixture.h"
#include "presentation/panels/settings/RateUsController.h"
#include "platform/ui/Text.h"
#include "services/localization/L10n.h"

namespace {

using namespace Tallgrass;
using Presentation::Panels::RateUsController;
using Services::Localization::L10n;

class SettingsPanelTest : public Testing::SettingsFixture {
protected:
    std::string Icon(const std::string& button, const std::string& image) {
        return Component<Engine::Image>(std::string(Card) + button + "/Face/" + image).sprite->name;
    }
    std::string TextAt(const std::string& path) { return Component<Engine::Text>(path).text; }
    bool EffectsOn() { return Component<Presentation::Audio::AudioController>("Audio").IsSoundOn; }
};

TEST_F(SettingsPanelTest, SoundStartsOnAndItsSwitchIsRememberedAcrossALaunchAndHeardByTheEffects) {
    Launch();
    EXPECT_EQ(Icon("btnSound", "soundButtonImage"), "Sound-True");
    EXPECT_EQ(Icon("btnMusic", "musicButtonImage"), "Music-True");
    EXPECT_EQ(Icon("btnVibration", "vibrationButtonImage"), "Vib-True");
    EXPECT_TRUE(EffectsOn());
    EXPECT_EQ(Stored("sound"), "(missing)");

    OpenSettings();
    Click(std::string(Card) + "btnSound");
    EXPECT_FALSE(EffectsOn());
    EXPECT_EQ(Icon("btnSound", "soundButtonImage"), "Sound-False");
    EXPECT_EQ(Stored("sound"), "False");

    Relaunch();
    EXPECT_FALSE(Settings().IsSoundOn());
    EXPECT_FALSE(EffectsOn());
    EXPECT_EQ(Icon("btnSound", "soundButtonImage"), "Sound-False");
    OpenSettings();
    Click(std::string(Card) + "btnSound");
    EXPECT_TRUE(EffectsOn());
    EXPECT_EQ(Stored("sound"), "True");
}

TEST_F(SettingsPanelTest, EachTapOfAnAnimalVibratesThirtyMillisecondsWhileVibrationIsOn) {
    Launch();
    std::vector<long> vibrations;
    Settings().vibrate = [&](long milliseconds) { vibrations.push_back(milliseconds); };
    Game().PlantGenerator(GeneratorAt(0, 0), false);
    Frames(2);
    Click("Farm/Home/Dog");
    Click("Farm/Home/Dog");
    EXPECT_EQ(vibrations, (std::vector<long>{30, 30}));

    OpenSettings();
    Click(std::string(Card) + "btnVibration");
    EXPECT_EQ(Stored("vib"), "False");
    EXPECT_EQ(Icon("btnVibration", "vibrationButtonImage"), "Vib-False");
    BackKey();
    Seconds(0.4f);
    Click("Farm/Home/Dog");
    EXPECT_EQ(vibrations.size(), 2u);
}

TEST_F(SettingsPanelTest, MusicOffMutesAndPausesTheThemeAndOnResumesIt) {
    Launch();
    Testing::FakeSoundChannel music;
    Settings().mainThemeAudioSource = &music;
    OpenSettings();
    Click(std::string(Card) + "btnMusic");
    EXPECT_TRUE(music.muted);
    EXPECT_TRUE(music.paused);
    EXPECT_EQ(Stored("music"), "False");
    EXPECT_EQ(Icon("btnMusic", "musicButtonImage"), "Music-False");
    Click(std::string(Card) + "btnMusic");
    EXPECT_FALSE(music.muted);
    EXPECT_FALSE(music.paused);
    EXPECT_EQ(Stored("music"), "True");
}

TEST_F(SettingsPanelTest, ChoosingALanguageChangesEveryOpenTextAtOnceAndIsRememberedAtQuit) {
    Launch();
    OpenSettings();
    const std::string languageButton = std::string(Card) + "Language/btnLanguage";
    EXPECT_EQ(TextAt(languageButton + "/Face/Label"), "English");
    EXPECT_FALSE(Shown(std::string(Card) + "LanguageList"));
    Click(languageButton);
    ASSERT_TRUE(Shown(std::string(Card) + "LanguageList/Español"));
    Click(std::string(Card) + "LanguageList/Español");

    EXPECT_EQ(L10n::t().Language(), "Español");
    EXPECT_FALSE(Shown(std::string(Card) + "LanguageList"));
    EXPECT_EQ(TextAt(languageButton + "/Face/Label"), "Español");
    EXPECT_EQ(TextAt(std::string(Card) + "settingsTitle"), "Ajustes");
    EXPECT_EQ(TextAt(std::string(Card) + "btnSoundLabel"), "Sonido");
    EXPECT_EQ(TextAt(std::string(Card) + "versionText"), std::string("Versión : ") + TALLGRASS_VERSION + "b");
    EXPECT_EQ(TextAt("HUD/TopBar/Level/levelInfo/currLevelText"), "Nivel 1");
    EXPECT_EQ(TextAt("Farm/Barnyard/Billboard/destroyUIContainer/btnUnlock/Face/Label"), "Desbloquear");

    Relaunch();
    EXPECT_EQ(L10n::t().Language(), "Español");
    EXPECT_EQ(TextAt(std::string(Card) + "settingsTitle"), "Ajustes");
}

TEST_F(SettingsPanelTest, WithoutAStorePageOrCommunityTheirButtonsHideAndThePromptStaysAway) {
    Launch();
    OpenSettings();
    EXPECT_FALSE(Shown(std::string(Card) + "Links/btnRateUs"));
    EXPECT_FALSE(Shown(std::string(Card) + "Links/btnCommunity"));
    EXPECT_TRUE(Shown(std::string(Card) + "Links/btnCredits"));
    EXPECT_EQ(Find("Panels/RateUsPanel")->GetComponent<RateUsController>(), nullptr);
    EXPECT_EQ(Stored("rateUsState"), "(missing)");

    Click(std::string(Card) + "Links/btnCredits");
    Seconds(0.6f);
    EXPECT_FALSE(Shown(std::string(Card)));
    Click("Panels/SettingsPanel/creditsPanelGO/Credits/GoogleBenchmark");
    EXPECT_EQ(links.Opened(), std::vector<std::string>{"https://github.com/google/benchmark"});
    EXPECT_TRUE(log.Contains("Opening link: https://github.com/google/benchmark"));
    // The back key closes the settings with the credits on show.
    BackKey();
    Seconds(0.4f);
    EXPECT_FALSE(Shown("Panels/SettingsPanel/creditsPanelGO"));
    EXPECT_FALSE(Settings().IsOpen());
}

TEST_F(SettingsPanelTest, GivenLinksShowTheirButtonsWhichOpenThem) {
    UseLinks(TestLinks);
    Launch();
    OpenSettings();
    Click(std::string(Card) + "Links/btnRateUs");
    Click(std::string(Card) + "Links/btnCommunity");
    EXPECT_EQ(links.Opened(),
              (std::vector<std::string>{"https://store.example/app/tallgrass", "https://chat.example/tallgrass"}));
}

}  // namespace
