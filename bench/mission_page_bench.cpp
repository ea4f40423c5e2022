// The mission page in the booted hospital, each list holding its 13 missions: the first open
// (template, bar, both lists built), a later open (the checks, heights and markers of a refresh),
// and one list of 13 rows built anew, as a mission reaching its target rebuilds it.

#include <benchmark/benchmark.h>

#include "HospitalBench.h"
#include "engine/scene/Engine.h"
#include "progression/MissionsMgr.h"
#include "progression/MissionsSubType.h"
#include "progression/UIMission.h"
#include "ui/UIManager.h"

namespace {

int32_t Rows(MissionType type) {
    const auto* list = MissionsMgr::GetInstance().GetUserMissionList(type);
    return list ? static_cast<int32_t>(list->size()) : 0;
}

// Once: the first show builds the page object from its template and both lists.
void FirstOpenOfTheMissionPage(benchmark::State& state) {
    engine::Engine& hospital = bench_support::Hospital();
    UIManager& pages = UIManager::GetInstance();
    for (auto _ : state) {
        pages.ShowPage<UIMission>();
        hospital.Step();
        hospital.Step();
        state.PauseTiming();
        pages.ClosePage<UIMission>();
        hospital.StepSeconds(0.5);
        state.ResumeTiming();
    }
    state.counters["rows"] = Rows(MissionType::Daily);
}
BENCHMARK(FirstOpenOfTheMissionPage)->Iterations(1)->Unit(benchmark::kMicrosecond);

void OpenTheMissionPage(benchmark::State& state) {
    engine::Engine& hospital = bench_support::Hospital();
    UIManager& pages = UIManager::GetInstance();
    pages.ShowPage<UIMission>();
    hospital.StepSeconds(0.5);
    pages.ClosePage<UIMission>();
    hospital.StepSeconds(0.5);
    for (auto _ : state) {
        pages.ShowPage<UIMission>();
        hospital.Step();
        state.PauseTiming();
        pages.ClosePage<UIMission>();
        hospital.StepSeconds(0.5);
        state.ResumeTiming();
    }
    state.counters["rows"] = Rows(MissionType::Daily);
}
BENCHMARK(OpenTheMissionPage)->Unit(benchmark::kMicrosecond);

void RebuildAListOfThirteenRows(benchmark::State& state) {
    engine::Engine& hospital = bench_support::Hospital();
    UIManager& pages = UIManager::GetInstance();
    pages.ShowPage<UIMission>();
    hospital.StepSeconds(0.5);
    UIMission* page = pages.GetPage<UIMission>();
    if (!page) {
        state.SkipWithError("no mission page");
        return;
    }
    MissionsMgr::GetInstance().SetAcceptIndex(MissionType::Daily, -1);
    for (auto _ : state)
        page->UpdateMissionItemList(MissionType::Daily);
    state.counters["rows"] = Rows(MissionType::Daily);
    pages.ClosePage<UIMission>();
    hospital.StepSeconds(0.5);
}
BENCHMARK(RebuildAListOfThirteenRows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunHospitalBenchmarks(argc, argv, "mission_page_bench");
}
