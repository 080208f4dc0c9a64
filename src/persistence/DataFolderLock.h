#pragma once

#include <filesystem>
#include <stdexcept>

namespace Tallgrass::Persistence {

// Another run of the game holds the data folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The data folder taken for one run of the game: two runs on one folder (a script
// while the window game runs) would each read and write the save and the preferences
// under the other. An advisory lock on "tallgrass.lock" in the folder, held until the
// object goes; the system lets it go with the process, also after a crash.
class DataFolderLock {
public:
    static constexpr const char* FileName = "tallgrass.lock";

    // Throws DataFolderInUse when another run holds the folder. A lock file that cannot
    // be made (a read-only folder) is logged and the run goes on without the lock: the
    // saves there would fail and say so anyway.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool IsHeld() const { return fd >= 0; }

private:
    int fd = -1;
};

}  // namespace Tallgrass::Persistence
