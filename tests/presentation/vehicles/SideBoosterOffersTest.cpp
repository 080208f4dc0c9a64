// The offers on screen: the button-only offer's cycle, an offer's panel and its video,
// the countdowns of running boosters, and what analytics hear.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boosters/InstantHeartBoost.h"
#include "boosters/SideBoosterManager.h"
#include "boosters/TimedSideBoost.h"
#include "economy/Generator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/ads/AdsService.h"
#include "presentation/diagnostics/SpriteController.h"
#include "presentation/vehicles/SideBoosterSpawnerManager.h"
#include "presentation/vehicles/VehiclesFixture.h"
#include "services/ads/LocalAdProvider.h"

namespace {

using namespace Tallgrass;
using Models::Boosters::SideBoosterManager;

// Ends in a slash, so a child's name can be appended directly.
constexpr const char* Panel = "Panels/SideBoosterPanel/sideBoosterInfoPanelContainer/";
// The offer's type, which is also the name of its button under HUD/Offers.
constexpr const char* Button = "Multiplier-2";

class SideBoosterOffersTest : public Testing::VehiclesFixture {
protected:
    void SetUp() override {
        VehiclesFixture::SetUp();
        Launch();
    }
    // Watches the open offer's video to its end: the seconds that took.
    float WatchTheVideo() {
        Seconds(0.6f);  // the panel's pop-up
        // The outcome is set before the click and waits for the video, which then ends on an
        // update instead of running its full length. The reference cast throws if another kind of
        // provider is registered.
        dynamic_cast<Services::Ads::LocalAdProvider&>(*Services::Ads::RegisteredAdProvider())
            .SetNextOutcome(Services::Ads::ShowResult::Finished);
        Click(std::string(Panel) + "btnAds");
        // Until the reward is given and the panel closes.
        const float closing = SecondsUntil([this] { return !Ui().IsOpen(); }, 1);
        // SecondsUntil gives -1 if the panel is still open after a second, and that fails here. A
        // fatal ASSERT could not be used, because gtest allows it only in functions that return
        // void.
        EXPECT_GE(closing, 0);
        // The pop-up's wait and the closing are timed above; the two steps in between account for
        // the click.
        return 0.6f + 2 * Step + closing;
    }
    // A tap on a van that is still driving opens nothing, so this waits for it to stand at its
    // spot. The limit of 150 s leaves room for the rest of a trip and the pause before the next
    // one.
    void OpenTheVansOffer() {
        ASSERT_GE(SecondsUntil([this] { return Vehicle("Van").IsWaiting(); }, 150), 0);
        Click("Farm/Vehicles/Van");
        ASSERT_TRUE(Ui().IsOpen());
    }
    // Gives an empty string both when the type has no display and when its display is hidden.
    std::string Countdown(const std::string& type) {
        Engine::SceneObject* text = Find("HUD/BoostUsage/" + type + "/txtTime");
        return text && text->ActiveInHierarchy() ? text->GetComponent<Engine::Text>()->text : "";
    }
    // Displays of boosters that have run out stay in the scene as inactive children, so the active
    // ones are counted rather than all children.
    int Countdowns() {
        int shown = 0;
        for (const auto& child : Find("HUD/BoostUsage")->Children()) shown += child->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Reads the time from the model instead of the text on screen, which shows whole seconds.
    // Without a running Van booster the answer is 0.
    float VansTimeLeft() {
        const auto running = Game().SideBoosterDict.find("Van");
        if (running == Game().SideBoosterDict.end()) return 0;
        return dynamic_cast<Models::Boosters::TimedSideBoost&>(*running->second).CurrentUsingTime();
    }
    // The file holds one JSON object a line. Records of another kind, or with none, are passed
    // over, and a file that cannot be opened gives an empty list.
    std::vector<std::string> DesignEvents() {
        std::vector<std::string> events;
        std::ifstream in(options.dataDir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line);
            if (event.value("kind", "") == "design") events.push_back(event["eventName"]);
        }
        return events;
    }
};

TEST_F(SideBoosterOffersTest, TheButtonOnlyOfferComesGoesWhenIgnoredAndComesBackAgainAndAgain) {
    // The limit of 21 s lies just past the latest time allowed. If the button does not come, the
    // result is -1 and the lower bound fails. One step of tolerance is given because time is
    // measured in whole frames.
    const float first = SecondsUntil([this] { return ButtonShown(Button); }, 21);
    EXPECT_GE(first, 5 - Step);
    EXPECT_LE(first, 20 + Step);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const float shown = SecondsUntil([this] { return !ButtonShown(Button); }, 21);
        EXPECT_GE(shown, 10 - Step);
        EXPECT_LE(shown, 20 + Step);
        const float gone = SecondsUntil([this] { return ButtonShown(Button); }, 21);
        EXPECT_GE(gone, 10 - Step);
        EXPECT_LE(gone, 20 + Step);
    }
}

