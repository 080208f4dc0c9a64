#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tallgrass::Persistence {

// File operations that survive a crash or a power cut at any moment: a file is either
// the old one or the new one, never a mix. Each returns false and fills `error` with
// a readable reason when the disk refuses.

// How far a replacement goes before it returns: to the disk, so a power cut keeps it,
// or to the system's cache, where a crash of the game cannot lose it but a power cut
// may (the file is then the old one, or, on some file systems, empty).
enum class Flush { ToDisk, ToCache };

// Writes `text` to `path` (created or truncated) and flushes it to the disk.
bool WriteFileDurably(const std::filesystem::path& path, std::string_view text, std::string& error);

// Writes a short `text` over the start of `path` (created if missing) in one write, cuts
// off anything after it and flushes it to the disk. A crash of the game leaves the old
// text or the new one whole; for the few bytes of one disk sector, so does a power cut.
bool OverwriteFileDurably(const std::filesystem::path& path, std::string_view text, std::string& error);

// Renames `from` over `to` and flushes the folder so the rename itself is on disk.
bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

// Writes a temporary file beside `path`, then renames it over `path`; with
// Flush::ToDisk both steps are flushed first.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text, std::string& error,
                           Flush flush = Flush::ToDisk);

// The whole file as bytes; nothing when it cannot be opened or read or holds more than
// MaxReadFileBytes (core/FileRead.h), with `error` saying which.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error);

// "name.ext.tmp" beside the file: where its next version is written first.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Moves `path` aside as "<stem>.<label>-<local time>.<ext>" (a numbered variant when
// that name is taken) and keeps only the `keep` files of that label kept last, by the
// file system's time, the new one always among them. Returns the new path, or nothing
// when the move failed (the reason is in `error`).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, const std::string& label,
                                               std::size_t keep, std::string& error);

// Copies `path` aside the same way, leaving the original in place.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& path, const std::string& label,
                                               std::size_t keep, std::string& error);

}  // namespace Tallgrass::Persistence
