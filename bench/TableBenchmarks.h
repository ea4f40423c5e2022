#pragma once
// Benchmarks shared by the table programs: building a table on first access, and the furniture
// index's read-every-row-then-empty pass.

#include <benchmark/benchmark.h>

#include <string>

template <class Table>
void BM_FirstAccess(benchmark::State& state) {
    for (auto _ : state) {
        Table::DestroyInstanceForTests();
        benchmark::DoNotOptimize(&Table::getInstace());
    }
    state.counters["rows"] = Table::getInstace().GetRowNum();
}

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
