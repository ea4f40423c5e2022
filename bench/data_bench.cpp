// Cost of the game-data tables: building a table on first access, and row lookups.
#include <benchmark/benchmark.h>

#include "TableBenchmarks.h"

#include <cstdint>
#include <string>

#include "data/AnimationEventParameterConfig.h"
#include "data/DepartmentConfig.h"
#include "data/IllusDepartRoleConfig.h"
#include "data/LevelConfig.h"
#include "data/MissionsConfig.h"
#include "data/PatientConfig.h"
#include "data/PowerConfig.h"

namespace {

// Each iteration drops the table and builds it again, so the figure includes the teardown of the
// previous instance. The last build stays in place and supplies the "rows" counter.
BENCHMARK(BM_FirstAccess<Config::LevelConfig>);
BENCHMARK(BM_FirstAccess<Config::MissionsConfig>);
BENCHMARK(BM_FirstAccess<Config::PowerConfig>);
BENCHMARK(BM_FirstAccess<Config::DepartmentConfig>);
BENCHMARK(BM_FirstAccess<Config::IllusDepartRoleConfig>);
BENCHMARK(BM_FirstAccess<Config::PatientConfig>);
BENCHMARK(BM_FirstAccess<Config::AnimationEventParameterConfig>);

void BM_GetCellByText(benchmark::State& state) {
    // Taken before the loop so that a build on first access is not timed. The reference is to the
    // shared instance, so nothing may destroy the table while the loop runs.
    const auto& table = Config::PatientConfig::getInstace();
    // A ready std::string keeps the conversion from a literal out of each lookup.
    const std::string key = "100030";
    for (auto _ : state)
        benchmark::DoNotOptimize(table.getCell(key));
}
BENCHMARK(BM_GetCellByText);

void BM_GetCellByInt(benchmark::State& state) {
    const auto& table = Config::PatientConfig::getInstace();
    int32_t id = 100002;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.getCell(id));
        // Walks the 53 ids from 100002 to 100054 and starts over, so successive lookups ask for
        // different rows.
        id = id == 100054 ? 100002 : id + 1;
    }
}
BENCHMARK(BM_GetCellByInt);

void BM_GetCellMissing(benchmark::State& state) {
    const auto& table = Config::PatientConfig::getInstace();
    // -1 lies outside the ids walked by BM_GetCellByInt and goes through the same integer lookup,
    // so the two figures can be compared.
    for (auto _ : state)
        benchmark::DoNotOptimize(table.getCell(-1));
}
BENCHMARK(BM_GetCellMissing);

void BM_GetCellByClipName(benchmark::State& state) {
    const auto& table = Config::AnimationEventParameterConfig::getInstace();
    // This key has 19 characters against 6 in BM_GetCellByText, so there is more text to process
    // per lookup, and it is in a different table.
    const std::string key = "Npc_02_GongRen_Shou";
    for (auto _ : state)
        benchmark::DoNotOptimize(table.getCell(key));
}
BENCHMARK(BM_GetCellByClipName);

void BM_GetKeys(benchmark::State& state) {
    const auto& table = Config::AnimationEventParameterConfig::getInstace();
    // Times only obtaining the keys; no row is read, unlike the pass in BM_BuildCopyAndClear.
    for (auto _ : state)
        benchmark::DoNotOptimize(table.GetKeys());
}
BENCHMARK(BM_GetKeys);

}  // namespace

BENCHMARK_MAIN();
