#include "presentation/vehicles/SparkleIndicator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/Random.h"
#include "core/Servarium.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "presentation/farm/GameController.h"

namespace Tallgrass::Presentation::Vehicles {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;
// How far into its beat a sparkle stands while motion is reduced: still, but plain to see.
constexpr float StillBeat = 0.8f;
// Twinkles come in three sizes, each on every visit: a vehicle's twinkles then pulse
// through the same pixel sizes every time it comes, and their pictures are scaled once.
constexpr std::array<float, 3> SparkleScales{0.7f, 0.95f, 1.2f};

// A draw in [0, 1] from the farm's own random source (its look never touches the
// game's chances), or a fixed middle value in a scene without a farm.
float Decoration(IRandom* random) { return random ? random->Range(0.0f, 1.0f) : 0.5f; }

}  // namespace

void SparkleIndicator::Play() {
    auto* farm = Servarium::RequestIfRegistered<Farm::GameController>();
    IRandom* random = farm ? &farm->WanderRandom() : nullptr;
    for (int i = 0; i < Sparkles; ++i) {
        Sparkle& sparkle = sparkles[static_cast<std::size_t>(i)];
        const float angle = (static_cast<float>(i) + Decoration(random) * 0.6f) * Tau / Sparkles;
        const float distance = radius * (0.75f + 0.35f * Decoration(random));
        sparkle.right = std::cos(angle) * distance;
        sparkle.up = std::sin(angle) * distance * 0.8f;
        sparkle.phase = Decoration(random);
        sparkle.scale = SparkleScales[static_cast<std::size_t>(i) % SparkleScales.size()];
    }
    time = 0;
    playing = true;
}

void SparkleIndicator::Update(float deltaTime) {
    if (!playing) return;
    still = Tweening::IsMotionReduced();
    if (still) return;
    time += deltaTime;
    KeepAnimating();
}

std::optional<Engine::Rect> SparkleIndicator::ScreenBounds(const Engine::Camera& camera) const {
    const float unit = camera.PixelsPerUnit();
    const Engine::Vector3 centre = camera.WorldToScreenPoint(GetTransform().Position());
    const float reach = (radius * 1.1f + size) * unit;
    return Engine::Rect{centre.x - reach, centre.y + lift * unit - reach, 2 * reach, 2 * reach};
}

void SparkleIndicator::Draw(Engine::Graphics& graphics, const Engine::Camera& camera) const {
    const float pixels = graphics.GetLetterbox().Scale();
    if (!playing || !sprite || pixels <= 0) return;  // a window of no size shows nothing
    const float unit = camera.PixelsPerUnit();
    const Engine::Vector3 centre = camera.WorldToScreenPoint(GetTransform().Position());
    for (const Sparkle& sparkle : sparkles) {
        const float beat = still ? StillBeat : 0.5f + 0.5f * std::sin(Tau * (time * pulsesPerSecond + sparkle.phase));
        // Whole window pixels, within the sizes every beat reaches: a twinkle takes the same
        // few sizes at every visit, and each is scaled once.
        const float largest = size * sparkle.scale * unit * pixels;
        const float smallest = std::ceil(largest * 0.35f);
        const float side = std::clamp(std::round(largest * (0.35f + 0.65f * beat)), smallest,
                                      std::max(smallest, std::floor(largest))) / pixels;
        const float x = centre.x + sparkle.right * unit;
        const float y = centre.y + (lift + sparkle.up) * unit;
        graphics.DrawSprite(*sprite, {x - side / 2, y - side / 2, side, side}, Engine::Color{1, 1, 1, 0.6f + 0.4f * beat});
    }
}

}  // namespace Tallgrass::Presentation::Vehicles
