// The hospital news log in the booted hospital: an entry added (directly, and from a repair's
// game event through the bus with every other listener of that event), and an entry's text built
// from the news-log table, the staff and department names and the composite format.

#include <benchmark/benchmark.h>

#include <optional>

#include "HospitalBench.h"
#include "characters/RoleType.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "data/FurnitureDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/Value.h"
#include "services/LogEventMgr.h"

namespace {

constexpr DepartmentType kClinic = DepartmentType::CosPlay;

int32_t HandymanId() {
    return StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::ToolRoom, RoleType::Cleaners, 1, 1);
}

void BM_NewsAddEntry(benchmark::State& state) {
    LogEventMgr& log = LogEventMgr::GetInstance();
    const engine::Value department(kClinic);
    const engine::Value staff(HandymanId());
    for (auto _ : state)
        log.AddNewLogEvent(LogEventType::FixEquipment, {department, staff});
    benchmark::DoNotOptimize(log.GetLogEventCount());
}
BENCHMARK(BM_NewsAddEntry);

// The finished repair as the game sends it: the news log's handler among the event's listeners.
void BM_NewsEntryFromRepairEvent(benchmark::State& state) {
    const QEventSystem::Args args{engine::Value(kClinic), engine::Value(HandymanId()), engine::Value(0)};
    for (auto _ : state)
        QEventSystem::SendEvent(GameEvent::FinishFixDepartmentDevice, args);
    benchmark::DoNotOptimize(LogEventMgr::GetInstance().GetLogEventCount());
}
BENCHMARK(BM_NewsEntryFromRepairEvent);

void EntryText(benchmark::State& state, LogEvtData entry) {
    LogEventMgr& log = LogEventMgr::GetInstance();
    const std::optional<LogEvtData> data(std::move(entry));
    for (auto _ : state)
        benchmark::DoNotOptimize(log.GetLegEventDesc(data));
}

// A repair names the handyman and the department twice.
void BM_NewsRepairText(benchmark::State& state) {
    EntryText(state, {0, LogEventType::FixEquipment, {engine::Value(kClinic), engine::Value(HandymanId())}});
}
BENCHMARK(BM_NewsRepairText);

// A furniture upgrade names the department and the furniture at level 1.
void BM_NewsFurnitureUpgradeText(benchmark::State& state) {
    const int32_t furniture = FurnitureDataMgr::GetInstance().FurnitureConfigAllTypes(kClinic).at(0);
    EntryText(state, {0,
                      LogEventType::UpgradeDepart,
                      {engine::Value(kClinic), engine::Value(furniture), engine::Value(0)}});
}
BENCHMARK(BM_NewsFurnitureUpgradeText);

// Litter dropped: the text as it stands, no placeholders.
void BM_NewsLitterText(benchmark::State& state) {
    EntryText(state, {0, LogEventType::DropTrash, {}});
}
BENCHMARK(BM_NewsLitterText);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunHospitalBenchmarks(argc, argv, "news_log_bench");
}
