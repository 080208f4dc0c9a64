#pragma once

// The save document's classes: which members each saved class writes and reads, and
// how a polymorphic element ("$type") is made again. Every subsystem describes its own
// classes from its own file; the serializer only walks the description.
//
// Describing a saved class from another file (the boosters do this in
// persistence/BoosterMembers.cpp):
//
//     void AddBoosterSaveTypes(SaveSchema& schema) {
//         schema.AddType<MainBooster, FoodBoost>(
//             "Tallgrass.Models.Boosters.FoodBoost",
//             // The restoring construction: field defaults only. A class that finishes
//             // its set-up after the whole document is read says so here.
//             [](ReadContext& context) {
//                 auto booster = std::make_unique<FoodBoost>(FoodBoost::RestoreTag{});
//                 context.OnDeserialized([b = booster.get()] { b->OnDeserialized(); });
//                 return booster;
//             },
//             // The members it reads, by name; missing ones keep their defaults.
//             [](FoodBoost& b, MemberReader& members) {
//                 members.Field("state", b.state).Field("level", b.level);
//             },
//             // The members it writes, after "$type", in this order.
//             [](const FoodBoost& b, MemberWriter& members) {
//                 members.Put("state", b.state).Put("level", b.level);
//             });
//
//         // Members of the Game root document (a polymorphic list here).
//         schema.AddGameMembers(
//             [](Game& game, MemberReader& members) {
//                 members.Custom("MainBoosters", [&game](const Json& value, ReadContext& context,
//                                                         const std::string& path) {
//                     game.MainBoosters = context.ReadTypedArray<MainBooster>(value, path);
//                 });
//             },
//             [](const Game& game, MemberWriter& members) {
//                 members.PutTypedArray<MainBooster>("MainBoosters", game.MainBoosters);
//             });
//     }
//
// then add the line `AddBoosterSaveTypes(schema);` to BuildSaveSchema() in
// SaveSchema.cpp (a registration that lives in a file of its own would be dropped by
// the linker of a static library). Any reader may throw SaveFormatError to refuse a
// document (two running side boosters of one type, say): the game then starts fresh
// and the document is kept aside.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/Event.h"
#include "persistence/SaveValues.h"

namespace Tallgrass::Models {
class Game;
}

namespace Tallgrass::Services::Serializer {

class SaveSchema;
class ReadContext;

// The "$type" text of a class: its full name, a comma, a blank and the module tag.
std::string TypeTag(const std::string& fullName);
constexpr const char* ModuleTag = "Tallgrass";
constexpr const char* TypeMember = "$type";

// The members of one object being read. Fields are declared first; ReadFrom then walks
// the document's members in document order, so objects nested in it are made in that
// order. Unknown members are ignored; missing ones and null leave the field as the
// restoring construction set it.
class MemberReader {
public:
    using CustomReader = std::function<void(const Json& value, ReadContext& context, const std::string& path)>;

    MemberReader(ReadContext& readContext, std::string objectPath)
        : context(readContext), path(std::move(objectPath)) {}

    template <typename T>
    MemberReader& Field(const char* name, T& field) {
        handlers.emplace_back(name, [&field](const Json& value, ReadContext&, const std::string& at) {
            Decode(value, field, at);
        });
        return *this;
    }
    // An enumeration saved as int32 that must lie in [first, last].
    template <typename E>
    MemberReader& EnumField(const char* name, E& field, E first, E last) {
        handlers.emplace_back(name, [&field, first, last](const Json& value, ReadContext&, const std::string& at) {
            E read{};
            Decode(value, read, at);
            if (read < first || read > last)
                ThrowWrongKind(value,
                               "a value from " + std::to_string(static_cast<int>(first)) + " to " +
                                   std::to_string(static_cast<int>(last)),
                               at);
            field = read;
        });
        return *this;
    }
    // A nested object or array, read by the given function.
    MemberReader& Custom(const char* name, CustomReader reader) {
        handlers.emplace_back(name, std::move(reader));
        return *this;
    }

    // Throws SaveFormatError when `object` is not a JSON object or a member is wrong.
    void ReadFrom(const Json& object);

    const std::string& Path() const { return path; }
    ReadContext& Context() { return context; }

private:
    ReadContext& context;
    std::string path;
    std::vector<std::pair<std::string, CustomReader>> handlers;
};

// The members of one object being written, in the order put. A member whose writing
// fails is logged and written as null, and the rest of the document follows.
class MemberWriter {
public:
    MemberWriter(const SaveSchema& saveSchema, Json& object) : schema(saveSchema), target(object) {}

    template <typename T>
    MemberWriter& Put(const char* name, const T& value) {
        target[name] = Encode(value);
        return *this;
    }
    MemberWriter& PutNested(const char* name, const std::function<Json()>& make);
    // A list of polymorphic elements, each written with "$type" first. `items` holds
    // pointers (raw or smart) to Base.
    template <typename Base, typename Range>
    MemberWriter& PutTypedArray(const char* name, const Range& items);

    const SaveSchema& Schema() const { return schema; }

private:
    const SaveSchema& schema;
    Json& target;
};

// One reading of a document: the schema, and the objects waiting for Deserialized.
class ReadContext {
public:
    explicit ReadContext(const SaveSchema& saveSchema) : schema(saveSchema) {}
    // Objects of a reading that failed never hear Deserialized.
    ~ReadContext();
    ReadContext(const ReadContext&) = delete;
    ReadContext& operator=(const ReadContext&) = delete;

    // Subscribes `finish` to Serializer::Deserialized; called when the reader makes an
    // object, so subscribers run in document order. Each runs once.
    void OnDeserialized(std::function<void()> finish);

