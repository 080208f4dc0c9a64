#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "persistence/SaveValues.h"

namespace Tallgrass::Services::Serializer {

class ReadContext;
class SaveSchema;

// One saved member of class C: its key, and how it is read, written and checked, side
// by side.
template <typename C>
struct SaveMember {
    using Read = std::function<void(C& object, const Json& value, ReadContext& context, const std::string& path)>;
    using Write = std::function<Json(const C& object, const SaveSchema& schema)>;
    using Check = std::function<void(C& object, const SaveSchema& schema, const std::string& path)>;

    std::string key;
    // Fills the object from a value that is not null, or throws SaveFormatError naming `path`.
    Read read;
    // The member's value; throwing saves the member as null.
    Write write;
    // Once the whole document is read: throws SaveFormatError naming `path` for a value
    // the game cannot play on, or mends one that the rest of the document decides. May
    // be empty.
    Check check;
};

// A limit on a member's value, for Field: refuses the value (ThrowUnplayable) or
// mends it. It sees the whole object, for limits that depend on its other members.
template <typename C, typename T>
using Limit = std::function<void(C& object, T& value, const std::string& path)>;

// Refuses a document: `path` holds `found` where the game needs `expected`.
[[noreturn]] void ThrowUnplayable(const std::string& path, const std::string& expected, const std::string& found);

// The value as the document writes it, for messages.
template <typename T>
std::string DocumentText(const T& value) {
    return Encode(value).dump();
}

// A value from `min` to `max`, both included.
template <typename C, typename T>
Limit<C, T> Between(T min, T max) {
    return [min, max](C&, T& value, const std::string& path) {
        if (!(value >= min && value <= max))
            ThrowUnplayable(path, "a value from " + DocumentText(min) + " to " + DocumentText(max), DocumentText(value));
    };
}
template <typename C, typename T>
Limit<C, T> AtLeast(T min) {
    return [min](C&, T& value, const std::string& path) {
        if (!(value >= min)) ThrowUnplayable(path, "at least " + DocumentText(min), DocumentText(value));
    };
}
template <typename C, typename T>
Limit<C, T> Above(T min) {
    return [min](C&, T& value, const std::string& path) {
        if (!(value > min)) ThrowUnplayable(path, "more than " + DocumentText(min), DocumentText(value));
    };
}

// Logs a member whose writing failed: the message, its origin, stack trace and help link.
void LogMemberNotWritten(const std::string& key, const std::exception& error);

// The table of one saved class's members, in the order they are written. Reading and
// writing both walk this one list, so no member can be read and not written, or the
// reverse. Members missing from a document, or null there, keep the value the
// restoring construction gave them; members the table does not know are ignored.
//
// Reading takes any value of the member's kind, as the game may once have written it.
// Whether the game can play on the values is a step of its own, once the whole
// document is read (CheckFrom): each member's check, in table order, then the checks
// of the whole object (Whole). A float member is always checked to be finite: no play
// makes a heart count or a timer infinite, and one that is never ends or never fills.
template <typename C>
class SaveMembers {
public:
    // A number, bool, text or date-time in its plain form (`field` may belong to a base),
    // with an optional limit on its value.
    template <typename T, typename Owner>
        requires std::derived_from<C, Owner>
    SaveMembers& Field(const char* key, T Owner::*field, std::type_identity_t<Limit<C, T>> limit = nullptr) {
        Custom(
            key, [field](C& object, const Json& value, ReadContext&, const std::string& path) {
                Decode(value, object.*field, path);
            },
            [field](const C& object, const SaveSchema&) { return Encode(object.*field); });
        if constexpr (std::is_floating_point_v<T>) {
            members.back().check = [field, limit](C& object, const SaveSchema&, const std::string& path) {
                if (!std::isfinite(object.*field)) ThrowUnplayable(path, "a finite number", DocumentText(object.*field));
                if (limit) limit(object, object.*field, path);
            };
        } else if (limit) {
            members.back().check = [field, limit](C& object, const SaveSchema&, const std::string& path) {
                limit(object, object.*field, path);
            };
        }
        return *this;
    }

