#pragma once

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

// One saved member of class C: its key, and how it is read and written, side by side.
template <typename C>
struct SaveMember {
    using Read = std::function<void(C& object, const Json& value, ReadContext& context, const std::string& path)>;
    using Write = std::function<Json(const C& object, const SaveSchema& schema)>;

    std::string key;
    // Fills the object from a value that is not null, or throws SaveFormatError naming `path`.
    Read read;
    // The member's value; throwing saves the member as null.
    Write write;
};

// Logs a member whose writing failed: the message, its origin, stack trace and help link.
void LogMemberNotWritten(const std::string& key, const std::exception& error);

// The table of one saved class's members, in the order they are written. Reading and
// writing both walk this one list, so no member can be read and not written, or the
// reverse. Members missing from a document, or null there, keep the value the
// restoring construction gave them; members the table does not know are ignored.
template <typename C>
class SaveMembers {
public:
    // A number, bool, text or date-time in its plain form (`field` may belong to a base).
    template <typename T, typename Owner>
        requires std::derived_from<C, Owner>
    SaveMembers& Field(const char* key, T Owner::*field) {
        return Custom(
            key, [field](C& object, const Json& value, ReadContext&, const std::string& path) {
                Decode(value, object.*field, path);
            },
            [field](const C& object, const SaveSchema&) { return Encode(object.*field); });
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

    // Nested objects, made and written by the schema (these three are defined in
    // SaveSchema.h). A nested object of its own declared class (no "$type"), held by a
    // pointer that may be empty (written as null).
    template <typename Pointer, typename Owner>
        requires std::derived_from<C, Owner>
    SaveMembers& Object(const char* key, Pointer Owner::*field);
    // A list of objects of their own declared class (no "$type").
    template <typename List, typename Owner>
        requires std::derived_from<C, Owner>
    SaveMembers& ObjectList(const char* key, List Owner::*field);
    // A list of polymorphic elements, each with "$type" first. `check` may refuse the
    // whole list once it is read, before it replaces the restored one.
    template <typename List, typename Owner, typename Check = std::nullptr_t>
        requires std::derived_from<C, Owner>
    SaveMembers& TypedList(const char* key, List Owner::*field, Check check = nullptr);

    // Anything else: a read and a write function for one key.
    SaveMembers& Custom(const char* key, typename SaveMember<C>::Read read, typename SaveMember<C>::Write write) {
        members.push_back({key, std::move(read), std::move(write)});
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

    // Appends the members to `json`. A member whose writing fails is logged and written
    // as null, and the rest follow: a save with one member missing beats no save.
    void WriteTo(const C& object, const SaveSchema& schema, Json& json) const {
        for (const SaveMember<C>& member : members) {
            try {
                Json value = member.write(object, schema);
                json[member.key] = std::move(value);
            } catch (const std::exception& error) {
                LogMemberNotWritten(member.key, error);
                json[member.key] = nullptr;
            }
        }
    }

private:
    std::vector<SaveMember<C>> members;
};

}  // namespace Tallgrass::Services::Serializer
