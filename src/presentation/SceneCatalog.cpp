#include "presentation/SceneCatalog.h"

#include <map>

#include "presentation/GameScene.h"
#include "presentation/gallery/Gallery.h"

namespace Tallgrass::Presentation {
namespace {

const std::map<std::string, SceneBuilder>& Builders() {
    static const std::map<std::string, SceneBuilder> builders = {
        {"game", BuildGameScene},
        {"gallery", Gallery::BuildGallery},
    };
    return builders;
}

}  // namespace

const SceneBuilder* FindScene(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) names.push_back(name);
    return names;
}

}  // namespace Tallgrass::Presentation
