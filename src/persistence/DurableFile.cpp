#include "persistence/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "core/Clock.h"
#include "core/FileRead.h"

namespace Tallgrass::Persistence {
namespace {

std::string Reason(const std::string& what, const std::filesystem::path& path, int code) {
    return what + " " + path.string() + ": " + std::strerror(code);
}

// Flushes a folder's entry list, so a file created or renamed in it is on disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes all of `text` at the file's current place; false with the reason on a refusal.
bool WriteAll(int fd, std::string_view text, const std::filesystem::path& path, std::string& error) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = Reason("cannot write", path, errno);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Ends a write: flushes the bytes when asked (the name is the rename's business, only
// the bytes and the size need flushing) and closes. False, with the reason, when the
// write had failed already or either step fails.
bool FlushAndClose(int fd, bool written, Flush flush, const std::filesystem::path& path, std::string& error) {
    if (written && flush == Flush::ToDisk && ::fdatasync(fd) != 0) {
        error = Reason("cannot flush", path, errno);
        written = false;
    }
    if (::close(fd) != 0 && written) {
        error = Reason("cannot close", path, errno);
        written = false;
    }
    return written;
}

bool WriteFile(const std::filesystem::path& path, std::string_view text, Flush flush, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason("cannot create", path, errno);
        return false;
    }
    return FlushAndClose(fd, WriteAll(fd, text, path, error), flush, path, error);
}

// "2026-12-23T10-00-00": the local time, usable in a file name everywhere.
std::string TimeForFileName() {
    std::string text = Now().ToIsoString();
    std::replace(text.begin(), text.end(), ':', '-');
    return text;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& path, const std::string& label) {
    const std::string base = path.stem().string() + "." + label + "-" + TimeForFileName();
    const std::string ext = path.extension().string();
    std::filesystem::path candidate = path.parent_path() / (base + ext);
    // A second rejection within the same second gets a number; "_02" sorts after the
    // plain name, so name order stays the order of the rejections.
    for (int n = 2; std::filesystem::exists(candidate); ++n) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%02d", n);
        candidate = path.parent_path() / (base + suffix + ext);
    }
    return candidate;
}

// Keeps the newest `keep` files of the label by modification time, never the one just
// put aside: the clock in their names is the device's, which the player may set back.
void KeepNewest(const std::filesystem::path& path, const std::string& label, std::size_t keep,
                const std::filesystem::path& justKept) {
    const std::string prefix = path.stem().string() + "." + label + "-";
    const std::string ext = path.extension().string();
    struct Kept {
        std::filesystem::file_time_type modified;
        std::filesystem::path path;
    };
    std::vector<Kept> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || name.size() < ext.size() ||
            name.compare(name.size() - ext.size(), ext.size(), ext) != 0 || entry.path() == justKept)
            continue;
        found.push_back({entry.last_write_time(ec), entry.path()});
    }
    if (found.size() + 1 <= keep) return;
    // Within one tick of the file system's clock, the names' order decides.
    std::sort(found.begin(), found.end(), [](const Kept& a, const Kept& b) {
        return a.modified != b.modified ? a.modified < b.modified : a.path < b.path;
    });
    for (std::size_t i = 0; i + keep < found.size() + 1; ++i) std::filesystem::remove(found[i].path, ec);
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    return path.parent_path() / (path.filename().string() + ".tmp");
}

bool WriteFileDurably(const std::filesystem::path& path, std::string_view text, std::string& error) {
    return WriteFile(path, text, Flush::ToDisk, error);
}

bool OverwriteFileDurably(const std::filesystem::path& path, std::string_view text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason("cannot create", path, errno);
        return false;
    }
    bool written = ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
    if (!written) error = Reason("cannot write", path, errno);
    if (written && ::ftruncate(fd, static_cast<off_t>(text.size())) != 0) {
        error = Reason("cannot cut", path, errno);
        written = false;
    }
    return FlushAndClose(fd, written, Flush::ToDisk, path, error);
}

bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = Reason("cannot rename " + from.string() + " to", to, errno);
        return false;
    }
    SyncFolder(to.parent_path());
    return true;
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text, std::string& error, Flush flush) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    if (!WriteFile(temporary, text, flush, error)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    if (flush == Flush::ToDisk) return RenameDurably(temporary, path, error);
    if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    error = Reason("cannot rename " + temporary.string() + " to", path, errno);
    return false;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::string ignored;
    return ReadWholeFile(path, ignored);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error) {
    return ReadFileBytes(path, error);
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, const std::string& label,
                                               std::size_t keep, std::string& error) {
    const std::filesystem::path target = FreeAsideName(path, label);
    if (!RenameDurably(path, target, error)) return std::nullopt;
    // A rename keeps the time the file was written; it counts from now, when it was kept.
    ::utimensat(AT_FDCWD, target.c_str(), nullptr, 0);
    KeepNewest(path, label, keep, target);
    return target;
}

std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& path, const std::string& label,
                                               std::size_t keep, std::string& error) {
    const std::filesystem::path target = FreeAsideName(path, label);
    std::error_code ec;
    if (!std::filesystem::copy_file(path, target, ec)) {
        error = "cannot copy " + path.string() + " to " + target.string() + ": " + ec.message();
        return std::nullopt;
    }
    KeepNewest(path, label, keep, target);
    return target;
}

}  // namespace Tallgrass::Persistence
