#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/TallgrassTest.h"
#include "common/TestResources.h"
#include "game/Game.h"
#include "economy/Generator.h"

namespace Tallgrass::Testing {

// Small tables for the economy's tests: Home (open) holds A, B and C; Far (level 2,
// 500 hearts) holds D to G.
inline const char* FixtureGeneratorData =
    "Name,BaseCost,BaseIncome,CostMultiplier,RequiredLevel\n"
    "A,1,1,1.5,1\n"
    "B,10.7,3,1.15,1\n"
    "C,100,8,1.2,3\n"
    "D,200,10,1.1,1\n"
    "E,300,12,1.1,2\n"
    "F,400,14,1.1,4\n"
    "G,500,16,1.1,5";
inline const char* FixtureEnvironmentData =
    "Name,AnimalCount,RequiredLevels,Cost\n"
    "Home,3,1,0\n"
    "Far,4,2,500";

// A fresh game built from the fixture tables and loaded, as start-up leaves it.
class EconomyTest : public TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        resources.Register();
        game = Models::Game::CreateNew();
        game->OnGameLoaded();
    }
    void TearDown() override {
        game.reset();
        TallgrassTest::TearDown();
    }

    Models::Generator& GeneratorAt(std::size_t environment, std::size_t index) {
        return static_cast<Models::Generator&>(*game->Environments()[environment]->Generators()[index]);
    }
    // Sets the hearts and announces them, as the end of a frame would.
    void SetHearts(double hearts) {
        struct Change final : Models::IMainCurrencyIncreaser {
            double delta;
            explicit Change(double d) : delta(d) {}
            double IncreaseMainCurrency() override { return delta; }
        } change(hearts - game->MainCurrency());
        game->IncreaseMainCurrency(change);
        game->EndOfFrameUpdate();
    }
    void Frame(float deltaTime) {
        game->Update(deltaTime);
        game->EndOfFrameUpdate();
    }

    TestResources resources{{{"GeneratorData.csv", FixtureGeneratorData}, {"EnvironmentData.csv", FixtureEnvironmentData}}};
    std::unique_ptr<Models::Game> game;
};

}  // namespace Tallgrass::Testing
