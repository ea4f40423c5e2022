// First-access cost of the clinic, tool-room, toilet and security-room furniture tables: building every row
// from the catalogues and ladders, as the furniture index does once at the game scene's start.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "data/tables/Cure_2ciyuanConfig.h"
#include "data/tables/Cure_bigheadConfig.h"
#include "data/tables/Cure_frogConfig.h"
#include "data/tables/Cure_poorConfig.h"
#include "data/tables/Cure_zombieConfig.h"
#include "data/tables/Function_securityConfig.h"
#include "data/tables/Function_toiletConfig.h"
#include "data/tables/Function_toolConfig.h"

namespace {

// Each iteration drops the table and touches it again, so the timed span covers the teardown of
// the previous instance as well as the build of the new one. Table needs the static
// DestroyInstanceForTests and getInstace, plus GetRowNum on the instance.
template <class Table>
void FirstAccess(benchmark::State& state) {
    for (auto _ : state) {
        Table::DestroyInstanceForTests();
        benchmark::DoNotOptimize(&Table::getInstace());
    }
    // The instance from the last iteration is still alive here, so asking for its row count builds
    // nothing. Items are the total over the whole run: 40 rows and 1000 iterations make 40000.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * Table::getInstace().GetRowNum());
}

// All eight tables, copied and emptied the way the furniture index reads them.
void CopyAllAndClear(benchmark::State& state) {
    int64_t rows = 0;
    // Table appears in no parameter, so it cannot be deduced and callers must name it through
    // copy.operator()<T>(). The lambda adds to the outer rows by reference.
    auto copy = [&rows]<class Table>() {
        Table::DestroyInstanceForTests();
        auto& table = Table::getInstace();
        for (const auto& key : table.GetKeys())
            benchmark::DoNotOptimize(table.getCell(key)->money());
        // The count has to be taken before Clear empties the table. It accumulates over tables and
        // iterations, so the total goes to SetItemsProcessed without multiplying.
        rows += table.GetRowNum();
        table.Clear();
    };
    for (auto _ : state) {
        copy.operator()<Config::Cure_poorConfig>();
        copy.operator()<Config::Cure_2ciyuanConfig>();
        copy.operator()<Config::Cure_bigheadConfig>();
        copy.operator()<Config::Cure_frogConfig>();
        copy.operator()<Config::Cure_zombieConfig>();
        copy.operator()<Config::Function_toolConfig>();
        copy.operator()<Config::Function_toiletConfig>();
        copy.operator()<Config::Function_securityConfig>();
    }
    state.SetItemsProcessed(rows);
}

// Name replaces the templated function name in reports, and it is also the text that a benchmark
// filter matches.
BENCHMARK(FirstAccess<Config::Cure_poorConfig>)->Name("Cure_poorConfig/FirstAccess");
BENCHMARK(FirstAccess<Config::Cure_2ciyuanConfig>)->Name("Cure_2ciyuanConfig/FirstAccess");
BENCHMARK(FirstAccess<Config::Cure_bigheadConfig>)->Name("Cure_bigheadConfig/FirstAccess");
BENCHMARK(FirstAccess<Config::Cure_frogConfig>)->Name("Cure_frogConfig/FirstAccess");
BENCHMARK(FirstAccess<Config::Cure_zombieConfig>)->Name("Cure_zombieConfig/FirstAccess");
BENCHMARK(FirstAccess<Config::Function_toolConfig>)->Name("Function_toolConfig/FirstAccess");
BENCHMARK(FirstAccess<Config::Function_toiletConfig>)->Name("Function_toiletConfig/FirstAccess");
BENCHMARK(FirstAccess<Config::Function_securityConfig>)->Name("Function_securityConfig/FirstAccess");
BENCHMARK(CopyAllAndClear)->Name("ClinicAndServiceFurniture/CopyAllAndClear");

}  // namespace

// The macro defines main, so it must stay outside the unnamed namespace.
BENCHMARK_MAIN();
