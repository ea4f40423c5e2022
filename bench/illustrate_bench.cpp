// A collection book entry added in the booted hospital: by the manager alone (the saved set, the
// new list and the red-dot event with its main-screen dot), and with the book page made once,
// which rebuilds its two lists on every new entry even while hidden.

#include <benchmark/benchmark.h>

#include "HospitalBench.h"
#include "engine/scene/Engine.h"
#include "progression/IllustrateMgr.h"
#include "progression/UIIllustrate.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t kKind = 100030;  // a clinic patient kind a fresh hospital has not met

// Takes the entry out again, as if never met.
void Forget(int32_t id) {
    IllustrateMgr& book = IllustrateMgr::GetInstance();
    book.GetIllustrateData().IllustrateHashSet.Remove(id);
    book.RemoveIllustrateDot(id);
}

void AddABookEntry(benchmark::State& state) {
    bench_support::Hospital();
    IllustrateMgr& book = IllustrateMgr::GetInstance();
    Forget(kKind);
    for (auto _ : state) {
        book.AddIllustrate(kKind);
        state.PauseTiming();
        Forget(kKind);
        state.ResumeTiming();
    }
}
BENCHMARK(AddABookEntry)->Unit(benchmark::kMicrosecond);

void AddABookEntryWithTheBookPageMade(benchmark::State& state) {
    engine::Engine& hospital = bench_support::Hospital();
    UIManager& pages = UIManager::GetInstance();
    pages.ShowPage<UIIllustrate>();
    hospital.StepSeconds(0.5);
    pages.ClosePage<UIIllustrate>();
    hospital.StepSeconds(0.5);
    IllustrateMgr& book = IllustrateMgr::GetInstance();
    Forget(kKind);
    for (auto _ : state) {
        book.AddIllustrate(kKind);
        state.PauseTiming();
        Forget(kKind);
        state.ResumeTiming();
    }
}
BENCHMARK(AddABookEntryWithTheBookPageMade)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunHospitalBenchmarks(argc, argv, "illustrate_bench");
}
