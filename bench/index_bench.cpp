// Start-up cost of the data indexes: the furniture index (building and emptying the sixteen furniture
// tables), the staff and character indexes, and the whole data start-up with every table; then lookups.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/SingletonRegistry.h"
#include "data/AnimationEventParameterConfig.h"
#include "data/BpMainConfig.h"
#include "data/DaysLoginConfig.h"
#include "data/DepartmentConfig.h"
#include "data/EventConfig.h"
#include "data/FurnitureDataMgr.h"
#include "data/GlobalConfig.h"
#include "data/HospitalDataConfig.h"
#include "data/IllusDepartRoleConfig.h"
#include "data/ItemConfig.h"
#include "data/LevelConfig.h"
#include "data/MissionLifetimeConfig.h"
#include "data/MissionRewardConfig.h"
#include "data/MissionsConfig.h"
#include "data/MissionsRandomConfig.h"
#include "data/MsgInfoConfig.h"
#include "data/OfflineConfig.h"
#include "data/OnlineConfig.h"
#include "data/OtherRoleConfig.h"
#include "data/PatientConfig.h"
#include "data/PlotDialogConfig.h"
#include "data/PowerConfig.h"
#include "data/RadioMsgConfig.h"
#include "data/RegionConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "data/SceneInfoConfig.h"
#include "data/SlotConfig.h"
#include "data/StaffConfigDataMgr.h"
#include "data/SurgeryEquipConfig.h"
#include "data/TopInfoConfig.h"
#include "data/TrashbonusConfig.h"
#include "data/tables/Cure_2ciyuanConfig.h"
#include "data/tables/Cure_bigheadConfig.h"
#include "data/tables/Cure_frogConfig.h"
#include "data/tables/Cure_poorConfig.h"
#include "data/tables/Cure_zombieConfig.h"
#include "data/tables/Function_directorConfig.h"
#include "data/tables/Function_frontdeskConfig.h"
#include "data/tables/Function_restConfig.h"
#include "data/tables/Function_securityConfig.h"
#include "data/tables/Function_toiletConfig.h"
#include "data/tables/Function_toolConfig.h"
#include "data/tables/Income_emergencyConfig.h"
#include "data/tables/Income_pharmacyConfig.h"
#include "data/tables/Income_rehabConfig.h"
#include "data/tables/Income_restaurantConfig.h"
#include "data/tables/Income_wardConfig.h"
#include "data/tables/StaffConfig.h"
#include "data/tables/TrophyConfig.h"
#include "data/tables/UnitsConfig.h"
#include "hospital/DepartmentMgr.h"

namespace {

// A single pack drives both operations, so a table added to AllTables is dropped by Reset and
// built by Build without further edits. The comma folds visit the tables from left to right, in
// the order listed.
template <class... Tables>
struct TableList {
    static void Reset() { (Tables::DestroyInstanceForTests(), ...); }
    // Taking the address is enough: the first getInstace after a Reset builds the table, while a
    // call on a live table just returns it.
    static void Build() { (benchmark::DoNotOptimize(&Tables::getInstace()), ...); }
};

using AllTables =
    TableList<Config::AnimationEventParameterConfig, Config::BpMainConfig, Config::DaysLoginConfig,
              Config::DepartmentConfig, Config::EventConfig, Config::HospitalDataConfig,
              Config::IllusDepartRoleConfig, Config::ItemConfig, Config::LevelConfig,
              Config::MissionLifetimeConfig, Config::MissionRewardConfig, Config::MissionsConfig,
              Config::MissionsRandomConfig, Config::MsgInfoConfig, Config::OfflineConfig,
              Config::OnlineConfig, Config::OtherRoleConfig, Config::PatientConfig, Config::PlotDialogConfig,
              Config::PowerConfig, Config::RadioMsgConfig, Config::RegionConfig, Config::SceneInfoConfig,
              Config::SlotConfig, Config::SurgeryEquipConfig, Config::TopInfoConfig, Config::TrashbonusConfig,
              Config::Cure_2ciyuanConfig, Config::Cure_bigheadConfig, Config::Cure_frogConfig,
              Config::Cure_poorConfig, Config::Cure_zombieConfig, Config::Function_directorConfig,
              Config::Function_frontdeskConfig, Config::Function_restConfig, Config::Function_securityConfig,
              Config::Function_toiletConfig, Config::Function_toolConfig, Config::Income_emergencyConfig,
              Config::Income_pharmacyConfig, Config::Income_rehabConfig, Config::Income_restaurantConfig,
              Config::Income_wardConfig, Config::StaffConfig, Config::TrophyConfig, Config::UnitsConfig>;

// Managers go first and tables second, so the indexes are gone before the tables they were filled
// from. The start-up benchmarks depend on both steps: a manager left alive would be returned at
// once by GetInstance, and the timed line would measure no construction.
void ResetData() {
    Strake::Common::SingletonRegistry::DestroyAll();
    AllTables::Reset();
}

// Every table afresh, then the indexes in start-up order.
void BuildData() {
    // GlobalConfig is not part of AllTables, so it is accessed separately, before the others.
    benchmark::DoNotOptimize(&Config::GlobalConfig::getInstace());
    AllTables::Build();
    // The results are ignored because the calls are made for the construction they trigger.
    // DepartmentMgr comes before the furniture index here, as it does in the furniture benchmarks
    // below.
    DepartmentMgr::GetInstance();
    FurnitureDataMgr::GetInstance();
    StaffConfigDataMgr::GetInstance();
    RoleConfigDataMgr::GetInstance();
}

// The tables are dropped and not rebuilt before timing resumes, so the measured GetInstance pays
// for building the furniture tables as well as for indexing them.
void BM_FurnitureIndexStartUp(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetData();
        // Created while the clock is stopped, so the cost of this manager is kept out of the
        // furniture figure.
        DepartmentMgr::GetInstance();
        state.ResumeTiming();
        benchmark::DoNotOptimize(&FurnitureDataMgr::GetInstance());
    }
}
BENCHMARK(BM_FurnitureIndexStartUp)->Unit(benchmark::kMillisecond);

