/*
 * Puts together the description of the saved classes and takes a whole game through it, to a JSON
 * document and back. Reading only fills the game; CheckGame is a separate step to call afterwards,
 * since its checks may compare members from all over the document.
 */
#include "persistence/SaveSchema.h"

#include "core/Log.h"
#include "persistence/SaveSchemaModules.h"
#include "persistence/Serializer.h"

namespace Tallgrass::Services::Serializer {

std::string TypeTag(const std::string& fullName) { return fullName + ", " + ModuleTag; }

SaveSchema BuildSaveSchema() {
    SaveSchema schema;
    AddEconomySaveTypes(schema);
    AddGameSaveMembers(schema);
    AddBoosterSaveTypes(schema);
    return schema;
}

void LogMemberNotWritten(const std::string& key, const std::exception& error) {
    Log::Info(error.what());
    Log::Info("Source: Tallgrass.Services.Serializer, member \"" + key + "\"");
    Log::Info("StackTrace: not recorded");
    Log::Info("HelpLink: none");
}

ReadContext::~ReadContext() {
    // A callback may hold a bare pointer to an object of this reading, as in
    // FinishedOnDeserialized, so none may stay subscribed once the context is gone.
    for (Connection& connection : connections) connection.Disconnect();
}

void ReadContext::OnDeserialized(std::function<void()> finish) {
    connections.push_back(Serializer::Deserialized.Subscribe(std::move(finish)));
}

Json SaveSchema::WriteGame(const Models::Game& game) const {
    Json document = Json::object();
    gameMembers.WriteTo(game, *this, document);
    return document;
}

void SaveSchema::ReadGame(Models::Game& game, const Json& document, ReadContext& context) const {
    // Has to come before the members are read, or it could overwrite them. It is empty until
    // SetGame is called, and calling an empty function would throw.
    if (restoreGame) restoreGame(game);
    gameMembers.ReadFrom(game, document, context, "");
}

void SaveSchema::CheckGame(Models::Game& game) const { gameMembers.CheckFrom(game, *this, ""); }

void ThrowUnplayable(const std::string& path, const std::string& expected, const std::string& found) {
    throw SaveFormatError(path + ": expected " + expected + ", found " + found);
}

}  // namespace Tallgrass::Services::Serializer