    // An enumeration saved as int32 that must lie in [first, last].
    template <typename E, typename Owner>
        requires std::derived_from<C, Owner> && std::is_enum_v<E>
    SaveMembers& Enum(const char* key, E Owner::*field, E first, E last) {
        return Custom(
            key, [field, first, last](C& object, const Json& value, ReadContext&, const std::string& path) {
                E read{};
                Decode(value, read, path);
                if (read < first || read > last)
                    ThrowWrongKind(value,
                                   "a value from " + std::to_string(static_cast<int>(first)) + " to " +
                                       std::to_string(static_cast<int>(last)),
                                   path);
                object.*field = read;
            },
            [field](const C& object, const SaveSchema&) { return Encode(object.*field); });
    }

    // Nested objects, made, written and checked by the schema (these three are defined
    // in SaveSchema.h); the check of each nested object runs after `check`, when one is
    // given. A nested object of its own declared class (no "$type"), held by a pointer
    // that may be empty (written as null); `check(pointer, path)` may refuse an empty one.
    template <typename Pointer, typename Owner, typename Check = std::nullptr_t>
        requires std::derived_from<C, Owner>
    SaveMembers& Object(const char* key, Pointer Owner::*field, Check check = nullptr);
    // A list of objects of their own declared class (no "$type"); `check(list, path)`
    // judges the list as a whole.
    template <typename List, typename Owner, typename Check = std::nullptr_t>
        requires std::derived_from<C, Owner>
    SaveMembers& ObjectList(const char* key, List Owner::*field, Check check = nullptr);
    // A list of polymorphic elements, each with "$type" first. `check(list, path)` may
    // refuse the whole list once it is read, before it replaces the restored one, and
    // again with the other checks (so a list the document lacks is judged too).
    template <typename List, typename Owner, typename Check = std::nullptr_t>
        requires std::derived_from<C, Owner>
    SaveMembers& TypedList(const char* key, List Owner::*field, Check check = nullptr);

    // Anything else: a read, a write and (when not empty) a check function for one key.
    SaveMembers& Custom(const char* key, typename SaveMember<C>::Read read, typename SaveMember<C>::Write write,
                        typename SaveMember<C>::Check check = nullptr) {
        members.push_back({key, std::move(read), std::move(write), std::move(check)});
        return *this;
    }

    // A check of the whole object, after its members' checks: for values that follow
    // from several members.
    SaveMembers& Whole(std::function<void(C& object, const std::string& path)> check) {
        wholeChecks.push_back(std::move(check));
        return *this;
    }

    // Reads the document's members in document order, so the objects nested in them are
    // made in that order. Throws SaveFormatError when `json` is not an object or a
    // member is wrong.
    void ReadFrom(C& object, const Json& json, ReadContext& context, const std::string& path) const {
        if (!json.is_object()) ThrowWrongKind(json, "an object", path.empty() ? "the document" : path);
        for (const auto& [key, value] : json.items()) {
            if (value.is_null()) continue;
            for (const SaveMember<C>& member : members) {
                if (member.key != key) continue;
                member.read(object, value, context, path.empty() ? key : path + "." + key);
                break;
            }
        }
    }

    // Runs every member's check in table order, then the whole object's; throws
    // SaveFormatError for the first value the game cannot play on.
    void CheckFrom(C& object, const SaveSchema& schema, const std::string& path) const {
        for (const SaveMember<C>& member : members)
            if (member.check) member.check(object, schema, path.empty() ? member.key : path + "." + member.key);
        for (const auto& check : wholeChecks) check(object, path);
    }

    // Appends the members to `json`. A member whose writing fails is logged and written
    // as null, and the rest follow: a save with one member missing beats no save.
    void WriteTo(const C& object, const SaveSchema& schema, Json& json) const {
        // Appended, not looked up: the table's keys are distinct, and a save writes
        // hundreds of members.
        auto& written = static_cast<Json::object_t::Container&>(json.get_ref<Json::object_t&>());
        written.reserve(written.size() + members.size());
        for (const SaveMember<C>& member : members) {
            try {
                Json value = member.write(object, schema);
                written.emplace_back(member.key, std::move(value));
            } catch (const std::exception& error) {
                LogMemberNotWritten(member.key, error);
                written.emplace_back(member.key, nullptr);
            }
        }
    }

private:
    std::vector<SaveMember<C>> members;
    std::vector<std::function<void(C&, const std::string&)>> wholeChecks;
};

}  // namespace Tallgrass::Services::Serializer
