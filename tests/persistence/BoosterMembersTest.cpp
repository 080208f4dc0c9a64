/*
 * Checks that boosters, their effects and the shop come through a save and a reload. The fixture
 * owns one game; SaveAndReload() writes it, destroys it, moves the clock and reads a new one, so
 * time away is simply clock time between the two. References and pointers to boosters belong to
 * one game and must be fetched again after each reload. The last test edits a valid document in
 * ways the loader has to refuse, and expects that no game remains registered.
 */
#include <gtest/gtest.h>

#include <memory>

#include "boosters/MainBoosterManager.h"
#include "boosters/SideBoosterManager.h"
#include "boosters/TimedSideBoost.h"
#include "boosters/VaccineBoost.h"
#include "common/DataDirectoryTest.h"
#include "game/Game.h"
#include "persistence/HashHelper.h"
#include "persistence/JsonValues.h"
#include "persistence/Serializer.h"
#include "shop/ShopManager.h"

namespace Tallgrass::Models::Boosters {
namespace {

using Persistence::Json;
using Services::Serializer::Serializer;

class BoosterMembersTest : public Testing::DataDirectoryTest {
protected:
    void SetUp() override {
        DataDirectoryTest::SetUp();
        game = Game::CreateNew();
    }
    void TearDown() override {
        // The game goes before the base fixture takes down what the game was created on.
        game.reset();
        DataDirectoryTest::TearDown();
    }
    // Moves game time and the clock together, 0.1 s per frame, so 40 frames are 4 seconds by both
    // measures.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game->Update(0.1f);
            game->EndOfFrameUpdate();
            clock.Advance(0.1);
        }
    }
    // Saves, drops the game and reads it back `away` seconds later, as a relaunch does.
    void SaveAndReload(double away) {
        ASSERT_TRUE(Serializer::Serialize(*game));
        // Two games must not overlap: the registry that boosters are looked up through would hold
        // both.
        game.reset();
        clock.Advance(away);
        game = Serializer::Deserialize<Game>();
        ASSERT_TRUE(game);
    }
    // Looks the booster up in the current game on each call, so it stays usable after a reload,
    // unlike a reference kept from before.
    MainBooster& Booster(MainBoosterType type) { return MainBoosterManager::GetMainBoosterOfType(type); }

    std::unique_ptr<Game> game;
};

TEST_F(BoosterMembersTest, AGameSavedDuringAFoodUseReloadsInCoolDownWithoutItsEffect) {
    Booster(MainBoosterType::Food).Use();
    Frames(40);
    ASSERT_EQ(game->multiplier, 3);
    const float coolDownLeft = Booster(MainBoosterType::Food).CurrentCoolDown();
    clock.Set(clock.Now().TruncatedToSeconds());  // the save keeps whole seconds
    SaveAndReload(60);
    MainBooster& food = Booster(MainBoosterType::Food);
    EXPECT_EQ(food.State(), BoosterState::CoolDown);
    EXPECT_EQ(game->multiplier, 1);
    EXPECT_FLOAT_EQ(game->LevelManager().LevelMultiplier, 1.0f);
    // The time away comes off the cool-down, although the booster was still in use when saved. A
    // fraction of a second lost in the save would count as extra absence and exceed the tolerance
    // of 0.01.
    EXPECT_NEAR(food.CurrentCoolDown(), coolDownLeft - 60, 0.01);
    const auto& updatables = game->Updatables();
    // Counted rather than searched for, because a second entry would update the booster twice per
    // frame.
    EXPECT_EQ(std::count(updatables.begin(), updatables.end(), &food), 1) << "rejoins the update list once";
}

TEST_F(BoosterMembersTest, UpgradesAndTheVaccinesIncomeSurviveAReload) {
    game->mainCurrency = 1e6;
    ASSERT_TRUE(Booster(MainBoosterType::Vaccine).Upgrade());
    ASSERT_TRUE(Booster(MainBoosterType::Petting).Upgrade());
    // Read after the upgrade, so the reloaded cost is compared with that of level 2.
    const double cost = Booster(MainBoosterType::Petting).UpgradeCost();
    SaveAndReload(5);
    EXPECT_EQ(Booster(MainBoosterType::Petting).Level(), 2);
    EXPECT_DOUBLE_EQ(Booster(MainBoosterType::Petting).UpgradeCost(), cost);
    EXPECT_FLOAT_EQ(static_cast<VaccineBoost&>(Booster(MainBoosterType::Vaccine)).whileAwayIncomePerSec, 3.2f);
    EXPECT_EQ(Booster(MainBoosterType::Vaccine).State(), BoosterState::Ready);
}

