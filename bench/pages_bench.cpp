// Opening the furniture level-up page of the department with the longest list, in the booted
// hospital: the show request and the frame in which the page fills its list, draws its cells and
// selects the first entry. The page is closed between runs, outside the timing.

#include <benchmark/benchmark.h>

#include "HospitalBench.h"
#include "data/FurnitureDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/scene/Engine.h"
#include "hospital/DepartmentDataMgr.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"

namespace {

// The department whose list has the most entries (staff types and furniture types).
DepartmentType LargestDepartment(int32_t& entries) {
    DepartmentType largest = DepartmentType::Unkown;
    entries = -1;
    for (DepartmentType type : DepartmentDataMgr::GetInstance().GetAllDepartmentTypes()) {
        const auto count =
            StaffConfigDataMgr::GetInstance().GetDepartmentAllRoleCount(type) +
            static_cast<int32_t>(FurnitureDataMgr::GetInstance().FurnitureConfigAllTypes(type).size());
        if (count > entries) {
            entries = count;
            largest = type;
        }
    }
    return largest;
}

void OpenFurnitureLevelUpOfLargestDepartment(benchmark::State& state) {
    engine::Engine& hospital = bench_support::Hospital();
    UIManager& pages = UIManager::GetInstance();
    int32_t entries = 0;
    const DepartmentType department = LargestDepartment(entries);
    // Opened as the game opens it: for an open department with its furniture record.
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    DepartmentData& record = data.GetDepartmentData(department);
    if (!record.FurnitureData) record.FurnitureData.emplace();
    data.SetDepartmentUnlock(department);
    for (auto _ : state) {
        pages.ShowPage<UIFurnitureLevelUp>(engine::Value(department));
        hospital.Step();  // the page fills its list in the frame after the show
        state.PauseTiming();
        pages.ClosePage<UIFurnitureLevelUp>();
        hospital.StepSeconds(0.5);
        state.ResumeTiming();
    }
    state.counters["entries"] = entries;
    state.SetLabel(std::string(engine::ToString(department)));
}
BENCHMARK(OpenFurnitureLevelUpOfLargestDepartment)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunHospitalBenchmarks(argc, argv, "pages_bench");
}
