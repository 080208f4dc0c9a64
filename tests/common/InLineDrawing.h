#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Application.h"

namespace Tallgrass::Testing {

// What the window holds now, as RGBA32 rows.
inline std::vector<unsigned char> WindowPixels(Engine::Application& app) {
    const int w = static_cast<int>(app.WindowSize().x), h = static_cast<int>(app.WindowSize().y);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    EXPECT_TRUE(app.GetGraphics().ReadPixels(pixels.data(), w * 4));
    return pixels;
}

// The frame rendered last (over the layer of static drawing, from the frame before)
// against the same frame drawn from nothing with every call in line. The layer is back
// in use afterwards, drawn whole again.
inline ::testing::AssertionResult SameAsDrawnInLine(Engine::Application& app) {
    Engine::Graphics& graphics = app.GetGraphics();
    const std::size_t layered = graphics.StaticLayerCallCount();
    const std::vector<unsigned char> withLayer = WindowPixels(app);
    graphics.UseStaticLayer(false);
    app.Render();
    const std::vector<unsigned char> inLine = WindowPixels(app);
    graphics.UseStaticLayer(true);
    app.Render();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < inLine.size(); i += 4)
        if (inLine[i] != withLayer[i] || inLine[i + 1] != withLayer[i + 1] || inLine[i + 2] != withLayer[i + 2]) ++differing;
    if (layered < 2) return ::testing::AssertionFailure() << "the layer held " << layered << " calls";
    if (differing > 0) return ::testing::AssertionFailure() << differing << " pixels differ";
    return ::testing::AssertionSuccess();
}

}  // namespace Tallgrass::Testing