TEST_F(BoosterMembersTest, ARunningMultiplierIsSavedWithItsTypeAndResumesWithTheTimeAwayTakenOff) {
    auto van = std::dynamic_pointer_cast<TimedSideBoost>(SideBoosterManager::GetSideBoosterOfType("Van"));
    van->Use();
    // Releases the shared pointer; otherwise this test would keep the old game's booster alive
    // beyond that game.
    van.reset();
    clock.Set(clock.Now().TruncatedToSeconds());
    const Json document = Json::parse(Serializer::ToText(*game));
    ASSERT_EQ(document["SideBoosters"].size(), 1u);
    EXPECT_EQ(document["SideBoosters"][0].begin().key(), "$type");
    EXPECT_EQ(document["SideBoosters"][0]["$type"], "Tallgrass.Models.Boosters.MultiplierBoost, Tallgrass");
    EXPECT_EQ(document["MainBoosters"][2]["$type"], "Tallgrass.Models.Boosters.VaccineBoost, Tallgrass");

    SaveAndReload(20);
    ASSERT_EQ(game->SideBoosters.size(), 1u);
    // The dictionary holds a plain pointer, which must lead to the reloaded object that
    // SideBoosters owns.
    EXPECT_EQ(game->SideBoosterDict.at("Van"), game->SideBoosters[0].get());
    EXPECT_EQ(game->multiplier, 2);
    // Of the 60 seconds the Van runs, 20 passed while away.
    EXPECT_NEAR(std::dynamic_pointer_cast<TimedSideBoost>(game->SideBoosters[0])->CurrentUsingTime(), 40.0f, 0.01f);
    // 100 seconds exceed the 40 left. The booster still loads, because the saved multiplier of 2
    // contains its factor and only its end takes that out again: 2 / 2 = 1.
    SaveAndReload(100);
    Frames(1);
    EXPECT_EQ(game->multiplier, 1) << "ends on its first update and divides its factor out";
    EXPECT_TRUE(game->SideBoosters.empty());
}

TEST_F(BoosterMembersTest, TheShopIsBuiltFromTheCatalogOnceAfterLoading) {
    const std::size_t products = game->Shop().NonStoreProductCatalog().size();
    SaveAndReload(1);
    EXPECT_EQ(game->Shop().NonStoreProductCatalog().size(), products);
    EXPECT_EQ(Servarium::Request<Shop::ShopManager>(), &game->Shop());
    // Raising the event a second time must not add the catalog's products again.
    Serializer::Deserialized.Raise();
    EXPECT_EQ(game->Shop().NonStoreProductCatalog().size(), products);
}

TEST_F(BoosterMembersTest, DocumentsTheGameCannotRunAreRefused) {
    struct Case {
        const char* what;
        void (*edit)(Json&);
    };
    // The first and last edits need a running side booster, hence the Van below. A multiplier of
    // zero can't be accepted, since a booster divides its factor out when it ends.
    const Case cases[] = {
        {"two running side boosters of one type",
         [](Json& d) { d["SideBoosters"].push_back(d["SideBoosters"][0]); }},
        {"a main booster missing", [](Json& d) { d["MainBoosters"].erase(1); }},
        {"main boosters out of order", [](Json& d) { std::swap(d["MainBoosters"][0], d["MainBoosters"][1]); }},
        {"a multiplier of zero", [](Json& d) { d["SideBoosters"][0]["multiplier"] = 0; }},
    };
    auto van = SideBoosterManager::GetSideBoosterOfType("Van");
    van->Use();
    van.reset();
    const std::string text = Serializer::ToText(*game);
    game.reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json document = Json::parse(text);
        c.edit(document);
        const std::string edited = document.dump();
        WriteFile(Serializer::FilePath(), edited);
        // The digest is recomputed for the edited text, so the document is refused for its content
        // and not for a digest that doesn't match.
        preferences->SetString(Serializer::DigestKey, Helpers::HashHelper::ComputeSHA1Hash(edited));
        preferences->Save();
        // Each case has to log the refusal itself; an earlier case's line would satisfy the check.
        log.lines.clear();
        EXPECT_EQ(Serializer::Deserialize<Game>(), nullptr);
        EXPECT_TRUE(log.Contains("Serializer: the saved game cannot be read, a new game starts"));
        // A refused load must not leave a half-read game in the registry, where the new game would
        // join it.
        EXPECT_EQ(Servarium::GetServicesCount<GameBase>(), 0);
    }
}

}  // namespace
}  // namespace Tallgrass::Models::Boosters
