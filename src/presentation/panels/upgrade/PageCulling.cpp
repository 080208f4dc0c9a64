/*
 * Compares each page's span with the visible window once a frame and sets its group's alpha to 1
 * or 0.
 */
#include "presentation/panels/upgrade/PageCulling.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"

namespace Tallgrass::Presentation::Panels {

void PageCulling::LateUpdate(float /*deltaTime*/) {
    const auto* view = Object().GetComponent<Engine::RectTransform>();
    if (!pages || !pages->content || !view) return;
    const float width = view->Size().x;
    const float offset = -pages->content->anchoredPosition.x;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const float left = static_cast<float>(i) * width;
        // With pages 100 wide and an offset of 150, pages 1 and 2 are seen; a page that only
        // touches the window's edge is not.
        const bool seen = left < offset + width && left + width > offset;
        const float alpha = seen ? 1.0f : 0.0f;
        if (groups[i]->alpha != alpha) groups[i]->alpha = alpha;
    }
}

}  // namespace Tallgrass::Presentation::Panels
