// Opening the furniture level-up page of the department with the longest list, in the booted
// hospital: the show request and the frame in which the page fills its list, draws its cells and
// selects the first entry. The page is closed between runs, outside the timing.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "core/RegisterAllTypes.h"
#include "core/SingletonRegistry.h"
#include "data/FurnitureDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "hospital/DepartmentDataMgr.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"

namespace {

std::unique_ptr<engine::Engine> g_engine;

bool Boot() {
    engine::Engine::Options options;
    options.fixedStep = true;
    options.seed = 12345;
    g_engine = std::make_unique<engine::Engine>(options);
    engine::Engine& hospital = *g_engine;
    engine::PlatformSettings platform;
    platform.locale = engine::DeviceLocale{};
    engine::Platform::Get().Configure(std::move(platform));
    hospital.Service<engine::Assets>();
    RegisterAllTypes();
    if (!hospital.scenes().LoadScene("Login")) return false;
    hospital.StepSeconds(38);
    return hospital.scenes().activeScene().name() == "test03";
}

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
    engine::Engine& hospital = *g_engine;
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!Boot()) {
        std::fprintf(stderr, "pages_bench: the hospital scene did not load\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Strake::Common::SingletonRegistry::DestroyAll();
    g_engine.reset();
    return 0;
}
