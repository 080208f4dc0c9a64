#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "common/TallgrassTest.h"
#include "core/ResourceLoader.h"
#include "persistence/DataDirectory.h"
#include "persistence/DurableFile.h"
#include "persistence/PreferenceStore.h"

namespace Tallgrass::Testing {

// A test with its own empty data directory, a preference store in it and the shipped
// resources: what the save file and the localization need from the platform.
class DataDirectoryTest : public TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        dataDir = std::filesystem::temp_directory_path() /
                  ("tallgrass-data-" + std::to_string(std::random_device{}()) + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dataDir);
        dataDirectory = std::make_unique<Persistence::DataDirectory>(dataDir);
        Servarium::Register<Persistence::DataDirectory>(dataDirectory.get());
        resources = std::make_unique<ResourceLoader>(ResourcesRoot());
        Servarium::Register<ResourceLoader>(resources.get());
        OpenPreferences();
    }
    void TearDown() override {
        TallgrassTest::TearDown();
        preferences.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    virtual std::filesystem::path ResourcesRoot() const {
        return std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources";
    }

    // Drops the store and reads it again from its file, as a new launch does.
    void OpenPreferences() {
        if (preferences) Servarium::Unregister<Persistence::PreferenceStore>(preferences.get());
        preferences = std::make_unique<Persistence::PreferenceStore>(dataDir / Persistence::PreferenceStore::FileName);
        Servarium::Register<Persistence::PreferenceStore>(preferences.get());
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        return Persistence::ReadWholeFile(path).value_or("");
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<Persistence::DataDirectory> dataDirectory;
    std::unique_ptr<ResourceLoader> resources;
    std::unique_ptr<Persistence::PreferenceStore> preferences;
};

}  // namespace Tallgrass::Testing
