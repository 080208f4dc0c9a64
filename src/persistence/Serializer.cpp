#include "persistence/Serializer.h"

#include <cctype>
#include <exception>
#include <system_error>
#include <vector>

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

// The description never changes during a run; every save walks the same one.
const SaveSchema& Schema() {
    static const SaveSchema schema = BuildSaveSchema();
    return schema;
}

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

// The digest beside the save, then the preference store's copy: the digests a document
// may match, in the order they count. A digest file may end in a line break.
std::vector<std::string> StoredDigests() {
    std::vector<std::string> digests;
    if (auto text = Persistence::ReadWholeFile(Serializer::DigestFilePath())) {
        while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back()))) text->pop_back();
        if (!text->empty()) digests.push_back(*text);
    }
    const std::string copy = Persistence::Preferences().GetString(Serializer::DigestKey, "");
    if (!copy.empty() && (digests.empty() || digests.front() != copy)) digests.push_back(copy);
    return digests;
}

// The text to load, or nothing: finishes a save that was interrupted after its digest
// was stored, and moves a document that fails the digest aside.
std::optional<std::string> ReadVerifiedText() {
    const fs::path file = Serializer::FilePath();
    const fs::path temporary = Persistence::TemporaryPathFor(file);
    std::error_code ec;
    const bool fileExists = fs::is_regular_file(file, ec);
    std::string readError;
    const auto saved = fileExists ? Persistence::ReadWholeFile(file, readError) : std::nullopt;
    if (fileExists && !saved) Log::Error("Serializer: " + file.string() + " " + readError);
    const auto interrupted =
        fs::is_regular_file(temporary, ec) ? Persistence::ReadWholeFile(temporary) : std::nullopt;
    const std::string savedDigest = saved ? HashHelper::ComputeSHA1Hash(*saved) : "";
    const std::string interruptedDigest = interrupted ? HashHelper::ComputeSHA1Hash(*interrupted) : "";

    for (const std::string& digest : StoredDigests()) {
        if (saved && savedDigest == digest) {
            // A temporary file next to a good save is a save that never got its digest.
            RemoveQuietly(temporary);
            return saved;
        }
        if (interrupted && interruptedDigest == digest) {
            std::string error;
            if (Persistence::RenameDurably(temporary, file, error))
                Log::Info("Serializer: finished the save that was interrupted");
            else
                Log::Error("Serializer: cannot finish the interrupted save: " + error);
            return interrupted;
        }
    }
    RemoveQuietly(temporary);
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
fs::path Serializer::DigestFilePath() { return DirectoryPath() / DigestFileName; }

std::string Serializer::ToText(const Models::Game& game) {
    // One line, no final line break; a text that is not UTF-8 is mended, not refused.
    return Schema().WriteGame(game).dump(-1, ' ', false, Json::error_handler_t::replace);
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
    const std::string digest = Helpers::HashHelper::ComputeSHA1Hash(text);
    if (!Persistence::OverwriteFileDurably(DigestFilePath(), digest, error)) {
        RemoveQuietly(temporary);
        Log::Error("Serializer: cannot save the game: its digest cannot be stored: " + error);
        return false;
    }
    if (Persistence::FaultRequestedAt(Persistence::SaveStep::DigestStored)) Persistence::EndProcessForFault();

    if (!Persistence::RenameDurably(temporary, file, error)) {
        // The stored digest matches the temporary file, which the next start takes.
        Log::Error("Serializer: cannot save the game: " + error);
        return false;
    }
    if (Persistence::FaultRequestedAt(Persistence::SaveStep::Renamed)) Persistence::EndProcessForFault();

    // The copy is for a digest file lost later; the save is safe without it, so it
    // skips the flushes.
    auto& preferences = Persistence::Preferences();
    preferences.SetString(DigestKey, digest);
    if (!preferences.Save(Persistence::Flush::ToCache))
        Log::Warning("Serializer: the copy of the save's digest in the preferences is not updated");
    return true;
}

std::unique_ptr<Models::Game> Serializer::FromText(const std::string& text) {
    const Json document = ParseOrderedJson(text);
    const SaveSchema schema = BuildSaveSchema();
    auto game = Models::Game::CreateForRestore();
    ReadContext context(schema);
    schema.ReadGame(*game, document, context);
    // Before anything runs on the values: the digest guards against accidents, not
    // against a player who edits the file and signs it again.
    schema.CheckGame(*game);
    game->AfterLoad();
    Deserialized.Raise();
    return game;
}

template <>
std::unique_ptr<Models::Game> Serializer::Deserialize<Models::Game>() {
    const auto text = ReadVerifiedText();
    if (!text) return nullptr;
    try {
        return FromText(*text);
    } catch (const std::exception& error) {
        Log::Error(std::string("Serializer: the saved game cannot be read, a new game starts: ") + error.what());
        KeepAside(FilePath());
        return nullptr;
    }
}

}  // namespace Tallgrass::Services::Serializer
