#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/ResourceLoader.h"
#include "core/Servarium.h"

namespace Tallgrass::Testing {

// A resource folder of a few files in a temporary directory, removed again at the end.
// Register() makes it the folder the model loads from.
class TestResources {
public:
    explicit TestResources(const std::map<std::string, std::string>& files) {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("tallgrass-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root);
        for (const auto& [name, text] : files) Write(name, text);
        // Every fresh game builds its shop: an empty catalog unless the test brings one.
        if (!files.contains("NonStoreProductCatalog.json")) Write("NonStoreProductCatalog.json", "[]");
        // Start-up reads every language file: the shipped ones unless the test brings its own.
        const auto shipped = std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources";
        bool ownLanguages = false;
        for (const auto& [name, text] : files) ownLanguages |= name.rfind("L10n/", 0) == 0;
        if (!ownLanguages) std::filesystem::copy(shipped / "L10n", root / "L10n");
        // Every game scene builds its audio and start-up checks the links: the shipped
        // sound table and links unless the test brings its own.
        for (const char* table : {"Audio/AudioEntityCollection.csv", "Audio/AudioMixerGroups.csv", "Links.json"}) {
            if (files.contains(table)) continue;
            std::filesystem::create_directories((root / table).parent_path());
            std::filesystem::copy_file(shipped / table, root / table);
        }
    }
    ~TestResources() {
        if (loader && Servarium::HasRegistered<ResourceLoader>(loader.get())) Servarium::Unregister<ResourceLoader>(loader.get());
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    TestResources(const TestResources&) = delete;
    TestResources& operator=(const TestResources&) = delete;

    void Write(const std::string& relative, const std::string& text) {
        const auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    void Register() {
        loader = std::make_unique<ResourceLoader>(root);
        Servarium::Register<ResourceLoader>(loader.get());
    }

    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
    std::unique_ptr<ResourceLoader> loader;
};

}  // namespace Tallgrass::Testing
