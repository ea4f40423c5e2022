// The daily and weekly missions in the booted hospital, both lists dealt (26 missions): a progress
// event that advances a mission of each list (found, counted, re-sorted, announced), one that no
// mission counts, the same through the bus with every other listener of the event, and a claim.

#include <benchmark/benchmark.h>

#include <limits>
#include <string>

#include "HospitalBench.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Value.h"
#include "progression/MissionsMgr.h"

namespace {

// Both lists dealt, with the litter missions never reaching their target.
MissionsMgr& DealtMissions() {
    MissionsMgr& missions = MissionsMgr::GetInstance();
    missions.InitUserMissionData();
    for (const char* id : {"110", "210"})
        if (MissionItem* item = missions.GetUserMissionItem(id)) {
            item->condition = std::numeric_limits<int32_t>::max();
            item->count = 0;
            item->state = MissionState::UnFinished;
        }
    return missions;
}

void BM_MissionProgressCounted(benchmark::State& state) {
    MissionsMgr& missions = DealtMissions();
    for (auto _ : state)
        missions.AddSubMissionCompleteNum(MissionsSubType::CleanTrash, 1);
    benchmark::DoNotOptimize(missions.GetSubMissionCompleteNum("110"));
    state.counters["missions"] =
        static_cast<double>(missions.GetUserMissionList(MissionType::Daily)->size() +
                            missions.GetUserMissionList(MissionType::Weekly)->size());
}
BENCHMARK(BM_MissionProgressCounted);

// A subtype no mission of the table counts: the look-ups, the complete-all checks and the marker.
void BM_MissionProgressUncounted(benchmark::State& state) {
    MissionsMgr& missions = DealtMissions();
    for (auto _ : state)
        missions.AddSubMissionCompleteNum(MissionsSubType::CatchGhost, 1);
    benchmark::DoNotOptimize(missions.GetTotalAcceptableMissionNum());
}
BENCHMARK(BM_MissionProgressUncounted);

// Litter cleaned as the game sends it: the missions' handler among the event's listeners.
void BM_MissionProgressFromCleanTrashEvent(benchmark::State& state) {
    MissionsMgr& missions = DealtMissions();
    const QEventSystem::Args args{engine::Value()};
    for (auto _ : state)
        QEventSystem::SendEvent(GameEvent::CleanTrash, args);
    benchmark::DoNotOptimize(missions.GetSubMissionCompleteNum("110"));
}
BENCHMARK(BM_MissionProgressFromCleanTrashEvent);

// A claim of a claimable mission, made claimable again outside the timing.
void BM_MissionClaim(benchmark::State& state) {
    MissionsMgr& missions = DealtMissions();
    for (auto _ : state) {
        state.PauseTiming();
        MissionItem* item = missions.GetUserMissionItem("103");
        item->count = item->condition;
        item->state = MissionState::Acceptable;
        state.ResumeTiming();
        benchmark::DoNotOptimize(missions.AcceptSubMissionRewards("103", true));
    }
}
BENCHMARK(BM_MissionClaim);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunHospitalBenchmarks(argc, argv, "missions_bench");
}
