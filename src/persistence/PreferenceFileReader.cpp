#include "persistence/PreferenceFileReader.h"

namespace Tallgrass::Persistence {

bool PreferenceFileReader::key(string_t& name) {
    if (skipped > 0) return true;
    if (depth == InRoot) {
        section = name;
        return true;
    }
    // The next key shows that the entry before it is complete.
    CommitPending();
    pendingKey = name;
    return true;
}

bool PreferenceFileReader::Value(Json value) {
    if (skipped > 0) return true;
    if (depth == Outside) {
        problems.push_back("it is not a JSON object");
        return false;
    }
    if (depth == InRoot) {
        problems.push_back("\"" + section + "\" is not an object");
        return true;
    }
    pendingValue = std::move(value);
    return true;
}

bool PreferenceFileReader::Open(Json emptyValue) {
    if (skipped > 0) {
        ++skipped;
        return true;
    }
    const bool isObject = emptyValue.is_object();
    if (depth == Outside) {
        if (!isObject) {
            problems.push_back("it is not a JSON object");
            return false;
        }
        depth = InRoot;
        return true;
    }
    if (depth == InRoot) {
        if (isObject) {
            depth = InSection;
            return true;
        }
        problems.push_back("\"" + section + "\" is not an object");
        skipped = 1;
        return true;
    }
    // An entry's value that is no plain value: its kind is judged, its inside skipped.
    pendingValue = std::move(emptyValue);
    skipped = 1;
    return true;
}

bool PreferenceFileReader::Close() {
    if (skipped > 0) {
        --skipped;
        return true;
    }
    if (depth == InSection) CommitPending();
    --depth;
    return true;
}

void PreferenceFileReader::CommitPending() {
    if (pendingKey && pendingValue) take(section, *pendingKey, *pendingValue);
    pendingKey.reset();
    pendingValue.reset();
}

bool PreferenceFileReader::parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    // The entry being read when the text broke off may itself be cut short: it is lost.
    pendingKey.reset();
    pendingValue.reset();
    problems.push_back("the text is not JSON from byte " + std::to_string(position) + " on");
    return false;
}

}  // namespace Tallgrass::Persistence
