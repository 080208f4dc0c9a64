#include "app/tools/Simulator.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>

#include "app/GameSession.h"
#include "boosters/MainBoosterManager.h"
#include "economy/Generator.h"
#include "economy/PlayerActions.h"
#include "game/Game.h"
#include "presentation/panels/bonus/BonusOffering.h"

namespace Tallgrass::App {
namespace {

using Models::Environment;
using Models::Game;
using Models::Generator;

constexpr int FramesPerSecond = 60;
constexpr float FrameTime = 1.0f / FramesPerSecond;
// The greedy player saves instead of upgrading when an animal or area it may buy
// would be affordable within this many seconds of income.
constexpr double SavingHorizon = 60;

bool ParsePositive(const std::string& text, double& value) {
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && std::isfinite(value) && value >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

template <typename F>
void ForEachGenerator(Game& game, F&& visit) {
    for (auto& environment : game.Environments())
        for (auto& generator : environment->Generators()) visit(*environment, static_cast<Generator&>(*generator));
}

// The bot: what a player who always buys the best thing on offer would do.
class Player {
public:
    Player(Game& g, const SimSettings& s, Presentation::Panels::BonusOffering& o) : game(g), settings(s), offers(o) {}

    void EverySecond() {
        if (settings.policy == SimPolicy::Idle) {
            PlantFirstAnimal();
            return;
        }
        if (game.LevelManager().IsLevelUpReady()) game.LevelManager().UpdateLevel();
        // Every bonus, plainly: the bot watches no videos.
        offers.Collect(false);
        UseReadyBoosters();
        BuyBestAction();
    }

    void EveryFrame() {
        if (settings.tapsPerSecond <= 0) return;
        pendingTaps += settings.tapsPerSecond / FramesPerSecond;
        for (; pendingTaps >= 1; pendingTaps -= 1)
            if (Generator* best = BestToTap()) best->Click();
    }

private:
    void PlantFirstAnimal() {
        if (plantedFirst) return;
        auto& first = static_cast<Generator&>(*game.Environments().front()->Generators().front());
        if (!Models::IsPlantable(game, first)) return;
        game.PlantGenerator(first, false);
        plantedFirst = true;
    }

    void BuyBestAction() {
        for (auto& environment : game.Environments()) {
            if (Models::IsUnlockable(game, *environment)) {
                environment->Unlock();
                return;
            }
        }
        Generator* cheapest = nullptr;
        ForEachGenerator(game, [&](Environment&, Generator& generator) {
            if (Models::IsPlantable(game, generator) && (!cheapest || generator.UpgradeCost() < cheapest->UpgradeCost()))
                cheapest = &generator;
        });
        if (cheapest) {
            game.PlantGenerator(*cheapest, false);
            return;
        }
        if (ShouldSave()) return;
        Generator* best = nullptr;
        double bestValue = 0;
        ForEachGenerator(game, [&](Environment&, Generator& generator) {
            if (!Models::IsUpgradable(generator, 1)) return;
            const double value = generator.IncomePerSecondPerLevel() / generator.UpgradeCost();
            if (!best || value > bestValue) {
                best = &generator;
                bestValue = value;
            }
        });
        // A booster upgrade wins when it adds more income per heart than any animal's.
        Models::Boosters::MainBooster* booster = BestBoosterUpgrade(best ? bestValue : 0);
        if (booster)
            booster->Upgrade();
        else if (best)
            best->Upgrade(1);
    }

    void UseReadyBoosters() {
        using Models::Boosters::MainBoosterType;
        for (MainBoosterType type : {MainBoosterType::Food, MainBoosterType::Petting}) {
            auto& booster = Models::Boosters::MainBoosterManager::GetMainBoosterOfType(type);
            if (booster.State() == Models::Boosters::BoosterState::Ready) booster.Use();
        }
    }

    // Each upgrade adds a second of use per cycle: Food triples the income for it
    // (two extra incomes every 300 s), Petting makes production ten times faster (nine
    // extra every 140 s). The Vaccine pays only while away, which the bot never is.
    Models::Boosters::MainBooster* BestBoosterUpgrade(double valueToBeat) {
        using Models::Boosters::MainBoosterType;
        struct Gain {
            MainBoosterType type;
            double extraIncomes;
        };
        const double income = game.MainCurrencyPerSecond();
        Models::Boosters::MainBooster* best = nullptr;
        for (const Gain& gain : {Gain{MainBoosterType::Food, 2.0}, Gain{MainBoosterType::Petting, 9.0}}) {
            auto& booster = Models::Boosters::MainBoosterManager::GetMainBoosterOfType(gain.type);
            if (booster.Level() >= booster.MaxLevel() || !game.CanAfford(booster.UpgradeCost())) continue;
            const double value = gain.extraIncomes * income / booster.Cooldown() / booster.UpgradeCost();
            if (value > valueToBeat) {
                best = &booster;
                valueToBeat = value;
            }
        }
        return best;
    }

    // Something the level allows but the hearts do not yet, and soon will.
    bool ShouldSave() {
        double goal = std::numeric_limits<double>::infinity();
        const int level = game.LevelManager().Level();
        for (auto& environment : game.Environments())
            if (!environment->IsUnlocked() && level >= environment->RequiredLevels())
                goal = std::min(goal, static_cast<double>(environment->Cost()));
        ForEachGenerator(game, [&](Environment& environment, Generator& generator) {
            if (!generator.IsPlanted && environment.IsUnlocked() && level >= generator.RequiredLevel())
                goal = std::min(goal, generator.UpgradeCost());
        });
        const double income = game.GlobalMainCurrencyPerSecond();
        return goal - game.MainCurrency() <= income * SavingHorizon;
    }

    Generator* BestToTap() {
        Generator* best = nullptr;
        ForEachGenerator(game, [&](Environment&, Generator& generator) {
            if (generator.IsPlanted && (!best || generator.IncomePerProductionGlobal() > best->IncomePerProductionGlobal()))
                best = &generator;
        });
        return best;
    }

    Game& game;
    const SimSettings& settings;
    Presentation::Panels::BonusOffering& offers;
    double pendingTaps = 0;
    bool plantedFirst = false;
};

int PlantedCount(Game& game) {
    int count = 0;
    ForEachGenerator(game, [&](Environment&, Generator& generator) { count += generator.IsPlanted ? 1 : 0; });
    return count;
}

void WriteCsvRow(std::ostream& csv, double seconds, Game& game) {
    char line[160];
    std::snprintf(line, sizeof line, "%.0f,%.17g,%.9g,%d,%d\n", seconds, game.MainCurrency(),
                  static_cast<double>(game.MainCurrencyPerSecond()), game.LevelManager().Level(), PlantedCount(game));
    csv << line;
}

}  // namespace

std::string FormatSimTime(double seconds) {
    const long long total = static_cast<long long>(std::floor(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

std::variant<SimSettings, std::string> ParseSimSettings(const Options& options) {
    SimSettings settings;
    if (auto hours = options.Value("--hours"); hours && !ParsePositive(*hours, settings.hours))
        return "--hours needs a non-negative number, not \"" + *hours + "\"";
    if (auto taps = options.Value("--taps-per-second"); taps && !ParsePositive(*taps, settings.tapsPerSecond))
        return "--taps-per-second needs a non-negative number, not \"" + *taps + "\"";
    if (auto policy = options.Value("--policy")) {
        if (*policy == "greedy")
            settings.policy = SimPolicy::Greedy;
        else if (*policy == "idle")
            settings.policy = SimPolicy::Idle;
        else
            return "--policy is greedy or idle, not \"" + *policy + "\"";
    }
    settings.csvPath = options.Value("--csv");
    settings.fromSave = options.Has("--from-save");
    if (!options.positional.empty()) return "sim takes no arguments, only options";
    return settings;
}

SimReport RunSimulation(const Options& options, const SimSettings& settings, std::ostream* csv) {
    // The simulator studies a game and never writes the player's save.
    GameSession session(options,
                        settings.fromSave ? Models::SaveUse::LoadOnly : Models::SaveUse::None);
    session.Start();
    Game& game = session.Game();

    SimReport report;
    long long frame = 0;
    auto now = [&] { return static_cast<double>(frame) / FramesPerSecond; };
    std::vector<ScopedConnection> connections;
    connections.emplace_back(Game::GeneratorPlanted.Subscribe([&](Models::GeneratorBase& planted, bool) {
        const auto& generator = static_cast<Generator&>(planted);
        report.milestones.push_back({now(), "plant " + generator.Name() + " (" + generator.Environment->Name() + ")"});
    }));
    connections.emplace_back(Models::LevelManager::LeveledUp.Subscribe(
        [&](std::int32_t level) { report.milestones.push_back({now(), "level " + std::to_string(level)}); }));
    for (auto& environment : game.Environments())
        connections.emplace_back(environment->Unlocked.Subscribe(
            [&](Environment& unlocked) { report.milestones.push_back({now(), "unlock " + unlocked.Name()}); }));

    if (csv) *csv << "seconds,hearts,incomePerSecond,level,plantedAnimals\n";
    connections.emplace_back(Models::Boosters::MainBooster::Upgraded.Subscribe([&](Models::Boosters::MainBooster& b) {
        report.milestones.push_back(
            {now(), std::string(Models::Boosters::MainBoosterTypeName(b.Type())) + " level " + std::to_string(b.Level())});
    }));
    Player player(game, settings, *session.Offers());
    const auto frames = static_cast<long long>(std::llround(settings.hours * 3600 * FramesPerSecond));
    for (frame = 0; frame < frames; ++frame) {
        if (frame % FramesPerSecond == 0) player.EverySecond();
        player.EveryFrame();
        if (csv && frame % (60 * FramesPerSecond) == 0) WriteCsvRow(*csv, now(), game);
        session.Frame(FrameTime);
    }
    if (csv) WriteCsvRow(*csv, now(), game);

    report.hearts = game.MainCurrency();
    report.incomePerSecond = game.MainCurrencyPerSecond();
    report.level = game.LevelManager().Level();
    report.planted = PlantedCount(game);
    for (const auto& booster : game.MainBoosters) report.boosterLevels.push_back(booster->Level());
    return report;
}

int RunSimCommand(const Options& options) {
    auto parsed = ParseSimSettings(options);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "tallgrass sim: " << *error << '\n';
        return 2;
    }
    const SimSettings& settings = std::get<SimSettings>(parsed);
    std::ofstream csvFile;
    if (settings.csvPath) {
        csvFile.open(*settings.csvPath);
        if (!csvFile) {
            std::cerr << "tallgrass sim: cannot write " << *settings.csvPath << '\n';
            return 2;
        }
    }
    const SimReport report = RunSimulation(options, settings, settings.csvPath ? &csvFile : nullptr);

    std::cout << "time        milestone\n";
    for (const Milestone& milestone : report.milestones)
        std::printf("%-11s %s\n", FormatSimTime(milestone.seconds).c_str(), milestone.event.c_str());
    std::printf("after %s: level %d, %d animals planted, %.0f hearts, %.0f hearts per second\n",
                FormatSimTime(settings.hours * 3600).c_str(), report.level, report.planted, report.hearts,
                static_cast<double>(report.incomePerSecond));
    if (report.boosterLevels.size() == 3)
        std::printf("boosters: Food level %d, Petting level %d, Vaccine level %d\n", report.boosterLevels[0],
                    report.boosterLevels[1], report.boosterLevels[2]);
    return 0;
}

}  // namespace Tallgrass::App
