#pragma once

// SpriteLibrary: every sprite the game loads by path. A PNG under the resources folder
// wins ("Images/UI/Settings/1x/Sound-True" -> resources/Images/UI/Settings/1x/Sound-True.png);
// otherwise the entry of the manifest resources/sprites.json draws an emoji. Folders list
// both kinds. Paths that would leave the resources folder are refused.
//
//   SpriteLibrary sprites(resourcesRoot);          // reads sprites.json; throws on a bad manifest
//   SpritePtr s = sprites.GetSprite("Images/UI/Generators/1x/Dog");   // null when none
//   auto all = sprites.GetSpritesInFolder("Images/UI/Generators/1x/"); // sorted by name
//
// Manifest: {"Images/UI/SideBoosters/Van": {"emoji": "🚐", "background": "#F6C85F",
//            "shape": "circle" | "rounded" | "none", "scale": 0.8}, ...}

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/DataErrors.h"
#include "platform/render/Sprite.h"

namespace Tallgrass::Engine {

class SpriteLibrary {
public:
    SpriteLibrary() = default;
    // Loads `root`/sprites.json when it exists; a bad manifest throws DataError (a
    // DataErrorList of every faulty entry).
    explicit SpriteLibrary(std::filesystem::path root);
    // The same, adding every fault to `errors`; a faulty entry is left out.
    SpriteLibrary(std::filesystem::path root, DataErrors& errors);

    // Adds or replaces the manifest entries given as JSON text; `origin` names the file
    // in error messages ("file:line:column: ...", thrown as DataError).
    void LoadManifest(const std::string& jsonText, const std::string& origin);
    void LoadManifest(const std::string& jsonText, const std::string& origin, DataErrors& errors);

    SpritePtr GetSprite(const std::string& path) const;
    std::vector<SpritePtr> GetSpritesInFolder(const std::string& folder) const;
    const std::filesystem::path& Root() const { return root; }

private:
    void LoadManifestFile(DataErrors& errors);
    std::optional<std::filesystem::path> ImageFile(const std::string& path) const;

    std::filesystem::path root;
    std::map<std::string, SpritePtr> manifest;
    mutable std::map<std::string, SpritePtr> cache;
};

}  // namespace Tallgrass::Engine
