/*
 * Draws the icon from the sprites in the resource folder and returns the exit status: 0 once
 * written, 1 with the reason on standard error.
 */
#include "app/IconCommand.h"

#include <iostream>

#include "core/ResourceLoader.h"
#include "platform/render/SpriteLibrary.h"
#include "presentation/icon/AppIcon.h"

namespace Tallgrass::App {

// Call only when renderIcon is set; it is dereferenced untested.
int RunRenderIconCommand(const Options& options) {
    const Engine::SpriteLibrary sprites(ResourceLoader::FindRoot(options.resources));
    std::string error;
    if (!Presentation::Icon::RenderAppIcon(sprites, options.renderIcon->size, options.renderIcon->file, error)) {
        std::cerr << "tallgrass: cannot write the icon " << options.renderIcon->file.string() << ": " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace Tallgrass::App
