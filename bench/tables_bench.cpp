// First-access cost of the staff, trophy and money-unit tables (building every row), and of a lookup
// by integer id and by key text.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "data/tables/StaffConfig.h"
#include "data/tables/TrophyConfig.h"
#include "data/tables/UnitsConfig.h"

namespace {

// Each template takes a table class, so one timing loop serves the staff, trophy and unit tables
// through their shared singleton access. Here the instance is destroyed at the start of each pass,
// so the getInstace call after it has to build the table again; both steps are timed. The lookup
// templates below fetch the instance before their loops, which keeps that build out of their
// figures.
template <class Table>
void FirstAccess(benchmark::State& state) {
    for (auto _ : state) {
        Table::DestroyInstanceForTests();
        benchmark::DoNotOptimize(&Table::getInstace());
    }
    // Iterations times rows, so the reported rate is rows built per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * Table::getInstace().GetRowNum());
}

// Cycles through ids first..first+count-1, as the readers look cards up by id.
template <class Table>
void GetCellByInt(benchmark::State& state, int32_t first, int32_t count) {
    const Table& table = Table::getInstace();
    int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.getCell(first + i));
        // Wraps by comparison, so no division is timed. Count must be at least 1: with first 100
        // and count 550 the ids run from 100 to 649, then start at 100 again.
        i = i + 1 == count ? 0 : i + 1;
    }
}

template <class Table>
void GetCellByText(benchmark::State& state, const std::string& key) {
    const Table& table = Table::getInstace();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.getCell(key));
}

void StaffGetCellByInt(benchmark::State& state) {
    GetCellByInt<Config::StaffConfig>(state, 100, 550);
}
void StaffGetCellByText(benchmark::State& state) {
    GetCellByText<Config::StaffConfig>(state, "10003");
}
void TrophyGetCellByInt(benchmark::State& state) {
    GetCellByInt<Config::TrophyConfig>(state, 100, 540);
}
void TrophyGetCellByText(benchmark::State& state) {
    // The last id that the integer run reaches, 100 + 540 - 1.
    GetCellByText<Config::TrophyConfig>(state, "639");
}
void UnitsGetCellByInt(benchmark::State& state) {
    GetCellByInt<Config::UnitsConfig>(state, 0, 785);
}
void UnitsGetCellByText(benchmark::State& state) {
    GetCellByText<Config::UnitsConfig>(state, "784");
}

BENCHMARK(FirstAccess<Config::StaffConfig>)->Name("StaffConfig/FirstAccess");
BENCHMARK(FirstAccess<Config::TrophyConfig>)->Name("TrophyConfig/FirstAccess");
BENCHMARK(FirstAccess<Config::UnitsConfig>)->Name("UnitsConfig/FirstAccess");
BENCHMARK(StaffGetCellByInt)->Name("StaffConfig/getCell(int)");
BENCHMARK(StaffGetCellByText)->Name("StaffConfig/getCell(string)");
BENCHMARK(TrophyGetCellByInt)->Name("TrophyConfig/getCell(int)");
BENCHMARK(TrophyGetCellByText)->Name("TrophyConfig/getCell(string)");
BENCHMARK(UnitsGetCellByInt)->Name("UnitsConfig/getCell(int)");
BENCHMARK(UnitsGetCellByText)->Name("UnitsConfig/getCell(string)");

}  // namespace

BENCHMARK_MAIN();
