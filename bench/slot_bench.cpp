// The prize wheel's draws in the booted hospital: one weighted draw over the twelve rows, one over
// the winning rows, and the three different pictures a reel row is filled with (28 such rows a
// spin).

#include <benchmark/benchmark.h>

#include "HospitalBench.h"
#include "progression/SlotMgr.h"

namespace {

void BM_SlotDraw(benchmark::State& state) {
    const SlotMgr& slots = SlotMgr::GetInstance();
    for (auto _ : state)
        benchmark::DoNotOptimize(slots.getRandomItem());
    state.counters["rows"] = static_cast<double>(slots.m_itemArray.size());
}
BENCHMARK(BM_SlotDraw);

void BM_SlotWinningDraw(benchmark::State& state) {
    const SlotMgr& slots = SlotMgr::GetInstance();
    for (auto _ : state)
        benchmark::DoNotOptimize(slots.getRandomValidSlotItem());
}
BENCHMARK(BM_SlotWinningDraw);

void BM_SlotReelRowPictures(benchmark::State& state) {
    const SlotMgr& slots = SlotMgr::GetInstance();
    for (auto _ : state)
        benchmark::DoNotOptimize(slots.getRandValidSlotSpriteFrames(3));
}
BENCHMARK(BM_SlotReelRowPictures);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunHospitalBenchmarks(argc, argv, "slot_bench");
}
