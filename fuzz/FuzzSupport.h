#pragma once

// What the fuzz targets that play share: the registry as the tests set it up, a data
// folder of their own, and a check that aborts, so a broken promise is a crash the
// fuzzer keeps.
//
//   Tallgrass::Fuzz::Registry registry;    // per input: fresh statics and services
//   registry.WithShippedResources();      // the game's own tables and catalog
//   TALLGRASS_FUZZ_CHECK(std::isfinite(hearts), "hearts are a number");

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Clock.h"
#include "core/LogSinks.h"
#include "core/Random.h"
#include "core/ResourceLoader.h"
#include "core/Servarium.h"
#include "core/StaticState.h"
#include "persistence/DataDirectory.h"
#include "persistence/PreferenceStore.h"

#define TALLGRASS_FUZZ_CHECK(condition, promise)                                          \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__, \
                         promise);                                                        \
            std::abort();                                                                 \
        }                                                                                 \
    } while (false)

namespace Tallgrass::Fuzz {

// A folder of this process, emptied for every input: in memory where the system has
// a place for it, since saves flush every file they write to the disk.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const std::filesystem::path memory = "/dev/shm";
        const auto base = std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
        return base / ("tallgrass-fuzz-" + std::to_string(::getpid()));
    }();
    return folder;
}

inline std::filesystem::path ShippedResources() { return std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources"; }

// For one input: every static event and cache emptied and an empty scratch folder;
// at the end the statics are emptied again and the folder removed.
class FreshProcessState {
public:
    FreshProcessState() {
        Reset();
        std::error_code ignored;
        std::filesystem::create_directories(ScratchFolder(), ignored);
    }
    // The folder goes too: a fuzzer in fork mode runs many processes.
    ~FreshProcessState() { Reset(); }
    FreshProcessState(const FreshProcessState&) = delete;
    FreshProcessState& operator=(const FreshProcessState&) = delete;

private:
    static void Reset() {
        StaticState::ResetAllForTests();
        std::error_code ignored;
        std::filesystem::remove_all(ScratchFolder(), ignored);
    }
};

// For one input: every static event and cache emptied, and the services a test has,
// a fake clock, a seeded random source and a log that keeps nothing; optionally the
// resources, a data folder and its preference store. Gone again at the end.
class Registry {
public:
    Registry() {
        Servarium::Register<IClock>(&clock);
        Servarium::Register<IRandom>(&random);
        Servarium::Register<ILogSink>(&log);
    }
    ~Registry() { StaticState::ResetAllForTests(); }
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    void WithResources(const std::filesystem::path& root) {
        resources = std::make_unique<ResourceLoader>(root);
        Servarium::Register<ResourceLoader>(resources.get());
    }
    void WithShippedResources() { WithResources(ShippedResources()); }

    // The scratch folder as the data folder, with the preferences read from it.
    void WithDataFolder() {
        dataDirectory = std::make_unique<Persistence::DataDirectory>(ScratchFolder() / "data");
        Servarium::Register<Persistence::DataDirectory>(dataDirectory.get());
        OpenPreferences();
    }
    void OpenPreferences() {
        if (preferences) Servarium::Unregister<Persistence::PreferenceStore>(preferences.get());
        preferences = std::make_unique<Persistence::PreferenceStore>(dataDirectory->Path() /
                                                                     Persistence::PreferenceStore::FileName);
        Servarium::Register<Persistence::PreferenceStore>(preferences.get());
    }
    Persistence::PreferenceStore& Preferences() { return *preferences; }

private:
    FreshProcessState fresh;  // first in, last out
    // Keeps nothing: a fuzzer runs millions of inputs in one process.
    class QuietLog final : public ILogSink {
    public:
        void Write(LogLevel, std::string_view) override {}
    };

    FakeClock clock{LocalDateTime::FromCivil(2026, 12, 23, 10, 0, 0)};
    SeededRandom random{1};
    QuietLog log;
    std::unique_ptr<ResourceLoader> resources;
    std::unique_ptr<Persistence::DataDirectory> dataDirectory;
    std::unique_ptr<Persistence::PreferenceStore> preferences;
};

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The parts of an input between lines that hold only `separator`, at most `count`
// (a later separator line belongs to the last part); missing parts are empty.
inline std::vector<std::string> Parts(const std::string& text, std::size_t count, std::string_view separator = "%%") {
    std::vector<std::string> parts(count);
    std::size_t part = 0;
    bool firstLine = true;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        if (line == separator && part + 1 < count) {
            ++part;
            firstLine = true;
        } else {
            if (!firstLine) parts[part] += '\n';
            parts[part] += line;
            firstLine = false;
        }
        start = end + 1;
    }
    return parts;
}

}  // namespace Tallgrass::Fuzz
