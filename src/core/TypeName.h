#pragma once

#include <string>
#include <typeinfo>

namespace Tallgrass {

// "Tallgrass.Models.Game" for Tallgrass::Models::Game: the dotted full name the
// registry's messages and the save file's type tags use.
std::string FullTypeName(const std::type_info& type);

// "Game" for Tallgrass::Models::Game.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Tallgrass