TEST_F(SideBoosterOffersTest, AnOpenButtonOnlyOfferKeepsItsButtonAndClosingItWithoutTheVideoEndsTheOffer) {
    ASSERT_GE(SecondsUntil([this] { return ButtonShown(Button); }, 21), 0);
    Click(std::string("HUD/Offers/") + Button);
    ASSERT_TRUE(Ui().IsOpen());
    // Longer than the 20 s an ignored offer can last, so the button is still there because the
    // panel is open.
    Seconds(30);
    EXPECT_TRUE(ButtonShown(Button));
    Seconds(0.1f);
    Click(std::string(Panel) + "btnClose");
    EXPECT_FALSE(Ui().IsOpen());
    EXPECT_FALSE(ButtonShown(Button));
    EXPECT_EQ(Game().multiplier, 1);
    // Closing the panel starts the usual pause of 10 to 20 s, just as ignoring the offer does.
    const float next = SecondsUntil([this] { return ButtonShown(Button); }, 21);
    EXPECT_GE(next, 10 - Step);
    EXPECT_LE(next, 20 + Step);
}

TEST_F(SideBoosterOffersTest, TheVansVideoTwiceDoublesTheIncomeOnceAddsAMinuteAndKeepsOneCountdown) {
    // A quick van is back at its spot while the first minute is still running. The second reward
    // can only be seen to add time if some is left, which the check on left makes sure of.
    Vehicle("Van").Speed = 30;
    OpenTheVansOffer();
    EXPECT_EQ(Find(std::string(Panel) + "txtTitle")->GetComponent<Engine::Text>()->text, "Van");
    WatchTheVideo();
    EXPECT_FALSE(Ui().IsOpen());
    // The multiplier goes from 1 to 2 here and stays at 2 after the second video: a repeated
    // reward lengthens the booster and does not double the income again.
    EXPECT_EQ(Game().multiplier, 2);
    Seconds(1);
    EXPECT_EQ(Countdown("Van"), "00:00:59");
    EXPECT_EQ(Find("HUD/BoostUsage/Van/imgIcon")->GetComponent<Engine::Image>()->sprite,
              Models::SpriteController::GetSprite("Van", ""));
    OpenTheVansOffer();
    const float left = VansTimeLeft();
    ASSERT_GT(left, 0);
    const float watching = WatchTheVideo();
    EXPECT_EQ(Game().multiplier, 2);
    // With 20 s left and 1 s spent watching, 20 + 60 - 1 = 79 s would remain.
    EXPECT_NEAR(VansTimeLeft(), left + 60 - watching, 2 * Step);
    EXPECT_EQ(Countdowns(), 1);
    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"panel_viewed:Van", "reward_given:Van", "panel_viewed:Van",
                                                        "reward_given:Van"}));
}

TEST_F(SideBoosterOffersTest, TheShipsRewardIsDrawnWhenItsPanelOpensAndPaysWhatItShows) {
    // The reward is derived from the highest upgrade cost, so one animal has to set that cost
    // above 0 first.
    GeneratorAt(0, 4).TrySetMaxUpgradeCost();
    const double highest = Models::Generator::MaxUpgradeCost();
    ASSERT_GT(highest, 0);
    ASSERT_GE(SecondsUntil([this] { return ButtonShown("Ship"); }, 30), 0);
    Click("HUD/Offers/Ship");
    const auto* ship = dynamic_cast<const Models::Boosters::InstantHeartBoost*>(Ui().CurrentSideBooster());
    ASSERT_NE(ship, nullptr);
    // The draw lies between one and one and a half times that cost: for 200 it would be 200 to
    // 300.
    EXPECT_GE(ship->RewardAmount(), highest);
    EXPECT_LE(ship->RewardAmount(), highest * 1.5);
    EXPECT_EQ(Find(std::string(Panel) + "bgInfo/txtInfo")->GetComponent<Engine::Text>()->text, ship->GetInfo());
    // Both amounts are copied before the video, since the panel is closed and the offer over once
    // it has been watched.
    const double reward = ship->RewardAmount();
    const double hearts = Game().MainCurrency();
    WatchTheVideo();
    EXPECT_DOUBLE_EQ(Game().MainCurrency(), hearts + reward);
    EXPECT_FALSE(ButtonShown("Ship"));
    EXPECT_TRUE(Vehicle("Ship").IsMoving());
}

