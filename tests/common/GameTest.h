#pragma once

#include <memory>

#include "common/TallgrassTest.h"
#include "game/Game.h"
#include "core/ResourceLoader.h"

namespace Tallgrass::Testing {

// A fresh game built from the shipped resources, registered as a start-up would.
class GameTest : public TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        Servarium::Register<ResourceLoader>(&resources);
        game = Models::Game::CreateNew();
    }
    void TearDown() override {
        game.reset();
        TallgrassTest::TearDown();
    }

    // One frame as the scene runs it.
    void Frame(float deltaTime) {
        game->Update(deltaTime);
        game->EndOfFrameUpdate();
        clock.Advance(deltaTime);
    }

    ResourceLoader resources{std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources"};
    std::unique_ptr<Models::Game> game;
};

}  // namespace Tallgrass::Testing
