#include "persistence/DurableFile.h"

#include <fcntl.h>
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

void KeepNewest(const std::filesystem::path& path, const std::string& label, std::size_t keep) {
    const std::string prefix = path.stem().string() + "." + label + "-";
    const std::string ext = path.extension().string();
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name.size() >= ext.size() &&
            name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
            found.push_back(entry.path());
    }
    if (found.size() <= keep) return;
    std::sort(found.begin(), found.end());
    for (std::size_t i = 0; i + keep < found.size(); ++i) std::filesystem::remove(found[i], ec);
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    return path.parent_path() / (path.filename().string() + ".tmp");
}

bool WriteFileDurably(const std::filesystem::path& path, std::string_view text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason("cannot create", path, errno);
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = Reason("cannot write", path, errno);
            ::close(fd);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) {
        error = Reason("cannot flush", path, errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = Reason("cannot close", path, errno);
        return false;
    }
    return true;
}

bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = Reason("cannot rename " + from.string() + " to", to, errno);
        return false;
    }
    SyncFolder(to.parent_path());
    return true;
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text, std::string& error) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    if (!WriteFileDurably(temporary, text, error)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return RenameDurably(temporary, path, error);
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
    KeepNewest(path, label, keep);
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
    KeepNewest(path, label, keep);
    return target;
}

}  // namespace Tallgrass::Persistence