    template <typename Base>
    std::unique_ptr<Base> ReadTyped(const Json& value, const std::string& path);
    template <typename Base>
    std::vector<std::unique_ptr<Base>> ReadTypedArray(const Json& value, const std::string& path);

    const SaveSchema& Schema() const { return schema; }

private:
    const SaveSchema& schema;
    std::vector<Connection> connections;
};

// Every saved class of the game, and the members of the Game root.
class SaveSchema {
public:
    template <typename Concrete>
    using Construct = std::function<std::unique_ptr<Concrete>(ReadContext&)>;
    template <typename Concrete>
    using ReadMembers = std::function<void(Concrete&, MemberReader&)>;
    template <typename Concrete>
    using WriteMembers = std::function<void(const Concrete&, MemberWriter&)>;

    // A concrete class saved where the declared element class is `Base`.
    template <typename Base, typename Concrete>
    void AddType(const std::string& fullName, Construct<Concrete> construct, ReadMembers<Concrete> read,
                 WriteMembers<Concrete> write) {
        Entry<Base> entry;
        entry.tag = TypeTag(fullName);
        entry.type = std::type_index(typeid(Concrete));
        entry.read = [construct, read](const Json& object, ReadContext& context, const std::string& path) {
            std::unique_ptr<Concrete> made = construct(context);
            MemberReader members(context, path);
            read(*made, members);
            members.ReadFrom(object);
            return std::unique_ptr<Base>(std::move(made));
        };
        entry.write = [write](const Base& object, MemberWriter& members) {
            write(static_cast<const Concrete&>(object), members);
        };
        Entries<Base>().push_back(std::move(entry));
    }

    // Members of the Game root object, read and written by one subsystem.
    void AddGameMembers(ReadMembers<Models::Game> read, WriteMembers<Models::Game> write) {
        gameReaders.push_back(std::move(read));
        gameWriters.push_back(std::move(write));
    }

    // {"$type": ..., members...}; throws SaveFormatError for an unknown class.
    template <typename Base>
    Json WriteTyped(const Base& object) const;
    template <typename Base>
    std::unique_ptr<Base> ReadTyped(const Json& value, ReadContext& context, const std::string& path) const;

    // The root document of a game, and the reverse on a game made by its restoring
    // construction.
    Json WriteGame(const Models::Game& game) const;
    void ReadGame(Models::Game& game, const Json& document, ReadContext& context) const;

private:
    template <typename Base>
    struct Entry {
        std::string tag;
        std::type_index type = std::type_index(typeid(void));
        std::function<std::unique_ptr<Base>(const Json&, ReadContext&, const std::string&)> read;
        std::function<void(const Base&, MemberWriter&)> write;
    };
    template <typename Base>
    std::vector<Entry<Base>>& Entries() {
        std::any& slot = entries[std::type_index(typeid(Base))];
        if (!slot.has_value()) slot = std::vector<Entry<Base>>();
        return std::any_cast<std::vector<Entry<Base>>&>(slot);
    }
    template <typename Base>
    const std::vector<Entry<Base>>* Entries() const {
        auto it = entries.find(std::type_index(typeid(Base)));
        return it == entries.end() ? nullptr : std::any_cast<std::vector<Entry<Base>>>(&it->second);
    }

    std::map<std::type_index, std::any> entries;
    std::vector<ReadMembers<Models::Game>> gameReaders;
    std::vector<WriteMembers<Models::Game>> gameWriters;
};

// The game's whole save schema, built from every subsystem's description.
SaveSchema BuildSaveSchema();

// --- templates -------------------------------------------------------------------

template <typename Base>
Json SaveSchema::WriteTyped(const Base& object) const {
    if (const auto* list = Entries<Base>()) {
        for (const auto& entry : *list) {
            if (entry.type != std::type_index(typeid(object))) continue;
            Json json = Json::object();
            json[TypeMember] = entry.tag;
            MemberWriter members(*this, json);
            entry.write(object, members);
            return json;
        }
    }
    throw SaveFormatError("no saved class is described for " + std::string(typeid(object).name()));
}

template <typename Base>
std::unique_ptr<Base> SaveSchema::ReadTyped(const Json& value, ReadContext& context, const std::string& path) const {
    if (!value.is_object()) ThrowWrongKind(value, "an object", path);
    auto type = value.find(TypeMember);
    if (type == value.end() || !type->is_string())
        throw SaveFormatError(path + ": no \"$type\" text says which class to make");
    const std::string& tag = type->template get_ref<const std::string&>();
    if (const auto* list = Entries<Base>()) {
        for (const auto& entry : *list)
            if (entry.tag == tag) return entry.read(value, context, path);
    }
    throw SaveFormatError(path + ": \"$type\" \"" + tag + "\" names no class of this game");
}

template <typename Base>
std::unique_ptr<Base> ReadContext::ReadTyped(const Json& value, const std::string& path) {
    return schema.ReadTyped<Base>(value, *this, path);
}

template <typename Base>
std::vector<std::unique_ptr<Base>> ReadContext::ReadTypedArray(const Json& value, const std::string& path) {
    if (!value.is_array()) ThrowWrongKind(value, "an array", path);
    std::vector<std::unique_ptr<Base>> items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
        items.push_back(ReadTyped<Base>(value[i], path + "[" + std::to_string(i) + "]"));
    return items;
}

template <typename Base, typename Range>
MemberWriter& MemberWriter::PutTypedArray(const char* name, const Range& items) {
    return PutNested(name, [this, &items] {
        Json array = Json::array();
        for (const auto& item : items) array.push_back(schema.WriteTyped<Base>(*item));
        return array;
    });
}

}  // namespace Tallgrass::Services::Serializer
