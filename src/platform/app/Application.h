#pragma once

// Application: SDL, the window (or a surface when headless), the renderer, the input and
// the one scene, and the frame that ties them together:
//
//   poll SDL events -> Input (pointer events) -> EventSystem (UI callbacks)
//   -> Scene::Frame(dt) (updates, routines, late updates, layout, end of frame)
//   -> RenderScene -> present
//
//   auto app = Application::CreateHeadless({540, 960});          // scripts, tests, benches
//   auto app = Application::CreateWindowed({540, 960}, "Tallgrass");
//   app->GetScene().CreateObject(...);
//   app->Frame(1 / 60.0f);   app->Run();   // Run: paced by vsync or SDL_Delay until quit
//   app->Screenshot("shot.png");
//   app->Paused.Subscribe([](bool paused) { ... });   // pause(false) once at the start
//   app->QuitRequested.Subscribe(...);
//   app->PushEvent(sdlEvent);   // synthetic input, read back by the next frame's poll
//   app->WindowRectOf(object);  // window pixels, top-left origin
//   app->SetFullscreen(true);   // F11 and Alt+Enter toggle it; FullscreenChanged tells
//   app->Resize({720, 1280});   // the window, or the headless surface, takes a new size

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Event.h"
#include "platform/app/FramePace.h"
#include "platform/input/Input.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Graphics.h"
#include "platform/render/Letterbox.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace Tallgrass::Engine {

class SceneObject;

// The logical canvas every screen is laid out on.
inline constexpr Vector2 LogicalScreenSize{1080, 1920};

// A window cannot open: SDL found no display, only its invisible stand-ins.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a window stands when it is not fullscreen, in window points, and whether it
// fills the screen. No position: centred.
struct WindowPlacement {
    Vector2 size{540, 960};
    std::optional<Vector2> position;
    bool fullscreen = false;
};

class Application {
public:
    static std::unique_ptr<Application> CreateHeadless(Vector2 windowSize, SpriteLibrary sprites = {});
    static std::unique_ptr<Application> CreateWindowed(Vector2 windowSize, const std::string& title,
                                                       SpriteLibrary sprites = {});
    // Throws NoDisplayError when there is no display, unless SDL_VIDEODRIVER asks for
    // the offscreen or dummy driver: a window nobody sees would run for nothing. A
    // position off every display is dropped for a centred window.
    static std::unique_ptr<Application> CreateWindowed(const WindowPlacement& placement, const std::string& title,
                                                       SpriteLibrary sprites = {});
    // Throws NoDisplayError as CreateWindowed would, before anything else is started.
    static void RequireDisplay();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Scene& GetScene() { return *scene; }
    Input& GetInput() { return input; }
    EventSystem& GetEventSystem() { return eventSystem; }
    Graphics& GetGraphics() { return *graphics; }
    const SpriteLibrary& Sprites() const { return sprites; }
    SDL_Renderer* Renderer() const { return renderer; }
    bool IsHeadless() const { return window == nullptr; }
    // Window size in pixels (the surface size when headless).
    Vector2 WindowSize() const { return letterbox.windowSize; }
    const Letterbox& GetLetterbox() const { return letterbox; }

    // Replaces the scene (the old one is cleared first).
    void ResetScene();

    // One whole frame of `deltaTime` seconds (see the top of this file): PollEvents,
    // UpdateScene, Render. A host that runs a model between them calls the three itself.
    void Frame(float deltaTime);
    // Polls and dispatches SDL events (input, UI callbacks, pause, quit).
    void PollEvents();
    // The scene's frame: updates, routines, late updates, layout, end of frame.
    void UpdateScene(float deltaTime);
    // Draws the scene: only the pixels that changed since the last render. True when any
    // pixel changed (a windowed loop presents only then).
    bool Render();
    // The windowed main loop until a quit is requested. It rests while nothing changes:
    // no present, and a sleep until the next frame or the next input (see PaceAfterFrame).
    void Run();
#ifdef __EMSCRIPTEN__
    // The browser's main loop (platform/web/BrowserLoop.cpp): the browser calls a frame
    // per animation frame of the page, paced and resting as Run does. Returns at once;
    // the application must outlive main.
    void RunInBrowser();
    // The page was hidden (true) or shown (false). A hidden page runs no frames that
    // could poll a window event, so the pause is raised at once; the window's own focus
    // and visibility events no longer pause.
    void PageHidden(bool hidden);
#endif
    void RequestQuit() { quitRequested = true; }
    bool QuitWasRequested() const { return quitRequested; }

    // Writes the last rendered frame as a PNG. False (and a log line) on failure.
    bool Screenshot(const std::filesystem::path& file);

    // Fullscreen at the desktop's resolution, or back in the window's placement; a
    // headless app only keeps the state. F11 and Alt+Enter toggle it.
    bool IsFullscreen() const { return fullscreen; }
    void SetFullscreen(bool value);
    // The window's size and position when not fullscreen (tracked while it is), and
    // whether it is; headless, the surface's size.
    WindowPlacement Placement() const;
    // A new window size in points (headless: a new surface of that many pixels).
    void Resize(Vector2 size);

    // Queues an SDL event as if the OS had sent it; window coordinates in pixels.
    static void PushEvent(SDL_Event& event);

    // Where an object is in the window: the rectangle of its UI element, else the screen
    // bounds of its pickable component or renderer. Window pixels, top-left origin.
    std::optional<Rect> WindowRectOf(const SceneObject& object) const;
    std::optional<Rect> ScreenRectOf(const SceneObject& object) const;

    // true: the app is going away (background, minimised, focus lost); false: it is back.
    // Sent once with false at the first frame.
    Event<bool> Paused;
    Event<> QuitRequested;
    Event<bool> FullscreenChanged;

private:
    static void StartVideo();
    Application(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface, Vector2 windowSize,
                SpriteLibrary sprites);
    void HandleWindowEvent(const SDL_Event& event);
    void SetPaused(bool value);
    void RefreshLetterbox();
    void TrackPlacement();
    // A frame of a loop that shows a window: Frame, and the picture presented when it
    // changed (or the window needs it). True when it changed.
    bool WindowFrame(float deltaTime);
#ifdef __EMSCRIPTEN__
    void BrowserFrame();
    static void BrowserFrame(void* application);
#endif

    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Surface* surface;
    SpriteLibrary sprites;
    Letterbox letterbox;
    Input input;
    std::unique_ptr<Scene> scene;
    EventSystem eventSystem;
    std::unique_ptr<Graphics> graphics;
    SceneRenderCache renderCache;
    bool quitRequested = false;
    bool inputArrived = false;
    bool presentPending = true;
    bool pausedState = true;
    bool firstFrame = true;
    bool fullscreen = false;
    WindowPlacement windowed;
    ScopedConnection fullscreenKeys;
    // Whether the window's focus and visibility events pause (not in the page, which
    // says so itself: PageHidden).
    bool pauseFollowsWindow = true;
    // The browser loop's times, in seconds of the page's clock.
    double browserLastFrame = 0, browserLastInput = 0, browserNextFrame = 0;
};

}  // namespace Tallgrass::Engine
