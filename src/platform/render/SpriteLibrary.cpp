/*
 * Resolves sprite paths from a manifest map filled at load time and from PNG files looked up on
 * disk at request time. Both constructors go through LoadManifestFile to LoadManifest, which
 * checks the JSON entry by entry and stores the usable ones. GetSprite remembers its answers,
 * misses included, in a cache that a later manifest load empties. GetSpritesInFolder asks
 * GetSprite too, so both hand out the same object for a path.
 */
#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/DataErrors.h"
#include "core/FileRead.h"
#include "core/JsonData.h"

namespace Tallgrass::Engine {
namespace {

// Paths stay inside the resources folder: no absolute paths, no "..".
bool SafePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // Whole parts are compared, so "a/../b" is refused while "a..b" passes. The bound includes
    // size(): for "a/" the last round starts at 2 and takes an empty part, which substr allows.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string TrimSlashes(std::string s) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

std::string LastPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

}  // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path resourcesRoot) : root(std::move(resourcesRoot)) {
    DataErrors errors;
    LoadManifestFile(errors);
    errors.ThrowIfAny();
}

SpriteLibrary::SpriteLibrary(std::filesystem::path resourcesRoot, DataErrors& errors) : root(std::move(resourcesRoot)) {
    LoadManifestFile(errors);
}

void SpriteLibrary::LoadManifestFile(DataErrors& errors) {
    const std::filesystem::path file = root / "sprites.json";
    std::error_code missing;
    // The error_code overload does not throw, and a missing manifest is no fault: the library then
    // serves PNG files alone.
    if (!std::filesystem::exists(file, missing)) return;
    std::string error;
    const auto text = ReadFileBytes(file, error);
    if (!text) return errors.Add(DataError("sprites.json", error));
    LoadManifest(*text, "sprites.json", errors);
}

// Runs the collecting overload to its end before throwing, so the good entries of `text` are
// already in the manifest when the error reaches the caller.
void SpriteLibrary::LoadManifest(const std::string& text, const std::string& origin) {
    DataErrors errors;
    LoadManifest(text, origin, errors);
    errors.ThrowIfAny();
}

void SpriteLibrary::LoadManifest(const std::string& text, const std::string& origin, DataErrors& errors) {
    const auto doc = errors.Collect([&] { return ParseJsonData(text, origin); });
    if (!doc) return;
    if (!doc->is_object()) {
        errors.Add(DataError(origin, "the sprite manifest must be an object"));
        return;
    }
    MemberPlaces places(text);
    for (const auto& item : doc->items()) {
        // Named, not bound: clang 14 cannot capture a structured binding in a lambda.
        const std::string& path = item.key();
        const nlohmann::json& entry = item.value();
        bool usable = true;
        // Does not leave the entry: the checks go on, so one load can report several faults of it,
        // and the cleared flag keeps it out of the manifest.
        auto fail = [&](const std::string& why) {
            const TextPlace at = places.Of(path);
            errors.Add(DataError(origin, at.line, at.column, path, why));
            usable = false;
        };
        if (!SafePath(path)) fail("leaves the resources folder");
        if (!entry.is_object()) {
            fail("is not an object");
            continue;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->path = path;
        sprite->name = LastPart(path);
        // `entry` is const, and operator[] on a const object needs the key to exist, hence
        // contains() first.
        if (!entry.contains("emoji") || !entry["emoji"].is_string() || entry["emoji"].get<std::string>().empty())
            fail("has no \"emoji\" text");
        else
            sprite->emoji = entry["emoji"].get<std::string>();
        // A background alone gives a rounded card. It must be read before "shape", which overrides
        // it: a background with "circle" ends as Circle.
        if (entry.contains("background")) {
            const auto colour =
                entry["background"].is_string() ? Color::FromHex(entry["background"].get<std::string>()) : std::nullopt;
            if (!colour) {
                fail("has a \"background\" that is not a colour such as \"#A0D468\"");
            } else {
                sprite->background = *colour;
                sprite->shape = SpriteShape::RoundedRect;
            }
        }
        if (entry.contains("shape")) {
            const std::string shape = entry["shape"].is_string() ? entry["shape"].get<std::string>() : "";
            if (shape == "circle") sprite->shape = SpriteShape::Circle;
            else if (shape == "rounded") sprite->shape = SpriteShape::RoundedRect;
            else if (shape == "none") sprite->shape = SpriteShape::None;
            else fail("has a \"shape\" other than \"circle\", \"rounded\" or \"none\"");
        }
        if (entry.contains("scale")) {
            if (!entry["scale"].is_number() || entry["scale"].get<double>() <= 0 || entry["scale"].get<double>() > 1)
                fail("has a \"scale\" that is not a number above 0 and at most 1");
            else
                sprite->emojiScale = entry["scale"].get<float>();
        }
        // Replaces an earlier entry of the same path; a faulty entry leaves the earlier one in
        // place.
        if (usable) manifest[path] = std::move(sprite);
    }
    // Cached answers may point to replaced entries or hold null for paths that now exist.
    cache.clear();
}

std::optional<std::filesystem::path> SpriteLibrary::ImageFile(const std::string& path) const {
    if (root.empty()) return std::nullopt;
    std::error_code error;
    std::filesystem::path file = root / path;
    // Appends and does not replace: "Tree.v2" becomes "Tree.v2.png".
    if (file.extension() != ".png") file += ".png";
    if (std::filesystem::is_regular_file(file, error)) return file;
    return std::nullopt;
}

SpritePtr SpriteLibrary::GetSprite(const std::string& rawPath) const {
    const std::string path = TrimSlashes(rawPath);
    if (!SafePath(path)) return nullptr;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    SpritePtr found;
    if (auto file = ImageFile(path)) {
        auto sprite = std::make_shared<Sprite>();
        sprite->path = path;
        sprite->name = LastPart(path);
        sprite->file = file->string();
        found = sprite;
    } else if (auto it = manifest.find(path); it != manifest.end()) {
        found = it->second;
    }
    // Null is stored as well, so an unknown path costs one disk lookup; a PNG added afterwards is
    // not found until a manifest load clears the cache.
    cache[path] = found;
    return found;
}

std::vector<SpritePtr> SpriteLibrary::GetSpritesInFolder(const std::string& rawFolder) const {
    const std::string folder = TrimSlashes(rawFolder);
    // An empty folder means the top level, which SafePath would refuse, so it is let through
    // first.
    if (!folder.empty() && !SafePath(folder)) return {};
    // Keyed by name, which sorts the result and merges a manifest entry with a PNG of the same
    // name.
    std::map<std::string, SpritePtr> byName;
    for (const auto& [path, sprite] : manifest)
        if (Folder(path) == folder) byName[sprite->name] = GetSprite(path);
    std::error_code error;
    if (!root.empty() && std::filesystem::is_directory(root / folder, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, error)) {
            if (!entry.is_regular_file(error) || entry.path().extension() != ".png") continue;
            const std::string name = entry.path().stem().string();
            byName[name] = GetSprite(folder.empty() ? name : folder + "/" + name);
        }
    }
    std::vector<SpritePtr> sprites;
    for (auto& [name, sprite] : byName)
        if (sprite) sprites.push_back(sprite);
    return sprites;
}

}  // namespace Tallgrass::Engine
