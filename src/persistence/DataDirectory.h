#pragma once

#include <filesystem>

#include "core/IService.h"

namespace Tallgrass::Persistence {

// The app's persistent data directory (saves, preferences, the remembered language,
// logs). The platform registers one at start-up; model code asks for it here instead
// of knowing about command lines or home folders.
class DataDirectory final : public IService {
public:
    explicit DataDirectory(std::filesystem::path root) : path(std::move(root)) {}
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// The registered data directory's path.
const std::filesystem::path& DataDirectoryPath();

}  // namespace Tallgrass::Persistence
