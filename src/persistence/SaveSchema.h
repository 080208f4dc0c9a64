#pragma once

// The save document's classes: how each saved class is made again, the one table of
// members it both reads and writes, and the "$type" of polymorphic elements. Every
// subsystem describes its own classes from its own file; the serializer only walks
// the description.
//
// Describing a saved class from another file (the boosters do this in
// persistence/BoosterMembers.cpp):
//
//     void AddBoosterSaveTypes(SaveSchema& schema) {
//         schema.AddType<MainBooster, FoodBoost>(
//             "Tallgrass.Models.Boosters.FoodBoost",
//             // The restoring construction: field defaults only, and FoodBoost's own
//             // OnDeserialized() once the whole document is read.
//             FinishedOnDeserialized<FoodBoost>(),
//             // Its members, written after "$type" in this order.
//             SaveMembers<FoodBoost>()
//                 .Enum("state", &FoodBoost::state, BoosterState::Ready, BoosterState::Using)
//                 .Field("level", &FoodBoost::level));
//     }
//
// then add the line `AddBoosterSaveTypes(schema);` to BuildSaveSchema() in
// SaveSchema.cpp (a registration that lives in a file of its own would be dropped by
// the linker of a static library). A class saved where it is itself the declared
// class goes in with AddClass and carries no "$type"; the Game root's table is given
// with SetGame. Any read function may throw SaveFormatError to refuse a document (two
// running side boosters of one type, say): the game then starts fresh and the
// document is kept aside. What the game can play on is judged beside each member too,
// but once the whole document is read (a limit on a Field, a check on a list, a Whole
// check of an object): a level from 1 to the table's top, say, written as
//
//                 .Field("level", &FoodBoost::level, Between<FoodBoost>(std::uint16_t{1}, top))

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/Event.h"
#include "persistence/SaveMembers.h"
#include "persistence/SaveValues.h"

namespace Tallgrass::Models {
class Game;
}

namespace Tallgrass::Services::Serializer {

// The "$type" text of a class: its full name, a comma, a blank and the module tag.
std::string TypeTag(const std::string& fullName);
constexpr const char* ModuleTag = "Tallgrass";
constexpr const char* TypeMember = "$type";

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

    // A concrete class saved where the declared element class is `Base`: with "$type".
    template <typename Base, typename Concrete>
    void AddType(const std::string& fullName, Construct<Concrete> construct, SaveMembers<Concrete> members) {
        Entries<Base>().push_back(MakeEntry<Base>(TypeTag(fullName), std::move(construct), std::move(members)));
    }
    // A class saved where it is itself the declared class: no "$type".
    template <typename C>
    void AddClass(Construct<C> construct, SaveMembers<C> members) {
        Entries<C>().push_back(MakeEntry<C>("", std::move(construct), std::move(members)));
    }
    // The Game root: what its restoring construction leaves to the save, then its members.
    void SetGame(std::function<void(Models::Game&)> restore, SaveMembers<Models::Game> members) {
        restoreGame = std::move(restore);
        gameMembers = std::move(members);
    }

    // {"$type": ..., members...}; throws SaveFormatError for a class not described.
    template <typename Base>
    Json WriteTyped(const Base& object) const {
        return EntryOf(object).write(object, *this);
    }
    template <typename Base>
    std::unique_ptr<Base> ReadTyped(const Json& value, ReadContext& context, const std::string& path) const;
    // {members...} of a class added with AddClass.
    template <typename C>
    Json WriteObject(const C& object) const {
        return EntryOfClass<C>().write(object, *this);
    }
    template <typename C>
    std::unique_ptr<C> ReadObject(const Json& value, ReadContext& context, const std::string& path) const {
        return EntryOfClass<C>().read(value, context, path);
    }

    // The checks of a read object's members (see SaveMembers::CheckFrom).
    template <typename Base>
    void CheckTyped(Base& object, const std::string& path) const {
        EntryOf(object).check(object, *this, path);
    }
    template <typename C>
    void CheckObject(C& object, const std::string& path) const {
        EntryOfClass<C>().check(object, *this, path);
    }

