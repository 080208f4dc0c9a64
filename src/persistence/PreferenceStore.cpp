#include "persistence/PreferenceStore.h"

#include <system_error>

#include "core/JsonData.h"
#include "core/Log.h"
#include "core/Servarium.h"
#include "persistence/DurableFile.h"
#include "persistence/JsonValues.h"

namespace Tallgrass::Persistence {
namespace {

using Persistence::Json;

// The file keeps each kind in its own object, so a float that is not a number ("NaN")
// is never mistaken for a text.
constexpr const char* IntSection = "int";
constexpr const char* FloatSection = "float";
constexpr const char* StringSection = "string";
constexpr std::size_t KeptUnreadableCopies = 5;

}  // namespace

PreferenceStore& Preferences() { return *Servarium::Request<PreferenceStore>(); }

PreferenceStore::PreferenceStore(std::filesystem::path path) : file(std::move(path)) { Load(); }

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void PreferenceStore::Load() {
    values.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::string readError;
    const auto text = Persistence::ReadWholeFile(file, readError);
    std::string problem;
    Json document;
    if (!text) {
        problem = "the file " + readError;
    } else {
        try {
            document = ParseOrderedJson(*text);
        } catch (const nlohmann::json::exception&) {
        }
        if (!document.is_object()) problem = "it is not a JSON object";
    }
    if (problem.empty()) {
        for (const auto& [section, entries] : document.items()) {
            if (!entries.is_object()) {
                problem = "\"" + section + "\" is not an object";
                break;
            }
            for (const auto& [key, value] : entries.items()) {
                if (section == IntSection) {
                    if (auto v = Persistence::IntegerFromJson<std::int32_t>(value)) values[key] = *v;
                    else problem = "\"" + key + "\" is not a 32-bit integer";
                } else if (section == FloatSection) {
                    if (auto v = Persistence::FloatFromJson(value)) values[key] = *v;
                    else problem = "\"" + key + "\" is not a float";
                } else if (section == StringSection) {
                    if (value.is_string()) values[key] = value.get<std::string>();
                    else problem = "\"" + key + "\" is not a text";
                }
                if (!problem.empty()) break;
            }
            if (!problem.empty()) break;
        }
    }
    if (problem.empty()) return;

    // Keep the player's file for whoever looks into it, and go on with nothing.
    values.clear();
    std::string copyError;
    const auto copy = Persistence::CopyAside(file, "unreadable", KeptUnreadableCopies, copyError);
    Log::Error("PreferenceStore: " + file.string() + " cannot be read (" + problem + "); " +
               (copy ? "kept as " + copy->string() : "no copy could be kept: " + copyError) +
               "; starting with empty preferences");
}

bool PreferenceStore::Save() {
    Json document = {{IntSection, Json::object()}, {FloatSection, Json::object()}, {StringSection, Json::object()}};
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) document[IntSection][key] = *i;
        else if (const auto* f = std::get_if<float>(&value)) document[FloatSection][key] = Persistence::FloatToJson(*f);
        else document[StringSection][key] = std::get<std::string>(value);
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (Persistence::ReplaceFileAtomically(file, document.dump(-1, ' ', false, Json::error_handler_t::replace),
                                           error))
        return true;
    Log::Error("PreferenceStore: cannot save the preferences: " + error);
    return false;
}

}  // namespace Tallgrass::Persistence
