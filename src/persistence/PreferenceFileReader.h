#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "persistence/JsonValues.h"

namespace Tallgrass::Persistence {

// Reads the preference file's {"section": {"key": value}} entries one by one, so a
// damaged file still gives every entry before the damage and every entry beside a bad
// one. An entry counts only once the text after it shows that it is complete: a number
// cut off by the end of the file ("Version":1 of "Version":12) is never taken.
//
// Use with Json::sax_parse(text, &reader); `take` hears every complete entry, also one
// whose value is an object or an array (as an empty one), and judges its kind.
class PreferenceFileReader final : public nlohmann::json_sax<Json> {
public:
    using Take = std::function<void(const std::string& section, const std::string& key, const Json& value)>;

    explicit PreferenceFileReader(Take onEntry) : take(std::move(onEntry)) {}

    // What was wrong with the file's shape: a section that is not an object, a text
    // that stops being JSON. Entries of the wrong kind are `take`'s to report.
    const std::vector<std::string>& Problems() const { return problems; }

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(value); }
    bool binary(binary_t&) override { return Value(nullptr); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override;
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override;

private:
    // Nesting: 1 inside the root object, 2 inside a section.
    enum Level : int { Outside = 0, InRoot = 1, InSection = 2 };

    bool Value(Json value);
    bool Open(Json emptyValue);
    bool Close();
    void CommitPending();

    Take take;
    std::vector<std::string> problems;
    int depth = Outside;
    // Levels below an entry's or a section's value that is not a plain one, skipped.
    int skipped = 0;
    std::string section;
    std::optional<std::string> pendingKey;
    std::optional<Json> pendingValue;
};

}  // namespace Tallgrass::Persistence