    // The root document of a game, and the reverse on a game made by its restoring
    // construction.
    Json WriteGame(const Models::Game& game) const;
    void ReadGame(Models::Game& game, const Json& document, ReadContext& context) const;
    // Whether the game read can be played on: throws SaveFormatError naming the member
    // that cannot, after mending the values that follow from the others.
    void CheckGame(Models::Game& game) const;

private:
    template <typename Base>
    struct Entry {
        std::string tag;
        std::type_index type = std::type_index(typeid(void));
        std::function<std::unique_ptr<Base>(const Json&, ReadContext&, const std::string&)> read;
        std::function<Json(const Base&, const SaveSchema&)> write;
        std::function<void(Base&, const SaveSchema&, const std::string&)> check;
    };

    template <typename Base, typename Concrete>
    static Entry<Base> MakeEntry(std::string tag, Construct<Concrete> construct, SaveMembers<Concrete> members) {
        Entry<Base> entry;
        entry.tag = std::move(tag);
        entry.type = std::type_index(typeid(Concrete));
        entry.read = [construct, members](const Json& object, ReadContext& context, const std::string& path) {
            std::unique_ptr<Concrete> made = construct(context);
            members.ReadFrom(*made, object, context, path);
            return std::unique_ptr<Base>(std::move(made));
        };
        entry.write = [tagged = entry.tag, members](const Base& object, const SaveSchema& schema) {
            Json json = Json::object();
            if (!tagged.empty()) json[TypeMember] = tagged;
            members.WriteTo(static_cast<const Concrete&>(object), schema, json);
            return json;
        };
        entry.check = [members](Base& object, const SaveSchema& schema, const std::string& path) {
            members.CheckFrom(static_cast<Concrete&>(object), schema, path);
        };
        return entry;
    }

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
    // The entry of the object's own class, of the class a "$type" names, of a class
    // added with AddClass.
    template <typename Base>
    const Entry<Base>& EntryOf(const Base& object) const {
        if (const auto* list = Entries<Base>())
            for (const auto& entry : *list)
                if (entry.type == std::type_index(typeid(object))) return entry;
        throw SaveFormatError("no saved class is described for " + std::string(typeid(object).name()));
    }
    template <typename Base>
    const Entry<Base>& EntryTagged(const std::string& tag, const std::string& path) const {
        if (const auto* list = Entries<Base>())
            for (const auto& entry : *list)
                if (entry.tag == tag) return entry;
        throw SaveFormatError(path + ": \"$type\" \"" + tag + "\" names no class of this game");
    }
    template <typename C>
    const Entry<C>& EntryOfClass() const {
        const auto* list = Entries<C>();
        if (!list || list->empty())
            throw SaveFormatError("no saved class is described for " + std::string(typeid(C).name()));
        return list->front();
    }

    std::map<std::type_index, std::any> entries;
    std::function<void(Models::Game&)> restoreGame;
    SaveMembers<Models::Game> gameMembers;
};

// The restoring construction of a class that finishes its own set-up once the whole
// document is read: T(args...), and T::OnDeserialized() on Deserialized.
template <typename T, typename... Args>
SaveSchema::Construct<T> FinishedOnDeserialized(Args... args) {
    return [args...](ReadContext& context) {
        auto made = std::make_unique<T>(args...);
        context.OnDeserialized([object = made.get()] { object->OnDeserialized(); });
        return made;
    };
}

// The game's whole save schema, built from every subsystem's description.
SaveSchema BuildSaveSchema();

// --- templates -------------------------------------------------------------------

template <typename Base>
std::unique_ptr<Base> SaveSchema::ReadTyped(const Json& value, ReadContext& context, const std::string& path) const {
    if (!value.is_object()) ThrowWrongKind(value, "an object", path);
    auto type = value.find(TypeMember);
    if (type == value.end() || !type->is_string())
        throw SaveFormatError(path + ": no \"$type\" text says which class to make");
    const std::string& tag = type->template get_ref<const std::string&>();
    return EntryTagged<Base>(tag, path).read(value, context, path);
}

namespace Detail {

// `items` made from the elements of the JSON array `value`, each by `read`.
template <typename Item, typename ReadItem>
std::vector<Item> ReadArray(const Json& value, const std::string& path, const ReadItem& read) {
    if (!value.is_array()) ThrowWrongKind(value, "an array", path);
    std::vector<Item> items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) items.push_back(read(value[i], path + "[" + std::to_string(i) + "]"));
    return items;
}

