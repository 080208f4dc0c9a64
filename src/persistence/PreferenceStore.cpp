/*
 * Holds typed settings in one map in memory and moves them to and from a JSON document with a
 * section for each kind. The constructor loads the file once; after that the getters answer from
 * the map alone, and Save writes the whole map back. Loading passes the text through
 * PreferenceFileReader, which hands its entries to Take to be stored or turned down. What either
 * of them finds wrong ends up in a single log line, and loading still succeeds.
 */
#include "persistence/PreferenceStore.h"

#include <system_error>
#include <vector>

#include "core/Log.h"
#include "core/Servarium.h"
#include "persistence/DurableFile.h"
#include "persistence/JsonValues.h"
#include "persistence/PreferenceFileReader.h"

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
    // get_if gives null for a value of another kind, where std::get would throw.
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
    // A first start has no file: the map stays empty and nothing is logged. With the error_code a
    // failed query does not throw but counts as a missing file.
    if (!std::filesystem::exists(file, ec)) return;
    std::string readError;
    const auto text = Persistence::ReadWholeFile(file, readError);
    std::vector<std::string> problems;
    if (!text) {
        problems.push_back("the file " + readError);
    } else {
        PreferenceFileReader reader(
            [this, &problems](const std::string& section, const std::string& key, const Json& value) {
                if (auto problem = Take(section, key, value)) problems.push_back(*problem);
            });
        // The result can be dropped: entries heard before any damage are already in `values`, and
        // the reader's Problems() say what was wrong.
        Json::sax_parse(*text, &reader);
        for (const std::string& problem : reader.Problems()) problems.push_back(problem);
    }
    if (problems.empty()) return;

    // Keep the player's file for whoever looks into it, and go on with what was read.
    std::string joined;
    for (const std::string& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
    std::string copyError;
    // The copy has to be made before the next Save, which writes only what is in `values` and so
    // loses the entries that could not be read.
    const auto copy = Persistence::CopyAside(file, "unreadable", KeptUnreadableCopies, copyError);
    Log::Error("PreferenceStore: " + file.string() + " cannot be read in full (" + joined + "); " +
               (copy ? "kept as " + copy->string() : "no copy could be kept: " + copyError) + "; going on with the " +
               std::to_string(values.size()) + " values that could be read");
}

std::optional<std::string> PreferenceStore::Take(const std::string& section, const std::string& key,
                                                 const Json& value) {
    // The kinds share one map, so a key found under both "int" and "float" keeps only the value
    // read later.
    if (section == IntSection) {
        if (auto v = Persistence::IntegerFromJson<std::int32_t>(value)) values[key] = *v;
        else return "\"" + key + "\" is not a 32-bit integer";
    } else if (section == FloatSection) {
        if (auto v = Persistence::FloatFromJson(value)) values[key] = *v;
        else return "\"" + key + "\" is not a float";
    } else if (section == StringSection) {
        if (value.is_string()) values[key] = value.get<std::string>();
        else return "\"" + key + "\" is not a text";
    }
    // An entry of a section with any other name also ends here: it is neither stored nor reported,
    // and the next Save leaves it out.
    return std::nullopt;
}

bool PreferenceStore::Save(Flush flush) {
    // All three sections are written even when empty: a store with only the integer Version 1
    // gives {"int":{"Version":1},"float":{},"string":{}}.
    Json document = {{IntSection, Json::object()}, {FloatSection, Json::object()}, {StringSection, Json::object()}};
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) document[IntSection][key] = *i;
        else if (const auto* f = std::get_if<float>(&value)) document[FloatSection][key] = Persistence::FloatToJson(*f);
        else document[StringSection][key] = std::get<std::string>(value);
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    // The indent of -1 writes everything on one line. With `replace`, a text that is not valid
    // UTF-8 gets replacement characters; the default handler would throw and stop the whole save.
    if (Persistence::ReplaceFileAtomically(file, document.dump(-1, ' ', false, Json::error_handler_t::replace), error,
                                           flush))
        return true;
    Log::Error("PreferenceStore: cannot save the preferences: " + error);
    return false;
}

}  // namespace Tallgrass::Persistence
