// The random mission in the booted hospital, with the main screen's widget listening: a progress
// event the mission counts (checked, counted, announced, the widget redrawn), the same sent through
// the bus with every other listener of the event, and an event of another kind that counts nothing.

#include <benchmark/benchmark.h>

#include <limits>

#include "HospitalBench.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/base/Value.h"
#include "progression/RandMissionMgr.h"

namespace {

// A cure-pay mission that never reaches its target.
RandMissionMgr& RunningCurePay() {
    RandMissionData& data = PlayerMgr::GetInstance().GetData().randMission;
    data.type = RandMissionType::CureGoldMoney;
    data.condition = std::numeric_limits<int32_t>::max();
    data.count = 0;
    data.state = MissionState::UnFinished;
    return RandMissionMgr::GetInstance();
}

void BM_RandMissionProgressCounted(benchmark::State& state) {
    RandMissionMgr& mgr = RunningCurePay();
    for (auto _ : state) {
        mgr.AddRandMissionCompleteNum(RandMissionType::CureGoldMoney, 1, -1);
        if (mgr.GetCurRandMissionData().count == std::numeric_limits<int32_t>::max()) RunningCurePay();
    }
    benchmark::DoNotOptimize(mgr.GetCurRandMissionData().count);
}
BENCHMARK(BM_RandMissionProgressCounted);

// Cure gold credited as the game sends it: every listener of the event, the mission among them.
void BM_RandMissionProgressFromCureRewardEvent(benchmark::State& state) {
    RandMissionMgr& mgr = RunningCurePay();
    const QEventSystem::Args args{engine::Value(1)};
    for (auto _ : state)
        QEventSystem::SendEvent(GameEvent::GetCureReward, args);
    benchmark::DoNotOptimize(mgr.GetCurRandMissionData().count);
}
BENCHMARK(BM_RandMissionProgressFromCureRewardEvent);

// Litter cleaned while the mission asks for cure gold: the look-up only.
void BM_RandMissionProgressOtherKind(benchmark::State& state) {
    RandMissionMgr& mgr = RunningCurePay();
    for (auto _ : state)
        mgr.AddRandMissionCompleteNum(RandMissionType::CleanTrash, 1, -1);
    benchmark::DoNotOptimize(mgr.GetCurRandMissionData().count);
}
BENCHMARK(BM_RandMissionProgressOtherKind);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunHospitalBenchmarks(argc, argv, "randmission_bench");
}
