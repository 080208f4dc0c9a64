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

std::unique_ptr<Game> Game::CreateForRestore() { return std::unique_ptr<Game>(new Game()); }

void Game::AfterLoad() {
    GameBase::AfterLoad();
    Servarium::Register<Game>(this);
}

void Game::OnIPSChanged(double /*ips*/) {}

}  // namespace Tallgrass::Models
