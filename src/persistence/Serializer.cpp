#include "persistence/Serializer.h"

#include <exception>
#include <system_error>

#include "game/Game.h"
#include "core/JsonData.h"
#include "core/Log.h"
#include "persistence/DataDirectory.h"
#include "persistence/DurableFile.h"
#include "persistence/HashHelper.h"
#include "persistence/PreferenceStore.h"
#include "persistence/SaveFaultHook.h"
#include "persistence/SaveSchema.h"

namespace Tallgrass::Services::Serializer {
namespace {

using Helpers::HashHelper;
namespace fs = std::filesystem;

constexpr const char* RejectedLabel = "rejected";

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// The refused document goes aside, so the next save cannot overwrite it.
void KeepAside(const fs::path& file) {
    std::string error;
    if (auto kept = Persistence::MoveAside(file, RejectedLabel, Serializer::KeptRejectedFiles, error))
        Log::Info("Serializer: the refused save is kept as " + kept->string());
    else
        Log::Error("Serializer: the refused save could not be moved aside: " + error);
}

// The text to load, or nothing: finishes a save that was interrupted after its digest
// was stored, and moves a document that fails the digest aside.
std::optional<std::string> ReadVerifiedText() {
    const fs::path file = Serializer::FilePath();
    const fs::path temporary = Persistence::TemporaryPathFor(file);
    const std::string digest = Persistence::Preferences().GetString(Serializer::DigestKey, "");
    std::error_code ec;
    const bool fileExists = fs::is_regular_file(file, ec);

    if (fileExists) {
        std::string error;
        auto text = Persistence::ReadWholeFile(file, error);
        if (!text) Log::Error("Serializer: " + file.string() + " " + error);
        if (text && HashHelper::ComputeSHA1Hash(*text) == digest) {
            // A temporary file next to a good save is a save that never got its digest.
            RemoveQuietly(temporary);
            return text;
        }
    }
    if (fs::is_regular_file(temporary, ec)) {
        auto text = Persistence::ReadWholeFile(temporary);
        if (text && HashHelper::ComputeSHA1Hash(*text) == digest) {
            std::string error;
            if (Persistence::RenameDurably(temporary, file, error))
                Log::Info("Serializer: finished the save that was interrupted");
            else
                Log::Error("Serializer: cannot finish the interrupted save: " + error);
            return text;
        }
        RemoveQuietly(temporary);
    }
    if (!fileExists) {
        Log::Info("Serializer: Serializer directory or the " + file.string() + " does not exist");
        return std::nullopt;
    }
    Log::Warning("Serializer: Hashes do not match");
    KeepAside(file);
    return std::nullopt;
}

}  // namespace

fs::path Serializer::DirectoryPath() { return Persistence::DataDirectoryPath() / DirectoryName; }
fs::path Serializer::FilePath() { return DirectoryPath() / FileName; }

std::string Serializer::ToText(const Models::Game& game) {
    // One line, no final line break; a text that is not UTF-8 is mended, not refused.
    return BuildSaveSchema().WriteGame(game).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Serializer::Serialize(Models::Game& game) {
    Serializing.Raise();
    const fs::path file = FilePath();
    const fs::path temporary = Persistence::TemporaryPathFor(file);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error("Serializer: cannot save the game: cannot create " + file.parent_path().string() + ": " +
                   ec.message());
        return false;
    }
    const std::string text = ToText(game);

    std::string error;
    if (Persistence::FaultRequestedAt(Persistence::SaveStep::TemporaryPartlyWritten)) {
        Persistence::WriteFileDurably(temporary, std::string_view(text).substr(0, text.size() / 2), error);
        Persistence::EndProcessForFault();
    }
    if (!Persistence::WriteFileDurably(temporary, text, error)) {
        RemoveQuietly(temporary);
        Log::Error("Serializer: cannot save the game: " + error);
        return false;
    }
    if (Persistence::FaultRequestedAt(Persistence::SaveStep::TemporaryWritten)) Persistence::EndProcessForFault();

    // The digest goes to disk before the document takes the save's place: whichever
    // file it matches at the next start is the one to load.
    auto& preferences = Persistence::Preferences();
    const bool hadDigest = preferences.HasKey(DigestKey);
    const std::string previousDigest = preferences.GetString(DigestKey, "");
    preferences.SetString(DigestKey, Helpers::HashHelper::ComputeSHA1Hash(text));
    if (!preferences.Save()) {
        if (hadDigest) preferences.SetString(DigestKey, previousDigest);
        else preferences.DeleteKey(DigestKey);
        RemoveQuietly(temporary);
        Log::Error("Serializer: cannot save the game: its digest cannot be stored");
        return false;
    }
    if (Persistence::FaultRequestedAt(Persistence::SaveStep::DigestStored)) Persistence::EndProcessForFault();

    if (!Persistence::RenameDurably(temporary, file, error)) {
        // The stored digest matches the temporary file, which the next start takes.
        Log::Error("Serializer: cannot save the game: " + error);
        return false;
    }
    if (Persistence::FaultRequestedAt(Persistence::SaveStep::Renamed)) Persistence::EndProcessForFault();
    return true;
}

template <>
std::unique_ptr<Models::Game> Serializer::Deserialize<Models::Game>() {
    const auto text = ReadVerifiedText();
    if (!text) return nullptr;
    std::unique_ptr<Models::Game> game;
    try {
        const Json document = ParseOrderedJson(*text);
        const SaveSchema schema = BuildSaveSchema();
        game = Models::Game::CreateForRestore();
        ReadContext context(schema);
        schema.ReadGame(*game, document, context);
        game->AfterLoad();
        Deserialized.Raise();
        return game;
    } catch (const std::exception& error) {
        game.reset();
        Log::Error(std::string("Serializer: the saved game cannot be read, a new game starts: ") + error.what());
        KeepAside(FilePath());
        return nullptr;
    }
}

}  // namespace Tallgrass::Services::Serializer