TEST_F(SideBoosterOffersTest, AFailedVideoClosesTheOfferWithoutItsRewardAndASkippedOneLeavesItOpen) {
    ASSERT_GE(SecondsUntil([this] { return ButtonShown("Ship"); }, 30), 0);
    Click("HUD/Offers/Ship");
    Seconds(0.6f);
    auto& ads = dynamic_cast<Services::Ads::LocalAdProvider&>(*Services::Ads::RegisteredAdProvider());
    // The skipped video has to come first: it leaves the panel open for a second try, while the
    // failed one closes it.
    ads.SetNextOutcome(Services::Ads::ShowResult::Skipped);
    Click(std::string(Panel) + "btnAds");
    Frames(3);
    EXPECT_TRUE(Ui().IsOpen());
    Seconds(1.5f);  // the placement is ready again
    ads.SetNextOutcome(Services::Ads::ShowResult::Failed);
    const double hearts = Game().MainCurrency();
    Click(std::string(Panel) + "btnAds");
    Frames(3);
    EXPECT_FALSE(Ui().IsOpen());
    EXPECT_FALSE(ButtonShown("Ship"));
    EXPECT_DOUBLE_EQ(Game().MainCurrency(), hearts);
    // Two videos were started from one opened panel, so there is one view and no reward.
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"panel_viewed:Ship"});
}

TEST_F(SideBoosterOffersTest, ARestoredGameShowsACountdownForEachRunningBoosterWithItsIcon) {
    for (const char* type : {"Van", "Multiplier-4"}) {
        auto booster = SideBoosterManager::GetSideBoosterOfType(type);
        booster->Use();
    }
    Frame();
    EXPECT_EQ(Countdowns(), 2);
    lifecycle->Quit();
    host->EndLaunch();
    // The clock moves between the two launches, so these 20 s pass while the game is closed and
    // still count against the boosters.
    clock.Advance(20);
    Launch();
    Frame();
    EXPECT_EQ(Countdowns(), 2);
    for (const char* type : {"Van", "Multiplier-4"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Find(std::string("HUD/BoostUsage/") + type + "/imgIcon")->GetComponent<Engine::Image>()->sprite,
                  Models::SpriteController::GetSprite(type, ""));
    }
    // 60 - 20 leaves 40 s, and the frame after the launch takes it just below that, which shows as
    // 39.
    EXPECT_EQ(Countdown("Van"), "00:00:39");
    // The Van's minute runs out; the four times multiplier's two minutes do not.
    Seconds(41);
    // After 41 s more the Van is past its 60 s, while the other booster has 120 - 20 - 41 = 59 s
    // left.
    EXPECT_EQ(Countdowns(), 1);
    EXPECT_EQ(Countdown("Van"), "");
    EXPECT_EQ(Game().multiplier, 4);
    // The Van's display, taken again, shows its new booster's time at once.
    SideBoosterManager::GetSideBoosterOfType(Button)->Use();
    Frames(2);
    EXPECT_EQ(Countdown(Button), "00:00:59");
    // Still two children: the hidden display was used again and no third one was made.
    EXPECT_EQ(Find("HUD/BoostUsage")->ChildCount(), 2u);
}

TEST_F(SideBoosterOffersTest, TypesWithoutAButtonOrATimerAreReportedAndChangeNothing) {
    Ui().HideButton("Tractor");
    EXPECT_TRUE(log.Contains("SideBoosterUICont::HideButton -> This actually should not be happening???"));
    Component<Presentation::Vehicles::SideBoosterSpawnerManager>("SideBoosters").ResetSpawnTime("Rocket", 10, 20);
    EXPECT_TRUE(log.Contains("NonAgentSideBoosterSpawner::ResetSpawnTime:: does not contain Rocket???"));
    OfferSpawner().ResetSideBoosterState("Van");
    EXPECT_TRUE(log.Contains("NonAgentSideBoosterSpawner::ResetSpawnTime:: does not contain Van???"));
    // This soon after the launch no offer has come by itself, so a button here could only stem
    // from the calls above.
    EXPECT_TRUE(Ui().Buttons().empty());
}

}  // namespace

TEST_F(SideBoosterOffersTest, OffersHiddenTogetherLeaveTheirButtonsToTheNextOnesEachUnderItsOwnName) {
    // Before the button-only offer's first turn: only these offers show.
    Ui().ShowButton("Van");
    Ui().ShowButton("Ship");
    // Both buttons are put away before another is asked for, so two are free at once when Tractor
    // and Van come.
    Ui().HideButton("Van");
    Ui().HideButton("Ship");
    Ui().ShowButton("Tractor");
    Ui().ShowButton("Van");
    Seconds(0.1f);

    std::vector<std::string> shown;
    for (const auto& [type, button] : Ui().Buttons()) {
        shown.push_back(type);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Name(), type);
        EXPECT_TRUE(button->ActiveInHierarchy()) << type;
        // Finding the same object by its path shows that the button carries its new type's name in
        // the scene and that no sibling with that name comes before it.
        EXPECT_EQ(Find("HUD/Offers/" + type), button);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Tractor", "Van"}));
    EXPECT_EQ(Find("HUD/Offers/Ship"), nullptr);
}
