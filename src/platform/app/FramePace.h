#pragma once

// How the windowed loop paces itself after a frame. A frame that changed pixels is
// presented and the next one follows at the display's rate. A frame that changed nothing
// rests: nothing is presented and the loop sleeps until the next frame is due, waking at
// once on input. After a minute without input the loop slows to 30 frames a second,
// unless something declared that it animates (Scene::KeepAnimating, a running tween);
// the first input brings the full rate back.

namespace Tallgrass::Engine {

inline constexpr double IdleAfterSeconds = 60;
inline constexpr int IdleFramesPerSecond = 30;

struct FramePace {
    double period = 0;  // seconds from this frame's start to the next one's
    bool resting = false;
};

FramePace PaceAfterFrame(bool changed, bool animating, double secondsSinceInput, int refreshRate);

}  // namespace Tallgrass::Engine
