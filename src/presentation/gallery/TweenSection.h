#pragma once

#include "presentation/gallery/GallerySection.h"

namespace Tallgrass::Presentation::Gallery {

// Sample panels and a button for each helper animation, to try them by hand.
GallerySection TweenSection();

}  // namespace Tallgrass::Presentation::Gallery