// Replaces the restored list with the one read (unique or shared pointers).
template <typename List, typename Items>
void Replace(List& list, Items& items) {
    list.clear();
    for (auto& item : items) list.push_back(std::move(item));
}

}  // namespace Detail

namespace Detail {

// Runs `check(value, path)` unless no check was given.
template <typename Check, typename Value>
void CheckIfGiven(const Check& check, const Value& value, const std::string& path) {
    if constexpr (!std::is_same_v<Check, std::nullptr_t>) check(value, path);
}

// The check of every element of a list, each under its index.
template <typename List, typename CheckItem>
void CheckEach(const List& list, const std::string& path, const CheckItem& checkItem) {
    for (std::size_t i = 0; i < list.size(); ++i) checkItem(*list[i], path + "[" + std::to_string(i) + "]");
}

}  // namespace Detail

template <typename C>
template <typename Pointer, typename Owner, typename Check>
    requires std::derived_from<C, Owner>
SaveMembers<C>& SaveMembers<C>::Object(const char* key, Pointer Owner::*field, Check check) {
    using Class = typename Pointer::element_type;
    return Custom(
        key, [field](C& object, const Json& value, ReadContext& context, const std::string& path) {
            object.*field = context.Schema().ReadObject<Class>(value, context, path);
        },
        [field](const C& object, const SaveSchema& schema) -> Json {
            if (!(object.*field)) return nullptr;
            return schema.WriteObject<Class>(*(object.*field));
        },
        [field, check](C& object, const SaveSchema& schema, const std::string& path) {
            Detail::CheckIfGiven(check, object.*field, path);
            if (object.*field) schema.CheckObject<Class>(*(object.*field), path);
        });
}

template <typename C>
template <typename List, typename Owner, typename Check>
    requires std::derived_from<C, Owner>
SaveMembers<C>& SaveMembers<C>::ObjectList(const char* key, List Owner::*field, Check check) {
    using Class = typename List::value_type::element_type;
    return Custom(
        key, [field](C& object, const Json& value, ReadContext& context, const std::string& path) {
            auto items = Detail::ReadArray<std::unique_ptr<Class>>(value, path, [&](const Json& item, const std::string& at) {
                return context.Schema().ReadObject<Class>(item, context, at);
            });
            Detail::Replace(object.*field, items);
        },
        [field](const C& object, const SaveSchema& schema) {
            Json array = Json::array();
            for (const auto& item : object.*field) array.push_back(schema.WriteObject<Class>(*item));
            return array;
        },
        [field, check](C& object, const SaveSchema& schema, const std::string& path) {
            Detail::CheckIfGiven(check, object.*field, path);
            Detail::CheckEach(object.*field, path,
                              [&](Class& item, const std::string& at) { schema.CheckObject<Class>(item, at); });
        });
}

template <typename C>
template <typename List, typename Owner, typename Check>
    requires std::derived_from<C, Owner>
SaveMembers<C>& SaveMembers<C>::TypedList(const char* key, List Owner::*field, Check check) {
    using Base = typename List::value_type::element_type;
    return Custom(
        key, [field, check](C& object, const Json& value, ReadContext& context, const std::string& path) {
            auto items = Detail::ReadArray<std::unique_ptr<Base>>(value, path, [&](const Json& item, const std::string& at) {
                return context.Schema().ReadTyped<Base>(item, context, at);
            });
            Detail::CheckIfGiven(check, items, path);
            Detail::Replace(object.*field, items);
        },
        [field](const C& object, const SaveSchema& schema) {
            Json array = Json::array();
            for (const auto& item : object.*field) array.push_back(schema.WriteTyped<Base>(*item));
            return array;
        },
        [field, check](C& object, const SaveSchema& schema, const std::string& path) {
            Detail::CheckIfGiven(check, object.*field, path);
            Detail::CheckEach(object.*field, path,
                              [&](Base& item, const std::string& at) { schema.CheckTyped<Base>(item, at); });
        });
}

}  // namespace Tallgrass::Services::Serializer
