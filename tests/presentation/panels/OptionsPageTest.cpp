// The settings' options page: the text size and how amounts are written, applied at
// once, remembered, and refused when the stored value is none the game writes.
#include <functional>
#include <string>
#include <vector>

#include "core/Extensions.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "presentation/panels/SettingsFixture.h"
#include "presentation/panels/settings/OptionsUIController.h"

namespace {

using namespace Tallgrass;
using Helpers::NumberNotation;
using Helpers::Extensions::FormatCurrency;
using Presentation::Panels::OptionsUIController;

// The trailing slash lets a child's name be appended as it stands.
constexpr const char* Page = "Panels/SettingsPanel/optionsPanelGO/";
constexpr const char* Hearts = "HUD/TopBar/Hearts/currHeartText";
constexpr const char* PondPrice = "Farm/Pond/Billboard/destroyUIContainer/Price/txtPrice";
constexpr const char* DuckPrice =
    "Panels/UpgradePanel/canvas/scrollSnap/ContentPanel/Home/Duck/btnUpgrade/Face/txtPrice/txtUpgradePrice";
constexpr const char* TimeJump =
    "ShopPanel/shopContainer/Scroll/ScrollContent/TimeJump/Content/TimeJump-1h/Amount/txtProductAmount";

class OptionsPageTest : public Testing::SettingsFixture {
protected:
    // Needs the settings closed, since it starts from the HUD's button. The last wait lets the
    // page settle before a test clicks on it.
    void OpenOptions() {
        OpenSettings();
        Click(std::string(Card) + "Links/btnOptions");
        Seconds(0.6f);
    }
    std::string TextAt(const std::string& path) { return Component<Engine::Text>(path).text; }
    // The buttons whose check is on show.
    std::vector<std::string> Checked() {
        // The result follows the order of this list, text sizes before notations, and the expected
        // vectors rely on that. A tap must move the check within its own group: an old check left
        // behind would show up as a third entry.
        std::vector<std::string> checked;
        for (const char* button : {"btnTextSize100", "btnTextSize125", "btnTextSize150", "btnNumbersSuffixes",
                                   "btnNumbersScientific"})
            if (Shown(std::string(Page) + button + "/Check")) checked.push_back(button);
        return checked;
    }
    // A factor, where the stored preference is a whole percentage: 150 in the store is 1.5 here.
    float TextScale() { return app->GetScene().textScale; }
};

// Nothing is stored yet, so this pins the defaults: factor 1, the check on 100 and the check on
// suffixes. The labels of the two notation buttons are samples of what each one writes.
TEST_F(OptionsPageTest, ANewGameShowsTextsAtTheirSizeAndAmountsWithSuffixesAndThePageSaysSo) {
    Launch();
    EXPECT_FLOAT_EQ(TextScale(), 1);
    OpenOptions();
    EXPECT_FALSE(Shown(std::string(Card)));
    EXPECT_EQ(Checked(), (std::vector<std::string>{"btnTextSize100", "btnNumbersSuffixes"}));
    EXPECT_EQ(TextAt(std::string(Page) + "btnTextSize125/Face/Label"), "125%");
    EXPECT_EQ(TextAt(std::string(Page) + "btnNumbersSuffixes/Face/Label"), "1.2M");
    EXPECT_EQ(TextAt(std::string(Page) + "btnNumbersScientific/Face/Label"), "1.23e6");
    // Its close button brings the settings back; the back key closes the whole panel.
    Click(std::string(Page) + "btnClose");
    Seconds(0.6f);
    EXPECT_TRUE(Shown(std::string(Card)));
    EXPECT_FALSE(Shown(Page));
    // The page is opened a second time because its own close button leads back to the card, while
    // the back key must close page and settings together.
    Click(std::string(Card) + "Links/btnOptions");
    Seconds(0.6f);
    BackKey();
    Seconds(0.4f);
    EXPECT_FALSE(Shown(Page));
    EXPECT_FALSE(Settings().IsOpen());
}

TEST_F(OptionsPageTest, ATextSizeAppliesAtOnceAndIsRememberedAtTheNextLaunch) {
    Launch();
    OpenOptions();
    Click(std::string(Page) + "btnTextSize150");
    EXPECT_FLOAT_EQ(TextScale(), 1.5f);
    EXPECT_EQ(Persistence::Preferences().GetInt(OptionsUIController::TextSizePrefKey), 150);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"btnTextSize150", "btnNumbersSuffixes"}));
    // A second choice before the relaunch shows that the last one is kept: 125 has to replace the
    // 150 already stored.
    Click(std::string(Page) + "btnTextSize125");
    EXPECT_FLOAT_EQ(TextScale(), 1.25f);

    Relaunch();
    EXPECT_FLOAT_EQ(TextScale(), 1.25f);
    OpenOptions();
    EXPECT_EQ(Checked(), (std::vector<std::string>{"btnTextSize125", "btnNumbersSuffixes"}));
}

