#include "persistence/SaveSchema.h"

#include <exception>

#include "core/Log.h"
#include "persistence/SaveSchemaModules.h"
#include "persistence/Serializer.h"

namespace Tallgrass::Services::Serializer {

std::string TypeTag(const std::string& fullName) { return fullName + ", " + ModuleTag; }

SaveSchema BuildSaveSchema() {
    SaveSchema schema;
    // The order here is the order of the root document's members.
    AddEconomySaveTypes(schema);
    AddGameSaveMembers(schema);
    AddBoosterSaveTypes(schema);
    return schema;
}

void MemberReader::ReadFrom(const Json& object) {
    if (!object.is_object()) ThrowWrongKind(object, "an object", path.empty() ? "the document" : path);
    for (const auto& [name, value] : object.items()) {
        if (value.is_null()) continue;
        for (auto& [known, handler] : handlers) {
            if (known != name) continue;
            handler(value, context, path.empty() ? name : path + "." + name);
            break;
        }
    }
}

MemberWriter& MemberWriter::PutNested(const char* name, const std::function<Json()>& make) {
    try {
        target[name] = make();
    } catch (const std::exception& error) {
        // A save with one member missing beats no save at all.
        Log::Info(error.what());
        Log::Info(std::string("Source: Tallgrass.Services.Serializer, member \"") + name + "\"");
        Log::Info("StackTrace: not recorded");
        Log::Info("HelpLink: none");
        target[name] = nullptr;
    }
    return *this;
}

ReadContext::~ReadContext() {
    for (Connection& connection : connections) connection.Disconnect();
}

void ReadContext::OnDeserialized(std::function<void()> finish) {
    connections.push_back(Serializer::Deserialized.Subscribe(std::move(finish)));
}

Json SaveSchema::WriteGame(const Models::Game& game) const {
    Json document = Json::object();
    MemberWriter members(*this, document);
    for (const auto& write : gameWriters) write(game, members);
    return document;
}

void SaveSchema::ReadGame(Models::Game& game, const Json& document, ReadContext& context) const {
    MemberReader members(context, "");
    for (const auto& read : gameReaders) read(game, members);
    members.ReadFrom(document);
}

}  // namespace Tallgrass::Services::Serializer
