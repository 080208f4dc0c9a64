#include "presentation/diagnostics/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "platform/app/Application.h"
#include "platform/render/Graphics.h"

namespace Tallgrass::Helpers {

namespace {

std::string Format(const char* format, double value) {
    if (!std::isfinite(value)) return "\u221E";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

std::string FPSDisplay::Label(float frameSeconds) {
    const double ms = frameSeconds * 1000.0;
    const double fps = 1.0 / frameSeconds;
    return Format("%.1f", ms) + " ms (" + Format("%.0f", fps) + " fps)";
}

void FPSDisplay::Start() {
    // The game lays out on the logical screen, which stands for the phone's screen.
    w = static_cast<int>(Engine::LogicalScreenSize.x);
    h = static_cast<int>(Engine::LogicalScreenSize.y);
    const int height = h * 2 / 100;
    // Inside the safe area: a screen's rounded corners and the window's edge cut nothing.
    const float margin = SafeMargin;
    fpsRect = Engine::Rect{margin, static_cast<float>(h - height) - margin, static_cast<float>(w) - 2 * margin,
                           static_cast<float>(height)};
    // Light text in a dark outline reads on the meadow, the cream cards and the dim layer alike.
    ipColor = Engine::Color::Rgb(255, 250, 235);
    style.fontSize = static_cast<float>(h * 3 / 100);
    style.bold = true;
    style.color = ipColor;
    style.horizontal = Engine::HorizontalAlign::Left;
    style.vertical = Engine::VerticalAlign::Top;
    style.wrap = false;
    style.outlineWidth = 4;
    style.outlineColor = Engine::Color::Rgb(30, 24, 18);
}

void FPSDisplay::Update(float frameTime) { deltaTime += (frameTime - deltaTime) * 0.1f; }

void FPSDisplay::Draw(Engine::UIDrawContext& context, const Engine::Rect& /*screenRect*/) const {
    if (!shown) return;
    context.graphics.DrawText(Label(), fpsRect, style);
}

}  // namespace Tallgrass::Helpers
