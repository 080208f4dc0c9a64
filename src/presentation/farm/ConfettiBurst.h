#pragma once

#include <array>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace Tallgrass::Presentation::Farm {

// The burst of confetti over a pen that has just been planted: paper bits thrown up
// from the pen's centre that flutter and fall back over about two seconds. One
// renderer draws them all.
class ConfettiBurst final : public Engine::Renderer {
public:
    static constexpr int Pieces = 36;
    static constexpr float Lifetime = 2.2f;

    // Throws a new burst from where the object is.
    void Play();
    bool IsPlaying() const { return age < Lifetime; }

    void Draw(Engine::Graphics& graphics, const Engine::Camera& camera) const override;
    std::optional<Engine::Rect> ScreenBounds(const Engine::Camera& camera) const override;

protected:
    void Update(float deltaTime) override;

private:
    struct Piece {
        Engine::Vector3 offset;
        Engine::Vector3 velocity;
        Engine::Color color;
        float spin = 0;
        float size = 1;
    };
    std::array<Piece, Pieces> pieces{};
    float age = Lifetime;
    unsigned seed = 1;
};

}  // namespace Tallgrass::Presentation::Farm
