#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Event.h"

namespace Tallgrass::Models {
class Game;
}

namespace Tallgrass::Services::Serializer {

// The save file: the whole game as one JSON document in GameData/gameData.json of the
// data directory, guarded by its SHA-1 digest. The digest that counts is the one
// beside the save (GameData/gameData.json.sha1); the preference store keeps a copy,
// so losing either file, or every preference, costs nothing.
//
// A save never leaves the player without a game. The document is written to a
// temporary file beside the save and flushed to disk, then its digest is written over
// the one beside the save and flushed, then the temporary file is renamed over the
// save; the preference store's copy follows without a flush of its own. A start that
// finds the save failing the digest while the temporary file matches it finishes the
// interrupted save. A document that is refused (no digest matches, or it cannot be
// read, or its values cannot be played) is moved aside under a name with the time,
// never overwritten; the newest few are kept.
class Serializer {
public:
    static constexpr const char* DirectoryName = "GameData";
    static constexpr const char* FileName = "gameData.json";
    static constexpr const char* DigestFileName = "gameData.json.sha1";
    static constexpr const char* DigestKey = "com.tallgrassgames.serializer.gameData.json";
    static constexpr std::size_t KeptRejectedFiles = 5;

    // At the start of every save; the game stamps its save time here.
    static inline StaticEvent<> Serializing;
    // Once a document has been read into objects; restored objects finish here.
    static inline StaticEvent<> Deserialized;

    static std::filesystem::path DirectoryPath();
    static std::filesystem::path FilePath();
    static std::filesystem::path DigestFilePath();

    // Saves the game. False (and logged as an error) when the file cannot be written;
    // the previous save then stays as it was.
    static bool Serialize(Models::Game& game);

    // The saved game, or nothing when there is none or it is refused (logged).
    template <typename T>
    static std::unique_ptr<T> Deserialize();

    // A verified document's text as a game, its values checked and its objects
    // restored; throws std::exception for a document that cannot be played.
    static std::unique_ptr<Models::Game> FromText(const std::string& text);

    // The document text of a game as a save writes it (one line, no final line break).
    static std::string ToText(const Models::Game& game);
};

template <>
std::unique_ptr<Models::Game> Serializer::Deserialize<Models::Game>();

}  // namespace Tallgrass::Services::Serializer
