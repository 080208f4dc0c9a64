#pragma once

#include <SDL.h>

#include <memory>

#include "common/TallgrassTest.h"
#include "platform/app/Application.h"

namespace Tallgrass::Testing {

// A headless engine at the script's default window size (540 x 960, half the logical
// canvas) and helpers that send input the way a player would: SDL events in window
// pixels, read back by the next frame's poll.
class EngineTest : public TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        app = Engine::Application::CreateHeadless({540, 960});
        // Nothing of an earlier test may still wait in the queue.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        app.reset();
        TallgrassTest::TearDown();
    }

    Engine::Scene& GetScene() { return app->GetScene(); }
    // Frames without drawing: input, UI callbacks and the scene's updates.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            app->PollEvents();
            app->UpdateScene(1.0f / 60.0f);
        }
    }

    static void PushMouse(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(x);
            e.motion.y = static_cast<Sint32>(y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = static_cast<Sint32>(x);
            e.button.y = static_cast<Sint32>(y);
        }
        Engine::Application::PushEvent(e);
    }
    // Press and release at a window point, one frame each.
    void Tap(float x, float y) {
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frames();
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        Frames();
    }
    // Press, move in `steps` frames, release.
    void Drag(float x0, float y0, float x1, float y1, int steps = 6) {
        PushMouse(SDL_MOUSEBUTTONDOWN, x0, y0);
        Frames();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            PushMouse(SDL_MOUSEMOTION, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
            Frames();
        }
        PushMouse(SDL_MOUSEBUTTONUP, x1, y1);
        Frames();
    }

    std::unique_ptr<Engine::Application> app;
};

}  // namespace Tallgrass::Testing
