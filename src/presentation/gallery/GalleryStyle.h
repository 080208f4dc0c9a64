#pragma once

// The gallery shows the game's own palette.

#include "presentation/widgets/Style.h"

namespace Tallgrass::Presentation::Gallery {

namespace Style = Widgets::Style;

}  // namespace Tallgrass::Presentation::Gallery
