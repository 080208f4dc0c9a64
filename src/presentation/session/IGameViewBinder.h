#pragma once

#include "core/IService.h"

namespace Tallgrass::Models {
class Game;
}

namespace Tallgrass::Presentation::Session {

// A scene with views of the game (the farm) binds them to the loaded game, one frame
// after the scene started, and replants the planted animals through their views. A
// scene without one has its generators bound and replanted without views.
class IGameViewBinder : public IService {
public:
    virtual void BindViews(Models::Game& game) = 0;
};

}  // namespace Tallgrass::Presentation::Session
