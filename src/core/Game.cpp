#include "core/Game.h"

#include "core/Servarium.h"

namespace Tallgrass::Models {

Game::~Game() {
    while (Servarium::HasRegistered<Game>(this)) Servarium::Unregister<Game>(this);
}

std::unique_ptr<Game> Game::CreateNew() {
    std::unique_ptr<Game> game(new Game());
    game->Initialize(true);
    Servarium::Register<Game>(game.get());
    return game;
}

void Game::OnIPSChanged(double /*ips*/) {}

}  // namespace Tallgrass::Models
