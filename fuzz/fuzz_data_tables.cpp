// The tables the data check accepts make a game whose figures stay numbers: every
// area opened, every animal planted and raised to its top level, with finite prices
// and incomes; and the sound table it accepts is whole. Input: GeneratorData,
// EnvironmentData, Audio/AudioEntityCollection and Audio/AudioMixerGroups, parted by
// lines of "%%".
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <limits>

#include "FuzzSupport.h"
#include "core/DataErrors.h"
#include "economy/DataTableCheck.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "services/audio/AudioEntityCollection.h"
#include "services/audio/synth/ClipLibrary.h"

namespace {

using namespace Tallgrass;

// As many hearts as a double holds: every price that is a number can be paid.
struct Hearts final : Models::IMainCurrencyIncreaser {
    double IncreaseMainCurrency() override { return std::numeric_limits<double>::max(); }
};

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void CheckSounds(const Services::Audio::AudioEntityCollection& sounds) {
    for (const auto& entity : sounds.audioEntities) {
        TALLGRASS_FUZZ_CHECK(Services::Audio::ClipLibrary::Has(entity.audioClip), "an accepted row plays a clip of the game");
        bool grouped = false;
        for (const auto& group : sounds.mixerGroups) grouped |= group.type == entity.audioMixerGroupType;
        TALLGRASS_FUZZ_CHECK(grouped, "an accepted row's group has a volume");
    }
    for (const auto& group : sounds.mixerGroups)
        TALLGRASS_FUZZ_CHECK(group.volume >= 0 && group.volume <= 1, "a volume lies from 0 to 1");
}

void PlayEverything(Models::Game& game) {
    Hearts hearts;
    game.IncreaseMainCurrency(hearts);
    for (auto& environment : game.Environments()) {
        if (!environment->IsUnlocked()) environment->Unlock();
        for (const auto& base : environment->Generators()) {
            auto* generator = dynamic_cast<Models::Generator*>(base.get());
            TALLGRASS_FUZZ_CHECK(generator, "the tables build animals");
            if (!generator->IsPlanted) game.PlantGenerator(*generator, false);
            while (generator->Level() < generator->MaxLevel()) {
                TALLGRASS_FUZZ_CHECK(std::isfinite(generator->GetMultipliedUpgradePrice(1)), "an upgrade has a price");
                if (!generator->CanUpgrade(1)) break;
                generator->Upgrade(1);
            }
            TALLGRASS_FUZZ_CHECK(std::isfinite(generator->IncomePerProductionGlobal()), "an animal's income is a number");
            TALLGRASS_FUZZ_CHECK(std::isfinite(generator->UpgradeCost()), "the last price is a number");
        }
    }
    for (int frame = 0; frame < 3; ++frame) {
        game.Update(1.0f);
        game.EndOfFrameUpdate();
    }
    TALLGRASS_FUZZ_CHECK(std::isfinite(game.MainCurrency()), "the hearts are a number");
    TALLGRASS_FUZZ_CHECK(std::isfinite(game.MainCurrencyPerSecond()), "the income per second is a number");
    TALLGRASS_FUZZ_CHECK(std::isfinite(game.LevelManager().LevelProgressPerUpdate), "the level progresses by a number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = Fuzz::Parts(Fuzz::Text(data, size), 4);
    Fuzz::Registry registry;
    const auto root = Fuzz::ScratchFolder() / "resources";
    Write(root / "GeneratorData.csv", parts[0]);
    Write(root / "EnvironmentData.csv", parts[1]);
    Write(root / "Audio" / "AudioEntityCollection.csv", parts[2]);
    Write(root / "Audio" / "AudioMixerGroups.csv", parts[3]);
    Write(root / "NonStoreProductCatalog.json", "[]");
    registry.WithResources(root);

    DataErrors errors;
    Models::CheckDataTables(errors);
    const auto sounds = Services::Audio::AudioEntityCollection::Read(errors);
    // Start-up stops on any fault: only data without one is played.
    if (!errors.Empty()) return 0;
    CheckSounds(sounds);
    auto game = Models::Game::CreateNew();
    game->OnGameLoaded();
    PlayEverything(*game);
    return 0;
}
