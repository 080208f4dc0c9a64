#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class CanvasGroup;
class PageScrollView;
class RectTransform;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// Keeps the pages out of view from being drawn at all. The page view only clips them,
// so every row of every area would otherwise be drawn (and its texts and pictures made
// afresh at each size of the pop-up) in every frame the panel changes.
class PageCulling final : public Engine::Component {
public:
    Engine::PageScrollView* pages = nullptr;
    // One per page, in page order.
    std::vector<Engine::CanvasGroup*> groups;

protected:
    void LateUpdate(float deltaTime) override;
};

}  // namespace Tallgrass::Presentation::Panels
