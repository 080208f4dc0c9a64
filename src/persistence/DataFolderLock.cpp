/*
 * Takes an exclusive flock without waiting and keeps the descriptor open for the object's life,
 * since closing it releases the lock.
 */
#include "persistence/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/Log.h"

namespace Tallgrass::Persistence {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    // A failure here is left to the open below, which reports it.
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / FileName;
    // Not inherited by a child the game starts: the lock is this run's alone.
    const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (opened < 0) {
        Log::Warning("Cannot lock the data folder: " + file.string() + ": " + std::strerror(errno));
        return;
    }
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        // Copied before close, which may overwrite errno.
        const int error = errno;
        ::close(opened);
        // Only this error means that the lock is held elsewhere; after others fd stays -1 and
        // IsHeld returns false.
        if (error == EWOULDBLOCK)
            throw DataFolderInUse("Tallgrass is already running with this data folder: " + folder.string());
        Log::Warning("Cannot lock the data folder: " + file.string() + ": " + std::strerror(error));
        return;
    }
    fd = opened;
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace Tallgrass::Persistence
