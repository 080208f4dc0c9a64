#include "platform/app/Application.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <SDL.h>

#include "core/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenshotFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/IPickable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Tallgrass::Engine {
namespace {

// Whether SDL_VIDEODRIVER (or the hint of that name) names `driver`, alone or in a list.
bool DriverAskedFor(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked) return false;
    const std::string list = asked;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (SDL_strcasecmp(list.substr(start, end - start).c_str(), driver) == 0) return true;
        start = end + 1;
    }
    return false;
}

// SDL's stand-ins when it finds no display: a window there is never seen.
bool IsInvisibleDriver(const char* driver) {
    return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

// A remembered position whose window centre lies on no display (a monitor since
// unplugged) would open the window out of sight.
bool OnSomeDisplay(Vector2 position, Vector2 size) {
    const int cx = static_cast<int>(position.x + size.x / 2), cy = static_cast<int>(position.y + size.y / 2);
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && cx >= bounds.x && cy >= bounds.y && cx < bounds.x + bounds.w &&
            cy < bounds.y + bounds.h)
            return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<Application> Application::CreateHeadless(Vector2 windowSize, SpriteLibrary sprites) {
    // Only the event queue: no display, no sound card.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot start SDL events: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A headless game opens no audio device unless SDL_AUDIODRIVER names a driver (disk,
    // to record a script's sound): the sound model runs, its output goes nowhere.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    AudioDevice::OpenOnlyWhenNamed(true);
    const int w = std::max(1, static_cast<int>(windowSize.x)), h = std::max(1, static_cast<int>(windowSize.y));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("Cannot make the drawing surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("Cannot make the software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<Application>(
        new Application(nullptr, renderer, surface, {static_cast<float>(w), static_cast<float>(h)}, std::move(sprites)));
}

std::unique_ptr<Application> Application::CreateWindowed(Vector2 windowSize, const std::string& title,
                                                         SpriteLibrary sprites) {
    WindowPlacement placement;
    placement.size = windowSize;
    return CreateWindowed(placement, title, std::move(sprites));
}

void Application::StartVideo() {
    // Without a runtime folder no Wayland compositor can be reached, and trying prints a
    // line that reads like our own error; a driver the environment names is its business.
    // (The browser's page has SDL's one driver and no such folder.)
#ifndef __EMSCRIPTEN__
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (!runtime || !*runtime)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) throw NoDisplayError("No display found");
    // With no display SDL falls back to a driver that shows nothing; the game would run
    // unseen at full speed until killed.
    if (const char* driver = SDL_GetCurrentVideoDriver(); IsInvisibleDriver(driver) && !DriverAskedFor(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        throw NoDisplayError("No display found");
    }
}

void Application::RequireDisplay() {
    StartVideo();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

std::unique_ptr<Application> Application::CreateWindowed(const WindowPlacement& placement, const std::string& title,
                                                         SpriteLibrary sprites) {
    AudioDevice::OpenOnlyWhenNamed(false);
    StartVideo();
    // Nearest by default: SDL's software renderer shows the window's picture through a
    // texture of its own, made (again after every resize) with the default scale mode,
    // and a linear one makes the display filter every pixel of every frame it presents,
    // pixel for pixel as it is. Every texture of ours sets its scale mode when drawn.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    const Vector2 windowSize = placement.size;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    const bool placed = placement.position && OnSomeDisplay(*placement.position, windowSize);
    if (placed) {
        x = static_cast<int>(placement.position->x);
        y = static_cast<int>(placement.position->y);
    }
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), x, y, static_cast<int>(windowSize.x), static_cast<int>(windowSize.y),
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (placement.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        SDL_DestroyWindow(window);
        throw std::runtime_error(std::string("Cannot make a renderer: ") + SDL_GetError());
    }
    // An idle game is watched, not touched: the screen must not go dark.
    SDL_DisableScreenSaver();
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    auto app = std::unique_ptr<Application>(new Application(
        window, renderer, nullptr, {static_cast<float>(pw), static_cast<float>(ph)}, std::move(sprites)));
    // The back buffer is undefined after a present; the picture is kept in a texture, so
    // a frame redraws only what changed.
    app->graphics->UseOffscreenTarget(true);
    app->fullscreen = placement.fullscreen;
    app->windowed = {windowSize, placed ? placement.position : std::nullopt, false};
    app->TrackPlacement();
    return app;
}

Application::Application(SDL_Window* w, SDL_Renderer* r, SDL_Surface* s, Vector2 windowSize, SpriteLibrary library)
    : window(w), renderer(r), surface(s), sprites(std::move(library)), letterbox(LogicalScreenSize, windowSize),
      scene(std::make_unique<Scene>()) {
    graphics = std::make_unique<Graphics>(renderer, letterbox, &sprites, surface);
    eventSystem.SetScene(scene.get());
    RefreshLetterbox();
    windowed.size = windowSize;
    fullscreenKeys = input.KeyPressed.Subscribe([this](KeyPress press) {
        if (press.key == Key::F11 || (press.key == Key::Enter && press.alt)) SetFullscreen(!fullscreen);
    });
}

Application::~Application() {
    eventSystem.SetScene(nullptr);
    scene.reset();
    graphics.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    } else {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
}

void Application::ResetScene() {
    eventSystem.SetScene(nullptr);
    scene = std::make_unique<Scene>();
    eventSystem.SetScene(scene.get());
}

void Application::RefreshLetterbox() {
    Vector2 pointSize = letterbox.windowSize;
    if (window) {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        SDL_GetWindowSize(window, &ww, &wh);
        letterbox.windowSize = {static_cast<float>(pw), static_cast<float>(ph)};
        pointSize = {static_cast<float>(ww), static_cast<float>(wh)};
    }
    graphics->SetLetterbox(letterbox);
    input.SetLetterbox(letterbox, pointSize);
}

void Application::TrackPlacement() {
    if (!window || fullscreen) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    windowed.position = Vector2{static_cast<float>(x), static_cast<float>(y)};
    if (w > 0 && h > 0) windowed.size = {static_cast<float>(w), static_cast<float>(h)};
}

WindowPlacement Application::Placement() const {
    WindowPlacement placement = windowed;
    if (!window) placement = {letterbox.windowSize, std::nullopt, false};
    placement.fullscreen = fullscreen;
    return placement;
}

void Application::SetFullscreen(bool value) {
    if (value == fullscreen) return;
    if (window) {
        TrackPlacement();
        if (SDL_SetWindowFullscreen(window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning(std::string("Cannot change to ") + (value ? "fullscreen" : "a window") + ": " + SDL_GetError());
            return;
        }
        RefreshLetterbox();
        presentPending = true;
    }
    fullscreen = value;
    FullscreenChanged.Raise(value);
}

void Application::Resize(Vector2 size) {
    const int w = std::clamp(static_cast<int>(size.x), 1, 8192), h = std::clamp(static_cast<int>(size.y), 1, 8192);
    if (window) {
        if (fullscreen) {
            // The window takes the size when it leaves fullscreen.
            windowed.size = {static_cast<float>(w), static_cast<float>(h)};
            return;
        }
        SDL_SetWindowSize(window, w, h);
        TrackPlacement();
        RefreshLetterbox();
        presentPending = true;
        return;
    }
    SDL_Surface* newSurface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* newRenderer = newSurface ? SDL_CreateSoftwareRenderer(newSurface) : nullptr;
    if (!newRenderer) {
        if (newSurface) SDL_FreeSurface(newSurface);
        throw std::runtime_error(std::string("Cannot make a drawing surface of that size: ") + SDL_GetError());
    }
    // The cached textures belong to the old renderer and go with it.
    graphics.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    renderer = newRenderer;
    surface = newSurface;
    letterbox.windowSize = {static_cast<float>(w), static_cast<float>(h)};
    graphics = std::make_unique<Graphics>(renderer, letterbox, &sprites);
    RefreshLetterbox();
}

void Application::SetPaused(bool value) {
    if (value == pausedState) return;
    pausedState = value;
    if (value) input.CancelAll();
    Paused.Raise(value);
}

void Application::HandleWindowEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            if (!quitRequested) {
                quitRequested = true;
                QuitRequested.Raise();
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            graphics->Invalidate();
            presentPending = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    if (pauseFollowsWindow) SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (pauseFollowsWindow) SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: {
                    // The window manager may take the window in or out of fullscreen itself.
                    const bool nowFullscreen = window ? (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0 : fullscreen;
                    if (nowFullscreen != fullscreen) {
                        fullscreen = nowFullscreen;
                        FullscreenChanged.Raise(fullscreen);
                    }
                    TrackPlacement();
                    RefreshLetterbox();
                    presentPending = true;
                    break;
                }
                case SDL_WINDOWEVENT_MOVED:
                    TrackPlacement();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    presentPending = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void Application::PollEvents() {
    if (firstFrame) {
        // The app is running: the one "not paused" that every start begins with.
        firstFrame = false;
        SetPaused(false);
    }
    input.BeginFrame();
    SDL_Event event;
    inputArrived = false;
    while (SDL_PollEvent(&event)) {
        if (input.HandleEvent(event))
            inputArrived = true;
        else
            HandleWindowEvent(event);
    }
    input.InputFrameEnded.Raise();
    eventSystem.Process(input);
}

void Application::Frame(float deltaTime) {
    PollEvents();
    UpdateScene(deltaTime);
    Render();
}

void Application::UpdateScene(float deltaTime) { scene->Frame(deltaTime); }

bool Application::Render() {
    RenderScene(*scene, *graphics, renderCache);
    const bool changed = graphics->Flush();
    graphics->EndFrame();
    return changed;
}

bool Application::WindowFrame(float deltaTime) {
    PollEvents();
    UpdateScene(deltaTime);
    const bool changed = Render();
    if (changed || presentPending) {
        graphics->PresentTo(renderer);
        presentPending = false;
    }
    return changed;
}

void Application::Run() {
    int refresh = 60;
    SDL_DisplayMode mode;
    if (window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    auto seconds = [frequency](Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(frequency); };
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 lastInput = last;
    presentPending = true;
    while (!quitRequested) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::min(0.1, seconds(now - last));
        last = now;
        const bool changed = WindowFrame(static_cast<float>(dt));
        if (inputArrived) lastInput = now;
        const FramePace pace = PaceAfterFrame(changed, scene->Animating(), seconds(now - lastInput), refresh);
        const double spent = seconds(SDL_GetPerformanceCounter() - now);
        const double left = pace.period - spent;
        if (left <= 0.001) continue;
        if (pace.resting) {
            // Nothing to show: sleep until the next frame is due, or at once on input.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000));
        } else {
            // Vsync paces most displays; this keeps a driver without it from spinning.
            SDL_Delay(static_cast<Uint32>(left * 1000));
        }
    }
}

bool Application::Screenshot(const std::filesystem::path& file) {
    // Draw the current state: a headless session renders only when asked.
    RenderScene(*scene, *graphics, renderCache);
    graphics->Flush();
    const int w = static_cast<int>(letterbox.windowSize.x), h = static_cast<int>(letterbox.windowSize.y);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::string error;
    bool ok = graphics->ReadPixels(pixels.data(), w * 4);
    if (!ok) error = SDL_GetError();
    if (ok) ok = WriteScreenshotFile(file, pixels.data(), w, h, w * 4, error);
    if (!ok) Log::Error("Cannot write the screenshot " + file.string() + ": " + error);
    return ok;
}

void Application::PushEvent(SDL_Event& event) { SDL_PushEvent(&event); }

std::optional<Rect> Application::ScreenRectOf(const SceneObject& object) const {
    if (const auto* rt = object.GetComponent<RectTransform>(); rt && rt->GetCanvas()) return rt->ScreenRect();
    const Camera* camera = scene->MainCamera();
    if (!camera) return std::nullopt;
    for (const auto& c : object.Components())
        if (const auto* pickable = dynamic_cast<const IPickable*>(c.get()))
            if (auto bounds = pickable->ScreenBounds(*camera)) return bounds;
    if (const auto* drawn = object.GetComponent<Engine::Renderer>()) return drawn->ScreenBounds(*camera);
    return std::nullopt;
}

std::optional<Rect> Application::WindowRectOf(const SceneObject& object) const {
    auto screen = ScreenRectOf(object);
    if (!screen) return std::nullopt;
    return letterbox.ScreenRectToWindow(*screen);
}

}  // namespace Tallgrass::Engine
