#pragma once

// Routine: a coroutine run by the scene, one step per frame. A routine waits with
//
//   co_await NextFrame();            resumes in the next frame
//   co_await WaitSeconds(2.0f);      resumes once two seconds of scene time have passed
//   co_await WaitUntil([&]{ ... });  resumes in the first frame the condition holds
//
// Start one with Component::StartRoutine (stops with the component) or
// Scene::StartRoutine (stops with the scene or StopRoutine). Routines resume after the
// frame's Updates and before its LateUpdates.
//
//   Routine Blink(Image& image) {
//       for (;;) { image.color.a = 0; co_await WaitSeconds(0.5f); image.color.a = 1; co_await NextFrame(); }
//   }

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Tallgrass::Engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, Seconds, Condition } kind = Kind::Frame;
    float seconds = 0;                // Seconds: scene time at which to resume
    std::function<bool()> condition;  // Condition
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        float* sceneTime = nullptr;  // set by the scene before the first resume
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !handle || handle.done(); }
    Handle Release() { return std::exchange(handle, nullptr); }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = nullptr;
    }
    Handle handle;
};

// Identifies a running routine; 0 is none.
using RoutineHandle = std::uint64_t;

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait{}; }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = RoutineWait{RoutineWait::Kind::Seconds, (p.sceneTime ? *p.sceneTime : 0.0f) + seconds, {}};
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) { h.promise().wait = RoutineWait{RoutineWait::Kind::Condition, 0, std::move(condition)}; }
    void await_resume() const noexcept {}
};

}  // namespace Tallgrass::Engine
