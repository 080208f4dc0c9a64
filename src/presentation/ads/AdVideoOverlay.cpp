/*
 * Draws the ad provider's running video as a screen over the game and drives the provider from the
 * frame update. Awake builds the controls once, and Refresh matches them to the provider's state.
 * The buttons and the back key only call the provider; the screen follows at the next Refresh.
 */
#include "presentation/ads/AdVideoOverlay.h"

#include <cmath>
#include <string>

#include "core/Servarium.h"
#include "platform/input/TouchManager.h"
#include "platform/math/Color.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "services/ads/LocalAdProvider.h"

namespace Tallgrass::Services::Ads {

using namespace Engine;

namespace {
// Over every panel of the game.
constexpr int OverlayOrder = 1000;
}  // namespace

void AdVideoOverlay::Awake() {
    SceneObject& canvas = CreateCanvas(GetScene(), "AdVideoCanvas", OverlayOrder, &Object());
    // Refresh switches this child on and off rather than the component's own object, which has to
    // keep updating to notice the next video.
    screen = &CreateUIObject(canvas, "AdVideo");
    Stretch(*screen);
    AddPanel(*screen, Color::Rgb(24, 30, 40));
    Text& title = CreateText(*screen, "Title", "Your video", 72, Color::Rgb(255, 246, 224));
    Place(title.Object(), {0.5f, 0.5f}, {900, 120}, {0, 220});
    countdown = &CreateText(*screen, "Countdown", "", 140, Color::Rgb(246, 200, 95));
    Place(countdown->Object(), {0.5f, 0.5f}, {960, 200}, {0, 0});
    skip = &CreateButton(*screen, "btnSkip", "Skip", Color::Rgb(139, 94, 52), 44);
    // The pivot is the button's top right corner, which sits 40 units in from the right edge and
    // 60 below the top. Close takes the same place, as Refresh shows one of the two at a time.
    Place(skip->Object(), {1, 1}, {220, 100}, {-40, -60}, {1, 1});
    skip->onClick.AddListener([this] { provider.Skip(); });
    close = &CreateButton(*screen, "btnClose", "Close", Color::Rgb(108, 192, 74), 44);
    Place(close->Object(), {1, 1}, {220, 100}, {-40, -60}, {1, 1});
    close->onClick.AddListener([this] { provider.Close(); });
    // Sets the screen's visibility straight away instead of leaving it until the first Update.
    Refresh();
}

void AdVideoOverlay::Start() {
    // The scene's touch manager exists by now, whichever was built first.
    if (auto* touches = Servarium::RequestIfRegistered<TouchManager>())
        backKey = touches->BackKeyPressed.Subscribe([this, touches] { OnBackKey(*touches); });
}

void AdVideoOverlay::OnBackKey(TouchManager& touches) {
    const auto& video = provider.RunningVideo();
    // Returns before consuming the key, so without a video it is left for other listeners.
    if (!video) return;
    // The video covers everything: the key is its own, and it closes only the end card
    // (a running video is skipped with its button, on purpose).
    touches.ConsumeBackKey();
    if (video->remaining <= 0) provider.Close();
}

void AdVideoOverlay::Update(float deltaTime) {
    // The provider advances first, so Refresh shows this frame's countdown and not the last one's.
    provider.Update(deltaTime);
    Refresh();
}

void AdVideoOverlay::Refresh() {
    const auto& video = provider.RunningVideo();
    screen->SetActive(video.has_value());
    if (!video) return;
    const bool over = video->remaining <= 0;
    // Rounded up, so 4.2 seconds reads 5 and the last fraction reads 1; zero is never shown.
    countdown->text = over ? "Thanks for watching!" : std::to_string(static_cast<int>(std::ceil(video->remaining)));
    countdown->style.fontSize = over ? 64 : 140;
    skip->Object().SetActive(!over);
    close->Object().SetActive(over);
}

}  // namespace Tallgrass::Services::Ads
