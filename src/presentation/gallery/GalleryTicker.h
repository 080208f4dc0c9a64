#pragma once

// A component that runs a function every frame: the gallery's little animations.

#include <functional>
#include <utility>

#include "platform/scene/Component.h"

namespace Tallgrass::Presentation::Gallery {

class GalleryTicker : public Engine::Component {
public:
    explicit GalleryTicker(std::function<void(float)> tick) : onTick(std::move(tick)) {}

protected:
    void Update(float deltaTime) override {
        if (onTick) onTick(deltaTime);
    }

private:
    std::function<void(float)> onTick;
};

}  // namespace Tallgrass::Presentation::Gallery
