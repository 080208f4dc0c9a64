#pragma once

#include <array>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Tallgrass::Presentation::Vehicles {

// The sparkles around a waiting vehicle that say "tap me": a few twinkles on a ring
// about the vehicle's picture, each pulsing in its own beat (standing still while the
// player has motion reduced). One renderer draws them.
class SparkleIndicator final : public Engine::Renderer {
public:
    static constexpr int Sparkles = 6;

    Engine::SpritePtr sprite;
    // The ring's radius and how high its centre stands, in world units.
    float radius = 5.5f;
    float lift = 2.5f;
    float size = 2.6f;
    float pulsesPerSecond = 1.1f;

    // Scatters the sparkles anew and sets them pulsing.
    void Play();
    void Pause() { playing = false; }
    bool IsPlaying() const { return playing; }

    void Draw(Engine::Graphics& graphics, const Engine::Camera& camera) const override;
    std::optional<Engine::Rect> ScreenBounds(const Engine::Camera& camera) const override;

protected:
    void Update(float deltaTime) override;

private:
    struct Sparkle {
        // Right and up on the screen from the ring's centre, in world units.
        float right = 0;
        float up = 0;
        float phase = 0;
        float scale = 1;
    };
    std::array<Sparkle, Sparkles> sparkles{};
    float time = 0;
    bool playing = false;
    bool still = false;
};

}  // namespace Tallgrass::Presentation::Vehicles
