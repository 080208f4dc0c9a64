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
    fpsRect = Engine::Rect{0, static_cast<float>(h - height), static_cast<float>(w), static_cast<float>(height)};
    ipColor = Engine::Color{0.f, 0.f, 0.5f, 1.f};
    style.fontSize = static_cast<float>(h * 3 / 100);
    style.bold = false;
    style.color = ipColor;
    style.horizontal = Engine::HorizontalAlign::Left;
    style.vertical = Engine::VerticalAlign::Top;
    style.wrap = false;
    style.outlineWidth = 0;
}

void FPSDisplay::Update(float frameTime) { deltaTime += (frameTime - deltaTime) * 0.1f; }

void FPSDisplay::Draw(Engine::UIDrawContext& context, const Engine::Rect& /*screenRect*/) const {
    if (!shown) return;
    context.graphics.DrawText(Label(), fpsRect, style);
}

}  // namespace Tallgrass::Helpers
