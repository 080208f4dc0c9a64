#include "presentation/icon/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/app/Application.h"
#include "platform/render/Graphics.h"
#include "platform/render/ScreenshotFile.h"
#include "platform/render/SpriteLibrary.h"
#include "presentation/widgets/Style.h"

namespace Tallgrass::Presentation::Icon {
namespace {

namespace Style = Widgets::Style;

// The icon is drawn on a square canvas of this many units, whatever its pixel size.
constexpr float Canvas = 1080;
// The tile's corner radius: the rounded square desktops show icons in.
constexpr float CornerRadius = 230;

// How much of pixel (x, y) of a `size` square lies inside the rounded tile (0 to 1),
// so the corners fade out smoothly instead of in steps.
float TileCoverage(int x, int y, int size) {
    const float scale = static_cast<float>(size) / Canvas;
    const float radius = CornerRadius * scale, half = static_cast<float>(size) / 2;
    const float px = std::abs(static_cast<float>(x) + 0.5f - half), py = std::abs(static_cast<float>(y) + 0.5f - half);
    const float dx = std::max(px - (half - radius), 0.0f), dy = std::max(py - (half - radius), 0.0f);
    const float outside = std::sqrt(dx * dx + dy * dy) - radius;
    return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

void DrawIcon(Engine::Graphics& g, const Engine::SpriteLibrary& sprites) {
    using Engine::Rect;
    g.Clear(Style::Grass, Style::Grass);
    // A darker band of meadow at the foot, as the farm's fields lie under the sky.
    g.FillRect({0, 0, Canvas, 330}, Style::DarkGrass);
    g.StrokeRoundedRect({18, 18, Canvas - 36, Canvas - 36}, CornerRadius - 18, 22, Style::DarkWood.WithAlpha(0.55f));
    if (auto dog = sprites.GetSprite("Images/UI/Generators/1x/Dog"))
        g.DrawSprite(*dog, {150, 170, 780, 780}, Engine::Color::White());
    // The heart the animals earn, on a cream badge at the lower right.
    g.FillCircle({790, 270}, 170, Style::DarkWood);
    g.FillCircle({790, 270}, 150, Style::Cream);
    if (auto heart = sprites.GetSprite("Images/UI/Common/Heart")) g.DrawSprite(*heart, {680, 160, 220, 220}, Engine::Color::White());
}

}  // namespace

bool RenderAppIcon(const Engine::SpriteLibrary& sprites, int size, const std::filesystem::path& file, std::string& error) {
    try {
        auto app = Engine::Application::CreateHeadless({static_cast<float>(size), static_cast<float>(size)}, sprites);
        Engine::Graphics& g = app->GetGraphics();
        g.SetLetterbox(Engine::Letterbox({Canvas, Canvas}, {static_cast<float>(size), static_cast<float>(size)}));
        DrawIcon(g, app->Sprites());
        g.Flush();
        std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
        if (!g.ReadPixels(pixels.data(), size * 4)) {
            error = "cannot read the icon's pixels";
            return false;
        }
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                unsigned char& alpha = pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + x) * 4 + 3];
                alpha = static_cast<unsigned char>(std::lround(alpha * TileCoverage(x, y, size)));
            }
        return Engine::WriteScreenshotFile(file, pixels.data(), size, size, size * 4, error);
    } catch (const std::runtime_error& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace Tallgrass::Presentation::Icon
