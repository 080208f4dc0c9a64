// The heads-up counter, every card and every floating "+" text format hearts each
// frame they change, so the formatter sits on a hot path.
#include <benchmark/benchmark.h>

#include "core/Extensions.h"

namespace {

void BM_FormatCurrency(benchmark::State& state) {
    const double amounts[] = {12.7, 9999.9, 12345, 2.5e9, 5e15, 1e21, 1.7e308};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tallgrass::Helpers::Extensions::FormatCurrency(amounts[i++ % std::size(amounts)]));
    }
}
BENCHMARK(BM_FormatCurrency);

}  // namespace
