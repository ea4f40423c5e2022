// The trophies in the booted hospital: a count that stays within its level (the bus event as the
// game sends it, every listener included, and the manager's add alone), one that completes a level,
// and the trophy page opened with all 27 rows, progress on each and some rewards to collect.

#include <benchmark/benchmark.h>

#include "HospitalBench.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/scene/Engine.h"
#include "progression/TrophyMgr.h"
#include "progression/UITrophy.h"
#include "ui/UIManager.h"

namespace {

// Litter cleared: the trophy, the history counter and the mission hear it.
void LitterClearedEventOnTheBus(benchmark::State& state) {
    bench_support::Hospital();
    TrophyMgr::GetInstance();
    PlayerMgr::GetInstance().GetTrophyData()["120_-1"] = TrophyData{0, 0};
    for (auto _ : state)
        QEventSystem::SendEvent(GameEvent::CleanTrash);
    state.counters["count"] = TrophyMgr::GetInstance().GetTrophyCount("120_-1");
}
BENCHMARK(LitterClearedEventOnTheBus);

void AddWithinALevel(benchmark::State& state) {
    bench_support::Hospital();
    TrophyMgr& trophies = TrophyMgr::GetInstance();
    PlayerMgr::GetInstance().GetTrophyData()["100_-1"] = TrophyData{68000, 20};  // the maximum: no level left
    for (auto _ : state)
        trophies.AddTrophyCount("100_-1", 1);
}
BENCHMARK(AddWithinALevel);

void AddThatCompletesALevel(benchmark::State& state) {
    bench_support::Hospital();
    TrophyMgr& trophies = TrophyMgr::GetInstance();
    for (auto _ : state) {
        state.PauseTiming();
        PlayerMgr::GetInstance().GetTrophyData()["100_-1"] = TrophyData{19, 0};
        state.ResumeTiming();
        trophies.AddTrophyCount("100_-1", 1);
    }
}
BENCHMARK(AddThatCompletesALevel);

// Every trophy on its way; every third one with a reward waiting.
void ProgressOnEveryTrophy() {
    TrophyMgr& trophies = TrophyMgr::GetInstance();
    auto& records = PlayerMgr::GetInstance().GetTrophyData();
    for (int32_t index = 0; index < trophies.GetShowTrophyCount(); ++index) {
        const TrophyItem* item = trophies.GetTrophyDictItem(index);
        const int32_t target = item->levelList[static_cast<size_t>(index % 10)].condition;
        records[trophies.GetTrophyKey(index)] =
            TrophyData{target + index, index % 3 == 0 ? 0 : index % 10 + 1};
    }
}

// A later open rebuilds the list: 27 trophies sorted, the visible rows drawn.
void OpenTheTrophyPageWithEveryRow(benchmark::State& state) {
    engine::Engine& hospital = bench_support::Hospital();
    UIManager& pages = UIManager::GetInstance();
    ProgressOnEveryTrophy();
    pages.ShowPage<UITrophy>();
    hospital.StepSeconds(0.5);
    pages.ClosePage<UITrophy>();
    hospital.StepSeconds(0.5);
    for (auto _ : state) {
        pages.ShowPage<UITrophy>();
        hospital.Step();
        state.PauseTiming();
        pages.ClosePage<UITrophy>();
        hospital.StepSeconds(0.5);
        state.ResumeTiming();
    }
    state.counters["rows"] = TrophyMgr::GetInstance().GetShowTrophyCount();
    state.counters["claimable"] = TrophyMgr::GetInstance().GetAvailableItemCount();
}
BENCHMARK(OpenTheTrophyPageWithEveryRow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunHospitalBenchmarks(argc, argv, "trophies_bench");
}
