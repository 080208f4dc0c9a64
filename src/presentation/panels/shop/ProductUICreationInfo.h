#pragma once

#include <string>

#include "platform/scene/Template.h"

namespace Tallgrass::Engine {
class SceneObject;
}

namespace Tallgrass::Presentation::Panels {

// One card kind of the shop: the products whose id starts with `ProductCardName` get a
// copy of `CardTemplate` in `Content`, whose parent is the kind's section.
struct ProductUICreationInfo {
    std::string ProductCardName;
    Engine::Template CardTemplate;
    // Null once its section is gone.
    Engine::SceneObject* Content = nullptr;
};

}  // namespace Tallgrass::Presentation::Panels
