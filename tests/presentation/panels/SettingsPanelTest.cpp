// The settings panel: its switches and what follows them, the language picker, the links.
#include "presentation/audio/AudioController.h"
#include "presentation/audio/FakeSoundChannel.h"
#include "presentation/panels/SettingsFixture.h"
#include "presentation/panels/settings/RateUsController.h"
#include "platform/tween/TweenRunner.h"
#include "platform/render/Graphics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/animations/IndicatorMotion.h"
#include "services/localization/L10n.h"

namespace {

using namespace Tallgrass;
using Presentation::Panels::RateUsController;
using Services::Localization::L10n;

class SettingsPanelTest : public Testing::SettingsFixture {
protected:
    // Reads a switch's state from what the player sees: the sprite's name ends in True or False.
    std::string Icon(const std::string& button, const std::string& image) {
        return Component<Engine::Image>(std::string(Card) + button + "/Face/" + image).sprite->name;
    }
    std::string TextAt(const std::string& path) { return Component<Engine::Text>(path).text; }
    // The effects keep a flag of their own, apart from the settings' one, so the tests check that
    // a switch reaches it.
    bool EffectsOn() { return Component<Presentation::Audio::AudioController>("Audio").IsSoundOn; }
};

TEST_F(SettingsPanelTest, SoundStartsOnAndItsSwitchIsRememberedAcrossALaunchAndHeardByTheEffects) {
    Launch();
    EXPECT_EQ(Icon("btnSound", "soundButtonImage"), "Sound-True");
    EXPECT_EQ(Icon("btnMusic", "musicButtonImage"), "Music-True");
    EXPECT_EQ(Icon("btnVibration", "vibrationButtonImage"), "Vib-True");
    EXPECT_TRUE(EffectsOn());
    // The default is not written at launch. The key appears with the first tap, as the text True
    // or False.
    EXPECT_EQ(Stored("sound"), "(missing)");

    OpenSettings();
    Click(std::string(Card) + "btnSound");
    EXPECT_FALSE(EffectsOn());
    EXPECT_EQ(Icon("btnSound", "soundButtonImage"), "Sound-False");
    EXPECT_EQ(Stored("sound"), "False");

    Relaunch();
    // Checked before the panel is opened: the stored value must be applied by the launch itself,
    // or effects would play until the player looked at the settings.
    EXPECT_FALSE(Settings().IsSoundOn());
    EXPECT_FALSE(EffectsOn());
    EXPECT_EQ(Icon("btnSound", "soundButtonImage"), "Sound-False");
    OpenSettings();
    Click(std::string(Card) + "btnSound");
    EXPECT_TRUE(EffectsOn());
    EXPECT_EQ(Stored("sound"), "True");
}

// The Dog is planted first because a tap on an unplanted animal opens the plant panel instead. Two
// taps give two entries of 30, so a tap is neither skipped nor merged with the one before.
TEST_F(SettingsPanelTest, EachTapOfAnAnimalVibratesThirtyMillisecondsWhileVibrationIsOn) {
    Launch();
    std::vector<long> vibrations;
    // A recorder takes the place of the device's vibration. It holds the vector by reference, so
    // the vector has to live as long as taps can come.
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
    // The settings have to be out of the way before the Dog can be tapped again. The count then
    // stays at 2, which shows the third tap was silent.
    BackKey();
    Seconds(0.4f);
    Click("Farm/Home/Dog");
    EXPECT_EQ(vibrations.size(), 2u);
}

TEST_F(SettingsPanelTest, MusicOffMutesAndPausesTheThemeAndOnResumesIt) {
    Launch();
    Testing::FakeSoundChannel music;
    // Set after Launch, when the panel's component exists. The settings hold a plain pointer to
    // this local channel.
    Settings().mainThemeAudioSource = &music;
    OpenSettings();
    Click(std::string(Card) + "btnMusic");
    EXPECT_TRUE(music.muted);
    EXPECT_TRUE(music.paused);
    EXPECT_EQ(Stored("music"), "False");
    EXPECT_EQ(Icon("btnMusic", "musicButtonImage"), "Music-False");
    Click(std::string(Card) + "btnMusic");
    // Switching on has to undo both halves: a theme left muted or left paused would stay silent.
    EXPECT_FALSE(music.muted);
    EXPECT_FALSE(music.paused);
    EXPECT_EQ(Stored("music"), "True");
}

// Looks at texts in three places, the open card, the HUD and a billboard in the farm, since a
// language switch has to reach those outside the panel too.
TEST_F(SettingsPanelTest, ChoosingALanguageChangesEveryOpenTextAtOnceAndIsRememberedAtQuit) {
    Launch();
    OpenSettings();
    const std::string languageButton = std::string(Card) + "Language/btnLanguage";
    EXPECT_EQ(TextAt(languageButton + "/Face/Label"), "English");
    // The list is closed until its button is tapped, and choosing an entry closes it again.
    EXPECT_FALSE(Shown(std::string(Card) + "LanguageList"));
    Click(languageButton);
    ASSERT_TRUE(Shown(std::string(Card) + "LanguageList/Español"));
    Click(std::string(Card) + "LanguageList/Español");

    EXPECT_EQ(L10n::t().Language(), "Español");
    EXPECT_FALSE(Shown(std::string(Card) + "LanguageList"));
    EXPECT_EQ(TextAt(languageButton + "/Face/Label"), "Español");
    EXPECT_EQ(TextAt(std::string(Card) + "settingsTitle"), "Ajustes");
    EXPECT_EQ(TextAt(std::string(Card) + "btnSoundLabel"), "Sonido");
    // Only the words around the number are translated; the version itself comes from the build.
    EXPECT_EQ(TextAt(std::string(Card) + "versionText"), std::string("Versión : ") + TALLGRASS_VERSION + "b");
    EXPECT_EQ(TextAt("HUD/TopBar/Level/levelInfo/currLevelText"), "Nivel 1");
    EXPECT_EQ(TextAt("Farm/Barnyard/Billboard/destroyUIContainer/btnUnlock/Face/Label"), "Desbloquear");

    // Relaunch quits first, which is when the chosen language is saved. The new launch must come
    // up in it without the picker being touched.
    Relaunch();
    EXPECT_EQ(L10n::t().Language(), "Español");
    EXPECT_EQ(TextAt(std::string(Card) + "settingsTitle"), "Ajustes");
}

// Runs on the resources as shipped, which name neither a store page nor a community, while the
// credits need neither and stay.
TEST_F(SettingsPanelTest, WithoutAStorePageOrCommunityTheirButtonsHideAndThePromptStaysAway) {
    Launch();
    OpenSettings();
    EXPECT_FALSE(Shown(std::string(Card) + "Links/btnRateUs"));
    EXPECT_FALSE(Shown(std::string(Card) + "Links/btnCommunity"));
    EXPECT_TRUE(Shown(std::string(Card) + "Links/btnCredits"));
    EXPECT_EQ(Find("Panels/RateUsPanel")->GetComponent<RateUsController>(), nullptr);
    // The prompt does not even record its starting state here. With a store page a new game stores
    // 1 at once.
    EXPECT_EQ(Stored("rateUsState"), "(missing)");

    Click(std::string(Card) + "Links/btnCredits");
    Seconds(0.6f);
    EXPECT_FALSE(Shown(std::string(Card)));
    Click("Panels/SettingsPanel/creditsPanelGO/Credits/GoogleBenchmark");
    // The whole record is compared, so one tap must open one link and nothing may have been opened
    // before it.
    EXPECT_EQ(links.Opened(), std::vector<std::string>{"https://github.com/google/benchmark"});
    EXPECT_TRUE(log.Contains("Opening link: https://github.com/google/benchmark"));
    // The back key closes the settings with the credits on show.
    BackKey();
    Seconds(0.4f);
    EXPECT_FALSE(Shown("Panels/SettingsPanel/creditsPanelGO"));
    EXPECT_FALSE(Settings().IsOpen());
}

TEST_F(SettingsPanelTest, GivenLinksShowTheirButtonsWhichOpenThem) {
    // The host is rebuilt on a copy of the resources, so this has to precede Launch.
    UseLinks(TestLinks);
    Launch();
    OpenSettings();
    Click(std::string(Card) + "Links/btnRateUs");
    Click(std::string(Card) + "Links/btnCommunity");
    // The store address is the prefix with the app id set directly behind it. The settings' own
    // button opens the page at once, without going through the prompt.
    EXPECT_EQ(links.Opened(),
              (std::vector<std::string>{"https://store.example/app/tallgrass", "https://chat.example/tallgrass"}));
}

TEST_F(SettingsPanelTest, ReduceMotionStartsOffIsRememberedAndAtOnceShortensThePanelsAndStillsTheArrows) {
    Launch();
    auto& tweens = *Servarium::Request<Tweening::TweenRunner>();
    EXPECT_EQ(Icon("btnReduceMotion", "reduceMotionButtonImage"), "Motion-False");
    EXPECT_EQ(Stored("reduceMotion"), "(missing)");
    EXPECT_FALSE(tweens.ReduceMotion());
    Engine::SceneObject& arrow = *Find("Farm/Home/Dog/Arrow");
    ASSERT_TRUE(arrow.ActiveInHierarchy());
    // The height the arrow swings about, kept to compare with its position while it moves and once
    // it is stilled.
    const float rest = Component<Presentation::Animations::IndicatorMotion>("Farm/Home/Dog/Arrow").restHeight;

    OpenSettings();
    EXPECT_NE(arrow.GetTransform().Position().y, rest);  // bobbing
    Click(std::string(Card) + "btnReduceMotion");
    EXPECT_TRUE(Settings().IsReduceMotionOn());
    EXPECT_EQ(Icon("btnReduceMotion", "reduceMotionButtonImage"), "Motion-True");
    EXPECT_EQ(Stored("reduceMotion"), "True");
    EXPECT_TRUE(tweens.ReduceMotion());
    // The fade-out that takes 0.3 s is over in a few frames, to the same end.
    BackKey();
    // Four frames are far short of the 0.3 s of the normal fade, so the panel can be gone by now
    // only if the running setting shortened it.
    Frames(4);
    EXPECT_FALSE(Shown(Card));
    EXPECT_FALSE(Settings().IsOpen());
    // A moving arrow passes through its rest height now and then, so one matching frame would
    // prove little. Sixty in a row show it standing still.
    for (int i = 0; i < 60; ++i) {
        Frame();
        EXPECT_FLOAT_EQ(arrow.GetTransform().Position().y, rest);
    }

    Relaunch();
    // Requested anew, because the reference from before belongs to the launch that has ended.
    auto& relaunched = *Servarium::Request<Tweening::TweenRunner>();
    EXPECT_TRUE(relaunched.ReduceMotion());
    EXPECT_EQ(Icon("btnReduceMotion", "reduceMotionButtonImage"), "Motion-True");
    // Clicked directly, as OpenSettings() would wait 0.6 s and hide whether the opening was short.
    // After four frames the card must already be at full scale.
    Click("HUD/BottomBar/btnSettings");
    Frames(4);
    EXPECT_EQ(Find(std::string(Card))->GetTransform().localScale, (Engine::Vector3{1, 1, 1}));
    Click(std::string(Card) + "btnReduceMotion");
    // Switching off has to reach the tween runner in the same launch too, not just the stored
    // value.
    EXPECT_FALSE(relaunched.ReduceMotion());
    EXPECT_EQ(Stored("reduceMotion"), "False");
}

TEST_F(SettingsPanelTest, TheCreditsListTheKeysTheGameKnowsAndTheyAndTheSwitchLabelsFitInEveryLanguage) {
    Launch();
    OpenSettings();
    Click(std::string(Card) + "Links/btnCredits");
    Seconds(0.6f);
    const std::string credits = "Panels/SettingsPanel/creditsPanelGO/";
    // Fits: the text takes no more room than its rectangle (wrapped where it may wrap).
    const auto fits = [this](const std::string& path) {
        const Engine::Text& text = Component<Engine::Text>(path);
        const Engine::Vector2 room = Component<Engine::RectTransform>(path).Size();
        // A width of 0 measures the text unwrapped, so a line that is too long shows up in x. A
        // wrapping text is measured at the room's width and shows up in y when it needs too many
        // lines.
        const Engine::Vector2 needs = app->GetGraphics().MeasureText(text.text, text.style, text.style.wrap ? room.x : 0);
        // An empty text would fit any rectangle, so a missing translation has to fail here.
        EXPECT_FALSE(text.text.empty()) << path;
        // Half a unit of slack keeps rounding in the measured size from failing a text that fits.
        EXPECT_LE(needs.x, room.x + 0.5f) << path << ": " << text.text;
        EXPECT_LE(needs.y, room.y + 0.5f) << path << ": " << text.text;
    };
    // The middle part of the rows' object names: "Back" leads to shortcutBack with its Keys and
    // Action texts. The order matches the key names expected below.
    const std::vector<std::string> rows{"Back", "Tab", "Enter", "Wheel", "Fullscreen", "FrameTime"};
    std::vector<std::string> keys;
    for (const std::string& row : rows)
        keys.push_back(TextAt(credits + "Shortcuts/shortcut" + row + "/Keys"));
    EXPECT_EQ(keys, (std::vector<std::string>{"Esc", "Tab / Shift+Tab", "Enter", "Mouse wheel", "F11 / Alt+Enter", "F3"}));

    for (const char* language : {"English", "Español"}) {
        SCOPED_TRACE(language);
        // The switch is made in code with the credits still open, and the frame after it lets the
        // texts settle before they are measured.
        L10n::SetLanguage(language);
        Frame();
        fits(credits + "Shortcuts/shortcutsTitle");
        for (const std::string& row : rows) {
            fits(credits + "Shortcuts/shortcut" + row + "/Keys");
            fits(credits + "Shortcuts/shortcut" + row + "/Action");
        }
        const Engine::Rect card = Component<Engine::RectTransform>(credits).ScreenRect();
        const Engine::Rect section = Component<Engine::RectTransform>(credits + "Shortcuts").ScreenRect();
        // The overlap equals the section just when the section lies wholly inside the card. Were
        // it to stick out by 5 at the bottom, the overlap would be 5 shorter and differ.
        EXPECT_EQ(card.Intersect(section), section);
        // These labels belong to the settings card, which is hidden while the credits show. They
        // can be measured all the same, because the lookup finds inactive objects too.
        for (const char* label : {"btnSoundLabel", "btnMusicLabel", "btnVibrationLabel", "btnReduceMotionLabel"})
            fits(std::string(Card) + label);
    }
}

}  // namespace
