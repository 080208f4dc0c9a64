/*
 * Follows a game built from the fixture tables through its environments: what it holds at the
 * start, and how unlocking and planting change hearts, income and announcements. The game starts
 * with 30 hearts, which the planting figures build on. Handlers are subscribed before the step
 * under test and collect what it announces. Game::GeneratorPlanted is shared by all generators, so
 * the test that follows one animal compares addresses.
 */
#include "economy/Environment.h"

#include "economy/EconomyFixture.h"

namespace {

using Tallgrass::Models::Environment;
using Tallgrass::Models::Game;
using Tallgrass::Models::Generator;
using Tallgrass::Models::GeneratorBase;

class EnvironmentTest : public Tallgrass::Testing::EconomyTest {
protected:
    // Far is the second environment: locked at the start, with level 2 required and a cost of 500.
    Environment& Far() { return *game->Environments()[1]; }
};

TEST_F(EnvironmentTest, AFreshGameHasTheTablesEnvironmentsWithOnlyTheFirstOpen) {
    auto& environments = game->Environments();
    ASSERT_EQ(environments.size(), 2u);
    EXPECT_EQ(&game->CurrPlantEnvironment(), environments[0].get());
    EXPECT_TRUE(environments[0]->IsUnlocked());
    EXPECT_FALSE(Far().IsUnlocked());
    EXPECT_EQ(Far().Cost(), 500);
    EXPECT_EQ(Far().RequiredLevels(), 2);
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G"};
    // The row count runs on across both environments, so the names also prove that slots are
    // filled in table order: A to C in Home, D to G in Far.
    std::size_t row = 0;
    for (auto& environment : environments) {
        for (auto& base : environment->Generators()) {
            auto& generator = static_cast<Generator&>(*base);
            SCOPED_TRACE(generator.Name());
            EXPECT_EQ(generator.Name(), names[row++]);
            // Each generator points back to the environment that holds it.
            EXPECT_EQ(generator.Environment, environment.get());
            EXPECT_EQ(generator.Level(), 1);
            EXPECT_EQ(generator.MaxLevel(), 50);
            EXPECT_EQ(generator.RequiredTimeForProduction(), 1.0f);
            EXPECT_FALSE(generator.IsPlanted);
        }
    }
    // Without this count the loops would also pass on environments that hold no generators.
    EXPECT_EQ(row, 7u);
}

TEST_F(EnvironmentTest, UnlockingChargesOnceAndLetsItsAnimalsBePlanted) {
    game->LevelManager().UpdateLevel();  // level 2: D (level 1) and E (level 2) are reachable
    // 800 hearts pay the 500 for Far and leave 300, exactly the cost of E.
    SetHearts(800);
    int unlocked = 0;
    Far().Unlocked.Subscribe([&](Environment&) { ++unlocked; });
    std::vector<std::string> plantable;
    // Subscribing after the hearts are set means that the list holds just the changes the
    // unlocking causes.
    for (auto& base : Far().Generators()) {
        auto& generator = static_cast<Generator&>(*base);
        generator.PlantableStateChanged.Subscribe([&](Generator& g, bool value) {
            if (value) plantable.push_back(g.Name());
        });
    }
    Far().Unlock();
    EXPECT_TRUE(Far().IsUnlocked());
    EXPECT_EQ(game->MainCurrency(), 300);
    EXPECT_EQ(unlocked, 1);
    // D (200) and E (300) fit in 300 hearts; F and G need higher levels.
    EXPECT_EQ(plantable, (std::vector<std::string>{"D", "E"}));
}

TEST_F(EnvironmentTest, PlantingChargesTheFloorOfTheCostAndAddsIncomePerSecond) {
    auto& b = GeneratorAt(0, 1);  // base cost 10.7, income 3
    std::vector<bool> planted;
    Game::GeneratorPlanted.Subscribe([&](GeneratorBase& g, bool loaded) {
        if (&g == &b) planted.push_back(loaded);
    });
    const double rateBefore = game->LevelManager().LevelProgressPerUpdate;
    game->PlantGenerator(b, false);
    // The cost of 10.7 is floored to 10, which leaves 20 of the 30 hearts.
    EXPECT_EQ(game->MainCurrency(), 20);
    EXPECT_EQ(game->MainCurrencyPerSecond(), 3.0f);
    EXPECT_TRUE(b.IsPlanted);
    EXPECT_EQ(planted, std::vector<bool>{false});
    EXPECT_EQ(game->GeneratorCount(), 1);
    // The rate of level progress follows the income, so the 3 hearts a second raise it at once.
    EXPECT_GT(game->LevelManager().LevelProgressPerUpdate, rateBefore);
    // Its productions now pay into the hearts.
    Frame(1.0f);
    // The 20 hearts left plus one production of 3.
    EXPECT_EQ(game->MainCurrency(), 23);
}

TEST_F(EnvironmentTest, ReplantingASavedAnimalNeitherChargesNorAddsIncome) {
    auto& a = GeneratorAt(0, 0);
    auto& b = GeneratorAt(0, 1);
    // The flags are set by hand, as a save would hold them. Passing true to PlantGenerator then
    // marks the planting as a reload, which leaves hearts and income per second alone but still
    // counts and announces the animal.
    a.IsPlanted = true;
    b.IsPlanted = true;
    std::vector<bool> planted;
    Game::GeneratorPlanted.Subscribe([&](GeneratorBase&, bool loaded) { planted.push_back(loaded); });
    game->PlantGenerator(a, true);
    game->PlantGenerator(b, true);
    EXPECT_EQ(game->MainCurrency(), 30);
    EXPECT_EQ(game->MainCurrencyPerSecond(), 0.0f);
    EXPECT_EQ(planted, (std::vector<bool>{true, true}));
    EXPECT_EQ(game->GeneratorCount(), 2);
    game->PlantGenerator(GeneratorAt(0, 2), false);
    EXPECT_EQ(game->GeneratorCount(), 3);
    // Replanted animals produce like any other: A 1, B 3 and the new C 8.
    const double before = game->MainCurrency();
    // One second meets the production time of all three, so they pay 12 together. The hearts were
    // noted after C was planted, so its price does not enter the comparison.
    Frame(1.0f);
    EXPECT_EQ(game->MainCurrency(), before + 1 + 3 + 8);
}

TEST_F(EnvironmentTest, TheEnvironmentsAreAnnouncedWhenCreated) {
    int announced = 0;
    std::size_t count = 0;
    Game::EnvironmentsCreated.Subscribe([&](Tallgrass::Models::EnvironmentList& list) {
        ++announced;
        count = list.size();
    });
    // The handler was added after the fixture built its game, so it counts the second one alone.
    // Without the reset the new game would be built while the old one still lives, because the
    // assignment frees the old one last.
    game.reset();
    game = Game::CreateNew();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(count, 2u);
}

}  // namespace
