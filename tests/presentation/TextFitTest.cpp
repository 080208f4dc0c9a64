// At every text size and in every language the game's screens keep their texts apart:
// no text runs into another or into a picture beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/FarmSceneTest.h"
#include "common/TextOverlaps.h"
#include "platform/scene/Scene.h"
#include "presentation/panels/settings/OptionsUIController.h"
#include "presentation/panels/settings/SettingsUIController.h"
#include "presentation/panels/shop/ShopUIController.h"
#include "presentation/vehicles/SideBoosterUIController.h"
#include "services/localization/L10n.h"

namespace {

using namespace Tallgrass;
using Presentation::Panels::OptionsUIController;
using Presentation::Panels::SettingsUIController;
using Services::Localization::L10n;

// Walks through the game's screens and reports overlapping texts on each. Open clicks, waits and
// checks; Close only goes back, so a test must leave the screens in the order they lie on each
// other.
class TextFitTest : public Testing::FarmSceneTest {
protected:
    // A game far enough on to show every screen: animals in the first area, level five.
    void LaunchPlayedGame(int textSize, const std::string& language) {
        Launch();
        // Size and language are set on the running game, before the screens to be measured are
        // opened.
        Component<OptionsUIController>("Panels/SettingsPanel").ChooseTextSize(textSize);
        L10n::SetLanguage(language);
        SetHearts(1e12);
        for (std::size_t i = 0; i < 3; ++i) Game().PlantGenerator(GeneratorAt(0, i), false);
        Frames(2);
        // Four updates lead from level one to level five. Each one brings up a screen that has to
        // be closed before the next, and only the last is measured.
        for (int level = 2; level <= 5; ++level) {
            Game().LevelManager().UpdateLevel();
            Seconds(0.6f);
            if (level == 5) Expect("the level-up bonus");
            Close();
        }
    }
    // Every overlap is a failure of its own that does not stop the test, so one run lists the
    // faults of all the screens it reaches. The trace adds the screen's name to each.
    void Expect(const std::string& screen) {
        SCOPED_TRACE(screen);
        for (const std::string& overlap : Testing::TextOverlaps(app->GetScene(), app->GetGraphics())) ADD_FAILURE() << overlap;
    }
    void Open(const std::string& button, const std::string& screen) {
        Click(button);
        // The screen gets time to finish opening; measured earlier, its texts might not be in
        // their final places.
        Seconds(0.6f);
        Expect(screen);
    }
    void Close() {
        BackKey();
        Seconds(0.4f);
    }
};

TEST_F(TextFitTest, NoTextRunsIntoAnotherOrAPictureOnAnyScreenAtAnyTextSize) {
    for (const int textSize : OptionsUIController::TextSizes) {
        for (const std::string language : {"English", "Español"}) {
            SCOPED_TRACE(testing::Message() << textSize << " % in " << language);
            // Each pair of size and language launches the game anew, so nothing left open or
            // changed in one round carries over into the next.
            LaunchPlayedGame(textSize, language);
            Expect("the farm");
            Open("Farm/Home/Rabbit", "the plant panel");
            Close();
            Open("Farm/Barnyard/Pig", "the plant panel of a locked area");
            Close();
            Open("HUD/BottomBar/btnUpgradePanel", "the upgrade panel");
            Close();
            Open("HUD/BottomBar/openCloseBoosterPanelButton", "the booster drawer");
            // The drawer stays open beneath the descriptions: each Close takes away only the
            // description on top, and the drawer's own button shuts it afterwards.
            Open("HUD/BoosterPanel/boostersContainerGO/Food/btnDescription", "a booster's description");
            Close();
            Open("HUD/BoosterPanel/boostersContainerGO/Vaccine/btnDetailedDescription", "a booster's long description");
            Close();
            // A plain click instead of Open, because closing the drawer shows no new screen to
            // check.
            Click("HUD/BottomBar/openCloseBoosterPanelButton");
            Seconds(0.6f);
            for (const char* offer : {"Van", "Ship", "Tractor", "Multiplier-2"}) {
                auto& offers = *Servarium::Request<Presentation::Vehicles::SideBoosterUIController>();
                // The offer is brought up through its controller, so the test need not wait for
                // the game to make one.
                offers.ShowButton(offer);
                offers.OpenInfoPanel(offer);
                Seconds(0.6f);
                // If the panel had not opened, the check below would measure the farm again and
                // pass without having seen the offer.
                ASSERT_TRUE(offers.IsOpen()) << offer;
                Expect(std::string("the offer of ") + offer);
                Close();
            }
            Component<Presentation::Panels::ShopUIController>("ShopPanel/shopContainer").OpenPanel();
            Seconds(0.6f);
            Expect("the shop");
            Click("ShopPanel/shopContainer/btnClose");
            Seconds(0.6f);
            Open("HUD/BottomBar/btnSettings", "the settings");
            Open("Panels/SettingsPanel/settingsPanelGO/Links/btnOptions", "the options");
            // The options lie over the settings. Their own close button leads back there, where
            // the link to the credits is.
            Click("Panels/SettingsPanel/optionsPanelGO/btnClose");
            Seconds(0.6f);
            Open("Panels/SettingsPanel/settingsPanelGO/Links/btnCredits", "the credits");
            Close();
        }
    }
}

}  // namespace
