#pragma once

#include <vector>

#include "core/Event.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Image;
class PageScrollView;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// A row of dots under the upgrade panel's banner, one per page, the page in view dark:
// it says there is more to swipe to, and where the player is.
class PageDots final : public Engine::Component {
public:
    Engine::PageScrollView* pages = nullptr;
    std::vector<Engine::Image*> dots;

    void Show(int page);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ScopedConnection pageChanged;
};

}  // namespace Tallgrass::Presentation::Panels
