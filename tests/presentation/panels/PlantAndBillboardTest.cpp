// The plant panel and the billboards of locked areas.
#include "common/FarmSceneTest.h"
#include "economy/LevelManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/panels/plant/PlantUIController.h"
#include "services/localization/L10n.h"

namespace {

using namespace Tallgrass;
using Services::Localization::L10n;

class PlantAndBillboardTest : public Testing::FarmSceneTest {
protected:
    std::string TextAt(const std::string& path) { return Component<Engine::Text>(path).text; }
    // A path that finds nothing counts as inactive, and so does an object whose parent is switched
    // off.
    bool Active(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    bool Interactable(const std::string& path) { return Component<Engine::Button>(path).IsInteractable(); }
    static constexpr const char* Panel = "Panels/PlantPanel/plantUIContainer/";
    static constexpr const char* Billboard = "Farm/Barnyard/Billboard/destroyUIContainer/";
};

// Barnyard is locked in a new game. The panel still opens for its animal, but gives the area as
// the one reason: neither the plant button nor the required level is on show beside it.
TEST_F(PlantAndBillboardTest, AnAnimalOfALockedAreaSaysWhichAreaToUnlockAndOffersNoPlanting) {
    Launch();
    Click("Farm/Barnyard/Pig");
    EXPECT_EQ(TextAt(std::string(Panel) + "txtName"), "Pig");
    EXPECT_TRUE(Active(std::string(Panel) + "unlockEnvInfoGO"));
    EXPECT_EQ(TextAt(std::string(Panel) + "unlockEnvInfoGO/unlockEnvText"), "Unlock Barnyard");
    EXPECT_FALSE(Active(std::string(Panel) + "btnPlant"));
    EXPECT_FALSE(Active(std::string(Panel) + "bgReqLevel"));
}

// Takes the two conditions one at a time. Chicken has hearts enough but not the level, Cat has the
// level but not the hearts, and each alone must keep the button disabled.
TEST_F(PlantAndBillboardTest, ThePlantButtonWaitsForTheLevelAndTheHeartsAndWakesWhileThePanelIsOpen) {
    Launch();
    SetHearts(1000);
    Frame();
    Click("Farm/Home/Chicken");  // level 2
    EXPECT_TRUE(Active(std::string(Panel) + "bgReqLevel"));
    EXPECT_EQ(TextAt(std::string(Panel) + "bgReqLevel/txtRequiredLevel"), "Required level 2");
    EXPECT_FALSE(Interactable(std::string(Panel) + "btnPlant"));
    BackKey();
    SetHearts(0);
    Frame();
    Click("Farm/Home/Cat");  // level 1, 50 hearts
    EXPECT_FALSE(Active(std::string(Panel) + "bgReqLevel"));
    EXPECT_FALSE(Interactable(std::string(Panel) + "btnPlant"));
    // The panel stays open while the hearts arrive, so the button has to follow the balance within
    // a frame and not just be set when the panel opens.
    SetHearts(60);
    Frame();
    EXPECT_TRUE(Interactable(std::string(Panel) + "btnPlant"));
    Seconds(0.6f);
    Click(std::string(Panel) + "btnPlant");
    // Cat is the second animal of the first area. Its price of 50 comes off the 60 hearts, which
    // leaves 10.
    EXPECT_TRUE(GeneratorAt(0, 1).IsPlanted);
    EXPECT_DOUBLE_EQ(Game().MainCurrency(), 10);
}

// With no pen tapped the panel has no animal to describe. The switch must still rewrite the title,
// and the name has to stay empty.
TEST_F(PlantAndBillboardTest, ALanguageSwitchBeforeAnyPenWasTappedChangesOnlyTheTitle) {
    Launch();
    L10n::SetLanguage("Español");
    Frame();
    EXPECT_EQ(TextAt(std::string(Panel) + "plantPanelTitle"), L10n::t()["plantAnimalTitle"]);
    // Makes the check above mean something: if the translation equalled the English title, a panel
    // that ignored the switch would pass too.
    EXPECT_NE(L10n::t()["plantAnimalTitle"], "Get a New Animal");
    EXPECT_EQ(TextAt(std::string(Panel) + "txtName"), "");
}

// Follows the sign through its states: level missing, level reached without the hearts, both met,
// then hearts short again.
TEST_F(PlantAndBillboardTest, ABillboardBecomesUnlockableWithTheLevelAndTheHeartsAndStopsWhenTheHeartsDrop) {
    Launch();
    EXPECT_EQ(TextAt(std::string(Billboard) + "txtRequiredLevel"), "Level 8 to unlock");
    EXPECT_EQ(TextAt(std::string(Billboard) + "Price/txtPrice"), "2000");
    // A new game is at level 1, so seven steps bring it to the 8 the sign asks for.
    for (int level = 1; level < 8; ++level) Game().LevelManager().UpdateLevel();
    Frame();
    EXPECT_EQ(TextAt(std::string(Billboard) + "txtRequiredLevel"), "Level OK");
    EXPECT_FALSE(Interactable(std::string(Billboard) + "btnUnlock"));
    // The level alone does not change the sign: the lock stays until the price can be paid as
    // well.
    EXPECT_TRUE(Active("Farm/Barnyard/Billboard/destroyUIContainer/lockedGo"));
    // Exactly the price is enough, and 1999 below is one heart short. The sign has to go back to
    // locked then, since hearts can be spent elsewhere after it became unlockable.
    SetHearts(2000);
    Frame();
    EXPECT_TRUE(Interactable(std::string(Billboard) + "btnUnlock"));
    EXPECT_TRUE(Active("Farm/Barnyard/Billboard/unlockedGo"));
    EXPECT_FALSE(Active("Farm/Barnyard/Billboard/destroyUIContainer/lockedGo"));
    SetHearts(1999);
    Frame();
    EXPECT_FALSE(Interactable(std::string(Billboard) + "btnUnlock"));
    EXPECT_FALSE(Active("Farm/Barnyard/Billboard/unlockedGo"));
}

TEST_F(PlantAndBillboardTest, UnlockingTakesTheBillboardAwayAndAGameLoadedWithTheAreaOpenShowsNone) {
    Launch();
    for (int level = 1; level < 8; ++level) Game().LevelManager().UpdateLevel();
    SetHearts(2500);
    Frame();
    // The bonus panels of the level-ups stand in front of the sign.
    while (Find("Dim/dimPanel")->ActiveSelf()) {
        // A press closes the panel in front, and another may wait behind it. The dim layer stays
        // active until the last has gone, and just then can a click reach the sign.
        BackKey();
        Frame();
    }
    Seconds(0.5f);
    Click(std::string(Billboard) + "btnUnlock");
    // Index 1 is Barnyard, index 0 the home area that is open from the start.
    EXPECT_TRUE(Game().Environments()[1]->IsUnlocked());
    Seconds(0.6f);
    // The sign is taken out of the scene and not merely hidden, so the lookup itself must fail.
    // The wait before gives its removal time to finish.
    EXPECT_EQ(Find("Farm/Barnyard/Billboard/destroyUIContainer"), nullptr);
    // Quitting saves the unlocked area before the old launch is ended, and the next launch loads
    // it.
    lifecycle->Quit();
    host->EndLaunch();
    Launch();
    Seconds(0.6f);
    EXPECT_EQ(Find("Farm/Barnyard/Billboard/destroyUIContainer"), nullptr);
    // Pond is still locked and keeps its sign, so the missing one is due to Barnyard's state and
    // not to signs failing to load.
    EXPECT_NE(Find("Farm/Pond/Billboard/destroyUIContainer"), nullptr);
}

}  // namespace
