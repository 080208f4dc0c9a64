#pragma once

// The widget gallery: one screen that shows every engine widget on the farm palette,
// with the world seen through the top-down camera above the cards.
//
//   BuildGallery(app);   // fills app's scene
//   GallerySections();   // the cards, in order

#include <vector>

#include "presentation/gallery/GallerySection.h"

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::Presentation::Gallery {

void BuildGallery(Engine::Application& app);
std::vector<GallerySection> GallerySections();

// The sections of this folder, one file each.
GallerySection ButtonsSection();
GallerySection ImagesSection();
GallerySection ScrollListSection();
GallerySection PagesSection();
GallerySection LayoutSection();
GallerySection ShapesSection();
// The world part: camera, pens, animals and a billboard.
void BuildGalleryWorld(GalleryContext& context);

}  // namespace Tallgrass::Presentation::Gallery
