// The hospital's structure on the authored scene, booted headless as the `hospital` executable
// runs it: point lookups in the scene-point registry and a take/free of a reserved point (a
// character's every errand does one), and the bonus totals recomputed after a purchase, with every
// department open and each piece of its furniture at its top level.

#include <benchmark/benchmark.h>

#include <vector>

#include "HospitalBench.h"
#include "core/PlayerMgr.h"
#include "data/FurnitureDataMgr.h"
#include "engine/scene/Engine.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"

namespace {

// Fetches the instance anew on every call and dereferences it without a check, so the registry
// must exist before a benchmark body runs; main passes a predicate that tests for it. Loops that
// call Points() time this fetch too, while the take-and-free loops fetch it once beforehand.
GameSceneEventTarget& Points() {
    return *GameSceneEventTarget::GetInstance();
}

void CountPoints(benchmark::State& state) {
    size_t filed = 0;
    // The tally restarts on each pass, so the counter shows one sweep of the registry and not a
    // sum over iterations.
    for (auto _ : state) {
        filed = 0;
        // Sweeps the values 0 to 75 as event types. A type whose list comes back null adds
        // nothing, and a type numbered 76 or higher would not be counted.
        for (int32_t k = 0; k < 76; ++k)
            if (const auto* list = Points().GetSceneEventPos(static_cast<SceneEventType>(k)))
                filed += list->size();
    }
    state.counters["points"] = static_cast<double>(filed);
}

// ---- lookups ----

void RandomSeat(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Points().GetRandomSceneEventPos(SceneEventType::PublicSit, nullptr, -1));
    // Looked up once after timing, only to report how many seats the random pick chose from; a
    // missing list reports 0.
    const auto* seats = Points().GetSceneEventPos(SceneEventType::PublicSit);
    state.counters["seats"] = seats ? static_cast<double>(seats->size()) : 0.0;
}

void RandomArrival(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Points().GetBirthEventBehaviour());
}

void HaveToilet(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Points().HaveToilet(RoleSex::Woman));
}

// One iteration makes two lookups, so the reported time covers the pair: 80 ns with
// lookups_per_iteration at 2 means about 40 ns each.
void DepartmentFixedPoint(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Points().GetCureEventBehaviour(DepartmentType::Poor, 1));
        benchmark::DoNotOptimize(Points().GetDepartmentDoctorEvent(DepartmentType::Poor));
    }
    state.counters["lookups_per_iteration"] = 2;
}

void PointByIndex(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Points().GetSceneEventToIndex(SceneEventType::talk, 2));
}

void ReceptionDesk(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Points().GetReceptionEventBehaviour());
}

// ---- take and free ----

void TakeAndFreeSeat(benchmark::State& state) {
    GameSceneEventTarget& points = Points();
    for (auto _ : state) {
        // The seat goes back within the same iteration, so the next one finds the pool as full as
        // before. Without the RecycleSeat call the loop would use up the free seats and go on to
        // time an empty pool.
        RoleEventBehaviour* seat = points.GetUseSeat();
        benchmark::DoNotOptimize(seat);
        points.RecycleSeat(seat);
    }
    // Read after the last seat was handed back, so no seat taken by this loop is still out.
    state.counters["free_seats"] = static_cast<double>(points.CanUseSeat.size());
}

void TakeAndFreeToilet(benchmark::State& state) {
    GameSceneEventTarget& points = Points();
    for (auto _ : state) {
        RoleEventBehaviour* toilet = points.GetUseToilet(RoleSex::Man);
        benchmark::DoNotOptimize(toilet);
        points.RecycleToilet(toilet);
    }
}

// Follows the seat pattern on the parking pool: one space is out at a time, and the counter is
// read once the last one has been returned.
void TakeAndFreeParking(benchmark::State& state) {
    GameSceneEventTarget& points = Points();
    for (auto _ : state) {
        RoleEventBehaviour* space = points.GetUseParking();
        benchmark::DoNotOptimize(space);
        points.RecycleParking(space);
    }
    state.counters["spaces"] = static_cast<double>(points.CanUseParking.size());
}