// Compares the same amounts before and after the switch. Hearts and prices stay as they are in
// between, so a text that is rewritten only when its amount changes would fail here.
TEST_F(OptionsPageTest, EveryAmountOnShowIsWrittenAgainWhenTheNotationChangesAndTheChoiceIsKept) {
    Launch();
    for (std::size_t i = 0; i < 5; ++i) Game().PlantGenerator(GeneratorAt(0, i), false);
    // Enough hearts to pay for the upgrades below, four times ten of them on the fifth animal of
    // the first area, the Duck, which drive its price up.
    SetHearts(1e12);
    for (int tens = 0; tens < 4; ++tens) GeneratorAt(0, 4).Upgrade(10);
    // Back to an amount that tells the notations apart: 1234567 is 1.2M with suffixes and 1.23e6
    // in scientific form.
    SetHearts(1234567);
    Frames(2);
    EXPECT_EQ(TextAt(Hearts), "1.2M");
    EXPECT_EQ(TextAt(PondPrice), "500.0K");
    const double duckPrice = GeneratorAt(0, 4).UpgradeCost();
    // Small amounts are written out in full even with suffixes, as the Barnyard's 2000 is. The
    // guard makes sure the upgrades have taken the price well past that.
    ASSERT_GE(duckPrice, 10000);
    EXPECT_EQ(TextAt(DuckPrice), FormatCurrency(duckPrice, NumberNotation::Suffixes));

    OpenOptions();
    Click(std::string(Page) + "btnNumbersScientific");
    EXPECT_EQ(TextAt(Hearts), "1.23e6");
    EXPECT_EQ(TextAt(PondPrice), "5.00e5");
    EXPECT_EQ(TextAt(DuckPrice), FormatCurrency(duckPrice, NumberNotation::Scientific));
    // The amount of a time jump is not pinned here, so the exponent's letter stands for the
    // notation.
    EXPECT_NE(TextAt(TimeJump).find('e'), std::string::npos) << TextAt(TimeJump);
    EXPECT_EQ(Stored(OptionsUIController::NumbersPrefKey), "scientific");
    EXPECT_EQ(Checked(), (std::vector<std::string>{"btnTextSize100", "btnNumbersScientific"}));

    Relaunch();
    EXPECT_EQ(TextAt(Hearts), "1.23e6");
    EXPECT_EQ(TextAt(PondPrice), "5.00e5");
    OpenOptions();
    Click(std::string(Page) + "btnNumbersSuffixes");
    EXPECT_EQ(TextAt(Hearts), "1.2M");
    // An empty text has no 'e' either, so the next check would prove nothing without this one.
    EXPECT_FALSE(TextAt(TimeJump).empty());
    EXPECT_EQ(TextAt(TimeJump).find('e'), std::string::npos) << TextAt(TimeJump);
}

TEST_F(OptionsPageTest, AStoredValueTheGameNeverWritesIsLoggedAndTheDefaultHolds) {
    // Within this test the struct's name hides the fixture's Stored(), so the preferences are
    // reached through the store itself.
    struct Stored {
        const char* what;
        std::function<void(Persistence::PreferenceStore&)> write;
        const char* logged;
    };
    // The second value differs from the one the game writes by its capital S alone, so the
    // comparison must respect case. Each message names the key and the value it refused.
    const Stored values[] = {
        {"a text size not offered", [](auto& store) { store.SetInt(OptionsUIController::TextSizePrefKey, 175); },
         "the preference \"textSize\" holds 175, not 100, 125 or 150"},
        {"a notation by another name", [](auto& store) { store.SetString(OptionsUIController::NumbersPrefKey, "Scientific"); },
         "the preference \"numbers\" holds \"Scientific\", not suffixes or scientific"},
    };
    for (const Stored& value : values) {
        SCOPED_TRACE(value.what);
        Launch();
        // Written straight to the store, past the page and its buttons. The value is judged when
        // the next launch reads it, and the default must then hold for both the scale and the
        // notation.
        value.write(Persistence::Preferences());
        Persistence::Preferences().Save();
        Relaunch();
        EXPECT_TRUE(log.Contains(value.logged));
        EXPECT_FLOAT_EQ(TextScale(), 1);
        SetHearts(1234567);
        Frames(2);
        EXPECT_EQ(TextAt(Hearts), "1.2M");
        // Both keys go, whichever the case wrote, so that the refused 175 of the first case is not
        // still stored when the second one runs.
        Persistence::Preferences().DeleteKey(OptionsUIController::TextSizePrefKey);
        Persistence::Preferences().DeleteKey(OptionsUIController::NumbersPrefKey);
        Persistence::Preferences().Save();
    }
}

}  // namespace
