/*
 * Throws, moves and draws a fixed set of paper bits without allocating anything. Play gives each
 * piece its random start and sets the age to zero; Update then moves the pieces until the age
 * reaches Lifetime, and Draw paints them from the same array. The age is the only sign of a
 * running burst: it starts at Lifetime, so a new object stays idle until Play.
 */
#include "presentation/farm/ConfettiBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Graphics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "presentation/widgets/Style.h"

namespace Tallgrass::Presentation::Farm {
namespace {

// Pieces start upwards at 14 to 26 units a second, so they rise about 3.3 to 11.3 units and land
// after 0.9 to 1.7 seconds, before Lifetime ends.
constexpr float Gravity = 30;
constexpr Engine::Color Colours[] = {Widgets::Style::Berry, Widgets::Style::Pumpkin, Widgets::Style::Straw,
                                     Widgets::Style::Water, Widgets::Style::Leaf, Engine::Color::Rgb(190, 120, 230)};

// The burst's own little generator: a pen's confetti has no say in the game's chances.
float Next(unsigned& state) {
    // Unsigned overflow wraps, which the generator relies on. The top 24 bits that are kept fit a
    // float exactly, so the result is at least 0 and stays below 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

void ConfettiBurst::Play() {
    age = 0;
    // The seed carries over from one call to the next, so a replay on the same object throws a
    // different pattern.
    seed = seed * 2654435761u + 97u;
    unsigned state = seed;
    for (int i = 0; i < Pieces; ++i) {
        Piece& piece = pieces[static_cast<std::size_t>(i)];
        const float angle = Next(state) * 2 * std::numbers::pi_v<float>;
        const float speed = 6 + Next(state) * 9;
        piece.offset = {};
        piece.velocity = {std::cos(angle) * speed * 0.6f, 14 + Next(state) * 12, std::sin(angle) * speed};
        piece.color = Colours[static_cast<std::size_t>(i) % std::size(Colours)];
        piece.spin = 4 + Next(state) * 8;
        piece.size = 0.8f + Next(state) * 0.7f;
    }
}

void ConfettiBurst::Update(float deltaTime) {
    if (age >= Lifetime) return;
    age += deltaTime;
    for (Piece& piece : pieces) {
        piece.velocity.y -= Gravity * deltaTime;
        // Paper drifts: the air takes most of its sideways speed.
        piece.velocity.x *= std::pow(0.35f, deltaTime);
        // Raising the factor to deltaTime keeps the drag independent of the frame rate: 35% of the
        // speed is left after one second, 59% after half a second.
        piece.velocity.z *= std::pow(0.35f, deltaTime);
        piece.offset = piece.offset + piece.velocity * deltaTime;
        // A piece that lands loses its sideways speed too. Gravity pulls it below zero again in
        // the next frame and this puts it back, so it lies still.
        if (piece.offset.y < 0) {
            piece.offset.y = 0;
            piece.velocity = {};
        }
    }
}

std::optional<Engine::Rect> ConfettiBurst::ScreenBounds(const Engine::Camera& camera) const {
    const Engine::Vector3 p = camera.WorldToScreenPoint(GetTransform().Position());
    // The box is 24 units square and leans upwards as the burst does: 6 units below the origin and
    // 18 above.
    const float reach = 24 * camera.PixelsPerUnit();
    return Engine::Rect{p.x - reach / 2, p.y - reach / 4, reach, reach};
}

void ConfettiBurst::Draw(Engine::Graphics& graphics, const Engine::Camera& camera) const {
    if (age >= Lifetime) return;
    // Opaque until half a second before the end: at age 1.7 the alpha is 1, at 1.95 it is 0.5.
    const float fade = std::clamp((Lifetime - age) / 0.5f, 0.0f, 1.0f);
    const float unit = camera.PixelsPerUnit();
    const Engine::Vector3 origin = GetTransform().Position();
    for (const Piece& piece : pieces) {
        const Engine::Vector3 world = origin + Engine::Vector3{piece.offset.x, 0, piece.offset.z};
        Engine::Vector3 p = camera.WorldToScreenPoint(world);
        // The farm's camera looks straight down, so height does not shift a projected point; it is
        // added by hand as a move up the screen.
        p.y += (origin.y + piece.offset.y) * unit;
        // The width swings between a quarter and the whole of the piece's size, like paper turning
        // over. Adding the size to the age keeps the pieces out of step.
        const float flutter = std::fabs(std::cos((age + piece.size) * piece.spin));
        const float w = piece.size * unit * (0.25f + 0.75f * flutter);
        const float h = piece.size * unit * 0.6f;
        graphics.FillRect({p.x - w / 2, p.y - h / 2, w, h}, piece.color.WithAlpha(fade));
    }
}

}  // namespace Tallgrass::Presentation::Farm
