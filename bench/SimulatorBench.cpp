// The balance simulator plays days of game time in frames of 1/60 s; designers rerun
// it after every change to the tables, so its speed is the speed of their loop.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/tools/Simulator.h"

namespace {

void BM_SimulateGreedyHour(benchmark::State& state) {
    Tallgrass::App::Options options;
    options.command = "sim";
    options.dataDir = std::filesystem::temp_directory_path() / "tallgrass-bench";
    Tallgrass::App::SimSettings settings;
    settings.hours = 1;
    for (auto _ : state) {
        auto report = Tallgrass::App::RunSimulation(options, settings, nullptr);
        benchmark::DoNotOptimize(report.hearts);
    }
    state.counters["simulated_s_per_s"] =
        benchmark::Counter(settings.hours * 3600 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateGreedyHour)->Unit(benchmark::kMillisecond);

}  // namespace
