// Cost of building the reception, lounge and dean's office furniture tables on first access, and of the
// furniture index's walk over one of them (keys, a lookup per key, then emptying).
#include <benchmark/benchmark.h>

#include <string>

#include "data/tables/Function_directorConfig.h"
#include "data/tables/Function_frontdeskConfig.h"
#include "data/tables/Function_restConfig.h"

namespace {

template <class Table>
void BM_FirstAccess(benchmark::State& state) {
    for (auto _ : state) {
        Table::DestroyInstanceForTests();
        benchmark::DoNotOptimize(&Table::getInstace());
    }
    state.counters["rows"] = Table::getInstace().GetRowNum();
}
BENCHMARK(BM_FirstAccess<Config::Function_frontdeskConfig>);
BENCHMARK(BM_FirstAccess<Config::Function_restConfig>);
BENCHMARK(BM_FirstAccess<Config::Function_directorConfig>);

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
BENCHMARK(BM_BuildCopyAndClear<Config::Function_restConfig>);

}  // namespace

BENCHMARK_MAIN();
