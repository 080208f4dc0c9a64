// Saves, preferences and language files are outside input: reading one must take time
// in proportion to its size, whatever its shape. An object of many members is the
// shape that made ordered_json's own parser quadratic.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/JsonData.h"
#include "services/localization/LanguageFile.h"

namespace {

std::string ObjectOfMembers(std::int64_t count) {
    std::string text = "{";
    for (std::int64_t i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"text\"";
    return text + "}";
}

// What the save reader uses.
void BM_ParseOrderedJson(benchmark::State& state) {
    const std::string text = ObjectOfMembers(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Tallgrass::ParseOrderedJson(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseOrderedJson)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

// The library's ordered parser, for comparison: why the save reader has its own.
void BM_LibraryOrderedJsonParse(benchmark::State& state) {
    const std::string text = ObjectOfMembers(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LibraryOrderedJsonParse)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity();

void BM_ParseLanguageFile(benchmark::State& state) {
    const Tallgrass::TextResource resource{"L10n/Bench", "Bench.json", ObjectOfMembers(state.range(0))};
    for (auto _ : state) benchmark::DoNotOptimize(Tallgrass::Services::Localization::ParseLanguageFile(resource));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseLanguageFile)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

}  // namespace
