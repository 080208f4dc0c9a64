/*
 * Finds the resource folder and turns resource names into files below it. A name passes two
 * barriers: CheckedRelative judges its text before the disk is touched, then CheckInside judges
 * the real location once symbolic links are followed. Resolve joins the two and searches for the
 * one file with the wanted stem; LoadText reads that file and, while readings are kept, remembers
 * the text. ListTexts applies the same checks to a whole folder, but passes over links that lead
 * out instead of throwing.
 */
#include "core/ResourceLoader.h"

#include <algorithm>
#include <system_error>

#include "core/FileRead.h"
#include "core/Quote.h"
#include "core/Servarium.h"

namespace Tallgrass {
namespace fs = std::filesystem;

namespace {

// Asks Linux's /proc for the program's real path, so starting it through a link or from another
// folder makes no difference. Where that link cannot be read, the working directory stands in.
fs::path ExecutableDirectory() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::current_path(error);
    return exe.parent_path();
}

// Compares whole path components, not characters: /data/resources2 is not inside /data/resources,
// though the text begins the same. The root itself counts as inside. Both paths must be canonical,
// or a link or ".." would spoil the comparison.
bool IsInside(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

}  // namespace

ResourceLoader::ResourceLoader(fs::path rootFolder) {
    std::error_code error;
    // Kept canonical because IsInside compares it with canonical paths; a root reached through a
    // link would otherwise match none of its own files.
    root = fs::canonical(rootFolder, error);
    if (error || !fs::is_directory(root))
        throw ResourceError(rootFolder.string(), "the resource folder does not exist");
}

fs::path ResourceLoader::FindRoot(const std::optional<fs::path>& overrideRoot) {
    // A folder given explicitly is used or refused; a wrong one does not fall back to the search
    // below.
    if (overrideRoot) {
        if (!fs::is_directory(*overrideRoot))
            throw ResourceError(overrideRoot->string(), "the resource folder given with --resources does not exist");
        return *overrideRoot;
    }
    const fs::path exeDir = ExecutableDirectory();
    // Installed, the game is PREFIX/bin/tallgrass with its data in PREFIX/share/tallgrass;
    // built, it sits in build/<kind>/, the test program in build/<kind>/tests/.
    const fs::path candidates[] = {exeDir / ".." / "share" / "tallgrass",
                                   exeDir / "resources",
                                   exeDir / ".." / "resources",
                                   exeDir / ".." / ".." / "resources",
                                   exeDir / ".." / ".." / ".." / "resources"};
    // The first existing folder wins, so an installed data folder goes before one beside the
    // program.
    for (const fs::path& candidate : candidates)
        if (fs::is_directory(candidate)) return fs::weakly_canonical(candidate);
    throw ResourceError("resources", "no resource folder next to the program in " + exeDir.string() +
                                         ", up to three folders up or in ../share/tallgrass; give one with "
                                         "--resources DIR");
}

ResourceLoader& ResourceLoader::Registered() {
    // Checked first because Request throws a plain std::logic_error on an empty registry, while
    // callers here are promised a ResourceError.
    if (Servarium::GetServicesCount<ResourceLoader>() == 0)
        throw ResourceError("resources", "no resource folder is registered");
    return *Servarium::Request<ResourceLoader>();
}

fs::path ResourceLoader::CheckedRelative(std::string_view name) const {
    if (name.empty()) throw ResourceError("\"\"", "a resource needs a name");
    const fs::path relative{std::string(name)};
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        throw ResourceError(Quoted(name), "is refused: resource names are relative to the resource folder");
    // Looks at whole components, so a name such as "a..b" is still allowed.
    for (const fs::path& part : relative) {
        if (part == ".." || part == ".")
            throw ResourceError(Quoted(name), "is refused: resource names may not contain \".\" or \"..\"");
    }
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        throw ResourceError(Quoted(name), "is refused: resource names use \"/\" between folders");
    return relative;
}

void ResourceLoader::CheckInside(const fs::path& path, std::string_view name) const {
    std::error_code error;
    // canonical needs the path to exist, so a missing file or a dangling link ends in the error
    // below.
    const fs::path real = fs::canonical(path, error);
    if (error) throw ResourceError(Quoted(name), "cannot be read: " + error.message());
    if (!IsInside(real, root))
        throw ResourceError(Quoted(name), "is refused: it leads outside the resource folder " + root.string());
}

fs::path ResourceLoader::Resolve(std::string_view name) const {
    const fs::path relative = CheckedRelative(name);
    const fs::path folder = root / relative.parent_path();
    // Compared whole with each file's stem: "L10n/English" finds English.json, but
    // "L10n/English.json" does not, as that file's stem is "English".
    const std::string stem = relative.filename().string();
    std::vector<fs::path> matches;
    std::error_code error;
    // A missing folder is not reported separately; it leaves matches empty and ends as "no such
    // resource".
    if (fs::is_directory(folder, error)) {
        // Done before listing, so a linked folder outside the root is not even read.
        CheckInside(folder, name);
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (entry.path().stem() == stem && entry.path().has_extension() && entry.is_regular_file(error))
                matches.push_back(entry.path());
        }
    }
    if (matches.empty())
        throw ResourceError(Quoted(name), "no such resource in " + root.string());
    if (matches.size() > 1) {
        // Directory order is unspecified; sorting makes the message name the same two files each
        // time.
        std::sort(matches.begin(), matches.end());
        throw ResourceError(Quoted(name), "is ambiguous: both " + matches[0].filename().string() + " and " +
                                              matches[1].filename().string() + " exist");
    }
    // The folder passed, but the file itself may still be a link that leads out.
    CheckInside(matches.front(), name);
    return matches.front();
}

TextResource ResourceLoader::LoadText(std::string_view name) const {
    // A kept text is returned without touching the disk, so later changes to the file go unseen.
    if (keep)
        if (auto it = texts.find(name); it != texts.end()) return it->second;
    const fs::path path = Resolve(name);
    TextResource resource;
    resource.name = std::string(name);
    // Joins the name's folder to the file found: "L10n/English" becomes "L10n/English.json".
    resource.fileName = (fs::path(std::string(name)).parent_path() / path.filename()).generic_string();
    std::string error;
    auto text = ReadFileBytes(path, error);
    if (!text) throw ResourceError(resource.fileName, error);
    resource.text = std::move(*text);
    // Stored only after a successful read, so a failure is tried again on the next request.
    if (keep) texts.emplace(resource.name, resource);
    return resource;
}

std::vector<std::string> ResourceLoader::ListTexts(std::string_view folderName) const {
    const fs::path relative = CheckedRelative(folderName);
    const fs::path folder = root / relative;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw ResourceError(Quoted(folderName), "no such resource folder in " + root.string());
    CheckInside(folder, folderName);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const fs::path& path = entry.path();
        const std::string file = path.filename().string();
        if (file.empty() || file[0] == '.' || !path.has_extension() || !entry.is_regular_file(error)) continue;
        const fs::path real = fs::canonical(path, error);
        if (error || !IsInside(real, root)) continue;  // a link out of the folder is not ours to list
        names.push_back((relative / path.stem()).generic_string());
    }
    std::sort(names.begin(), names.end());
    // unique removes only neighbours, hence the sort before it. Two files sharing a stem are
    // listed once, though Resolve refuses that name as ambiguous.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace Tallgrass
