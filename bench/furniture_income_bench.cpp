// Cost of building the income-room furniture tables on first access, and of the furniture index's
// walk over one of them (keys, a lookup per key, then emptying).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/tables/Income_emergencyConfig.h"
#include "data/tables/Income_pharmacyConfig.h"
#include "data/tables/Income_rehabConfig.h"
#include "data/tables/Income_restaurantConfig.h"
#include "data/tables/Income_wardConfig.h"

namespace {

template <class Table>
void BM_FirstAccess(benchmark::State& state) {
    for (auto _ : state) {
        Table::DestroyInstanceForTests();
        benchmark::DoNotOptimize(&Table::getInstace());
    }
    state.counters["rows"] = Table::getInstace().GetRowNum();
}
BENCHMARK(BM_FirstAccess<Config::Income_emergencyConfig>);
BENCHMARK(BM_FirstAccess<Config::Income_pharmacyConfig>);
BENCHMARK(BM_FirstAccess<Config::Income_rehabConfig>);
BENCHMARK(BM_FirstAccess<Config::Income_restaurantConfig>);
BENCHMARK(BM_FirstAccess<Config::Income_wardConfig>);

template <class Table>
void BM_BuildCopyAndClear(benchmark::State& state) {
    for (auto _ : state) {
        Table::DestroyInstanceForTests();
        auto& table = Table::getInstace();
        float sum = 0;
        for (const std::string& key : table.GetKeys())
            sum += table.getCell(key)->money();
        table.Clear();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BuildCopyAndClear<Config::Income_rehabConfig>);

}  // namespace

BENCHMARK_MAIN();