// Benchmarks run in the order they are registered by default. The point benchmarks therefore come
// before the first call to Full(), which unlocks every region and raises the furniture;
// registering them after the bonus benchmarks would measure them on that changed hospital.
BENCHMARK(CountPoints);
BENCHMARK(RandomSeat);
BENCHMARK(RandomArrival);
BENCHMARK(HaveToilet);
BENCHMARK(DepartmentFixedPoint);
BENCHMARK(PointByIndex);
BENCHMARK(ReceptionDesk);
BENCHMARK(TakeAndFreeSeat);
BENCHMARK(TakeAndFreeToilet);
BENCHMARK(TakeAndFreeParking);

// ---- bonus totals ----

struct FullHospital {
    std::vector<DepartmentType> departments;
    DepartmentType bought = DepartmentType::Poor;
    // Stays at -1 until OpenEverything meets the first furniture type of the bought department.
    int32_t boughtType = -1;
    // Sum of top levels, not a number of furniture types: two types that end at levels 10 and 12
    // add 22. Reported as furniture_levels.
    int32_t pieces = 0;
};

// Every area and department open, every furniture type at its top level, totals rebuilt.
FullHospital OpenEverything() {
    FullHospital full;
    auto& regions = PlayerMgr::GetInstance().HospitalAllData().RegionDataDic;
    // The region dictionary may be absent, in which case no region is unlocked and the departments
    // are still processed.
    if (regions)
        for (auto& [area, region] : *regions)
            region.IsUnLock = true;
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    PowerUpMgr& powerUps = PowerUpMgr::GetInstance();
    for (const DepartmentType department : data.GetAllDepartmentTypes()) {
        // A department without data is left out altogether, so it is missing from full.departments
        // and from the later recomputation too.
        if (!data.HasDepartmentData(department)) continue;
        data.SetDepartmentUnlock(department);
        DepartmentData& record = data.GetDepartmentData(department);
        // The furniture record is optional and must exist before Set is called on it below.
        if (!record.FurnitureData) record.FurnitureData.emplace();
        // Yields one cell per furniture type; each type is then raised straight to its highest
        // level. The first type seen in the bought department is kept for PurchaseRecompute, and
        // the test for a negative boughtType stops later types from replacing it.
        for (const FurnitureDataCell& first : furniture.GetDepartmentFurnitureFirstConfigID(department)) {
            const int32_t top = furniture.GetDepartmentFurnitureMaxLevel(department, first.type());
            record.FurnitureData->Set(first.type(), top);
            full.pieces += top;
            if (full.boughtType < 0 && department == full.bought) full.boughtType = first.type();
        }
        full.departments.push_back(department);
        // Runs after the loop over furniture so that the totals are computed from the final
        // levels.
        powerUps.UpdataDepartmentPowerUpDatas(department);
    }
    return full;
}

// The static makes the setup happen once per process. The library may call a benchmark function
// several times while it settles on an iteration count, and both bonus benchmarks share this one
// result.
FullHospital& Full() {
    static FullHospital full = OpenEverything();
    return full;
}

// A level-up of a top-level clinic piece: the purchase path with its one department's recomputation.
void PurchaseRecompute(benchmark::State& state) {
    // Called ahead of the loop so that the one-time opening of the hospital is not timed.
    FullHospital& full = Full();
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    for (auto _ : state)
        data.BuyDepartmentDevice(full.bought, full.boughtType);
    state.counters["clinic_kinds"] = static_cast<double>(
        PowerUpMgr::GetInstance().GetDepartmentPowerUpData(full.bought).PowerUpDataDic.Count());
}

// Every department's totals rebuilt, as after a purchase that moves hospital-wide figures.
void WholeHospitalRecompute(benchmark::State& state) {
    FullHospital& full = Full();
    PowerUpMgr& powerUps = PowerUpMgr::GetInstance();
    // One iteration is a full round over the departments, so the time per department is the
    // reported time divided by the departments counter.
    for (auto _ : state)
        for (const DepartmentType department : full.departments)
            powerUps.UpdataDepartmentPowerUpDatas(department);
    state.counters["departments"] = static_cast<double>(full.departments.size());
    state.counters["furniture_levels"] = static_cast<double>(full.pieces);
}

BENCHMARK(PurchaseRecompute)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeHospitalRecompute)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The last argument is a predicate that holds once the scene-point registry exists, which
    // Points() depends on.
    return bench_support::RunHospitalBenchmarks(
        argc, argv, "hospital_points_bench", [] { return GameSceneEventTarget::GetInstance() != nullptr; });
}
