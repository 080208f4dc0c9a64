#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "core/IService.h"
#include "persistence/DurableFile.h"
#include "persistence/JsonValues.h"

namespace Tallgrass::Persistence {

// The player's small settings and the save file's digest: integer, float and text
// values by key, kept in one JSON file ("preferences.json" in the data directory).
// Changes stay in memory until Save(), which replaces the file atomically, so a crash
// leaves either the previous file or the new one. A value that cannot be read (of the
// wrong kind, or cut off with the end of a damaged file) is left out and the others are
// kept; the file is then kept aside as a copy. Losing settings must never stop the game.
//
// Registered as PreferenceStore; the serializer, the localization, the camera and the
// settings find it there.
class PreferenceStore final : public IService {
public:
    static constexpr const char* FileName = "preferences.json";

    // Loads `file` if it exists.
    explicit PreferenceStore(std::filesystem::path file);

    // A value of another kind under the key counts as missing and gives the default.
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, std::int32_t value) { values[key] = value; }
    void SetFloat(const std::string& key, float value) { values[key] = value; }
    void SetString(const std::string& key, const std::string& value) { values[key] = value; }
    bool HasKey(const std::string& key) const { return values.count(key) != 0; }
    void DeleteKey(const std::string& key) { values.erase(key); }

    // Writes every value to the file; false (and logged) when the disk refuses.
    // Flush::ToCache spares the flushes where a power cut may lose the change.
    bool Save(Flush flush = Flush::ToDisk);

    const std::filesystem::path& FilePath() const { return file; }

private:
    void Load();
    // Stores one value read from the file; what is wrong with it, when it cannot be.
    std::optional<std::string> Take(const std::string& section, const std::string& key, const Json& value);

    using Value = std::variant<std::int32_t, float, std::string>;
    std::filesystem::path file;
    std::map<std::string, Value> values;
};

// The registered store.
PreferenceStore& Preferences();

}  // namespace Tallgrass::Persistence