// The copy alone, over tables already built.
void BM_FurnitureIndexCopy(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetData();
        // Must follow ResetData, which would drop the tables again. With them built off the clock,
        // the gap to BM_FurnitureIndexStartUp is roughly the cost of building tables: 30 ms there
        // and 5 ms here would put it near 25 ms.
        AllTables::Build();
        DepartmentMgr::GetInstance();
        state.ResumeTiming();
        benchmark::DoNotOptimize(&FurnitureDataMgr::GetInstance());
    }
}
BENCHMARK(BM_FurnitureIndexCopy)->Unit(benchmark::kMillisecond);

// Nothing is prepared after the reset, so whatever tables or managers the staff index needs on
// first use are built inside the timed span.
void BM_StaffIndexStartUp(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetData();
        state.ResumeTiming();
        benchmark::DoNotOptimize(&StaffConfigDataMgr::GetInstance());
    }
}
BENCHMARK(BM_StaffIndexStartUp)->Unit(benchmark::kMillisecond);

// Starts from the same bare state as the staff benchmark, with no staff index made beforehand, so
// the two figures do not depend on which runs first.
void BM_RoleIndexStartUp(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetData();
        state.ResumeTiming();
        benchmark::DoNotOptimize(&RoleConfigDataMgr::GetInstance());
    }
}
BENCHMARK(BM_RoleIndexStartUp)->Unit(benchmark::kMillisecond);

// Only the teardown is off the clock. BuildData is timed as a whole, so tables that several
// indexes use are paid for once, and the separate start-up figures need not add up to this one.
void BM_WholeDataStartUp(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetData();
        state.ResumeTiming();
        BuildData();
    }
}
BENCHMARK(BM_WholeDataStartUp)->Unit(benchmark::kMillisecond);

void BM_FurnitureRowLookup(benchmark::State& state) {
    // The benchmarks above leave behind whatever their last iteration built, so the data is put
    // into a known complete state first. This happens before the loop and is not timed.
    ResetData();
    BuildData();
    const FurnitureDataMgr& index = FurnitureDataMgr::GetInstance();
    int32_t level = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            index.GetDepartmentFurnitureLevelupCell(DepartmentType::Recovery, 20, level));
        // Walks the levels 1, 2, up to 12 and then returns to 1, so 24 iterations ask for each
        // level twice. The figure is an average over the levels, not the cost of one repeated row.
        level = level == 12 ? 1 : level + 1;
    }
}
BENCHMARK(BM_FurnitureRowLookup);

void BM_StaffIdLookup(benchmark::State& state) {
    ResetData();
    BuildData();
    const StaffConfigDataMgr& index = StaffConfigDataMgr::GetInstance();
    int32_t level = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.GetStaffID(DepartmentType::Dining, RoleType::Waiter, level, 2));
        // Same cycling as in the furniture lookup, but over levels 1 to 10; department, role and
        // the last argument stay fixed.
        level = level == 10 ? 1 : level + 1;
    }
}
BENCHMARK(BM_StaffIdLookup);

}  // namespace

// Uses the library's own main, with no hospital booted: the benchmarks here create the tables and
// managers they need themselves.
BENCHMARK_MAIN();
