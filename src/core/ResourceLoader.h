#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/DataError.h"
#include "core/IService.h"

namespace Tallgrass {

// A resource that cannot be found, or a name that would reach outside the resource
// folder. It is a data error, so start-up reports it the same way.
class ResourceError : public DataError {
public:
    using DataError::DataError;
};

// A loaded text resource and the file it came from, relative to the resource folder
// ("L10n/English.json"), for error messages.
struct TextResource {
    std::string name;
    std::string fileName;
    std::string text;
};

// The game's text resources (tables, catalog, language files) by name without
// extension: "GeneratorData" is resources/GeneratorData.csv, "L10n/English" is
// resources/L10n/English.json. Model code finds the loader in the registry; nothing
// outside the resource folder can be reached through it.
class ResourceLoader : public IService {
public:
    explicit ResourceLoader(std::filesystem::path root);

    // The resource folder: `overrideRoot` (--resources) when given, else ../share/tallgrass
    // from the program (an installed game), else resources/ next to the program or up
    // to three folders up (build/release/tallgrass and build/test/tests/tallgrass_tests
    // find the source tree's folder). Throws ResourceError when there is none.
    static std::filesystem::path FindRoot(const std::optional<std::filesystem::path>& overrideRoot);

    // The registered loader; throws ResourceError when none is registered.
    static ResourceLoader& Registered();

    const std::filesystem::path& Root() const { return root; }

    // Throws ResourceError when the name is refused or no file of that stem exists.
    TextResource LoadText(std::string_view name) const;

    // The shipped files do not change while the game runs: the game's host keeps every
    // text once read, and what the readers made of it, so a start's data check, scene
    // and game read and parse each file once between them. Off unless asked for (tools
    // and tests that rewrite a file between two readings).
    void KeepReadings() { keep = true; }

    // What `read` (a reader) makes of the resource `name`. While readings are kept it
    // runs on the first request and later requests get a copy of its result; a `read`
    // that throws keeps nothing. Otherwise it runs every time.
    template <typename T, typename Read>
    T Reading(std::string_view name, Read&& read) const {
        if (!keep) return read();
        const auto key = std::make_pair(std::string(name), std::type_index(typeid(T)));
        auto it = readings.find(key);
        if (it == readings.end()) it = readings.emplace(key, std::make_shared<const T>(read())).first;
        return *static_cast<const T*>(it->second.get());
    }
    // The names ("L10n/English") of the text resources in a folder, alphabetical.
    std::vector<std::string> ListTexts(std::string_view folder) const;
    // The file of a resource; throws like LoadText.
    std::filesystem::path Resolve(std::string_view name) const;

private:
    // The name's path below the root, or a ResourceError for an escaping name.
    std::filesystem::path CheckedRelative(std::string_view name) const;
    // Throws when `path` (symlinks followed) lies outside the root.
    void CheckInside(const std::filesystem::path& path, std::string_view name) const;

    std::filesystem::path root;  // canonical
    bool keep = false;
    mutable std::map<std::string, TextResource, std::less<>> texts;
    mutable std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> readings;
};

}  // namespace Tallgrass
