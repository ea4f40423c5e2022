// Frames of the whole hospital with every department the player can open built and staffed at
// its maximum (every post of every kind hired), headless, after ten minutes of play with an extra
// arrival every second while there is room. "staff" is how many members of staff were present
// while measured, "at post" how many of them stood at their post in a working state, not
// walking: those must cost no per-frame work of their own (only their animation). The last
// benchmark takes every member of staff away and measures the same hospital without them: the
// difference is what the staff add to a frame, the patients they keep busy included.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HospitalBench.h"
#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "characters/RoleNavMeshAgent.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Engine.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentType.h"
#include "hospital/RegionMgr.h"
#include "staff/Nurse.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

constexpr DepartmentType kDepartments[] = {
    DepartmentType::Poor,      DepartmentType::Phone,      DepartmentType::OCD,    DepartmentType::CosPlay,
    DepartmentType::BigHead,   DepartmentType::GreenHat,   DepartmentType::Frog,   DepartmentType::Zombie,
    DepartmentType::Reception, DepartmentType::Recovery,   DepartmentType::Ward,   DepartmentType::Pharmacy,
    DepartmentType::ToolRoom,  DepartmentType::Toilet,     DepartmentType::Lounge, DepartmentType::Dining,
    DepartmentType::Casualty,  DepartmentType::DeanOffice,
};
// Not the guard room: the player can never open it (its unlock page only shows a tip), so it is
// never staffed in play; its nurse row, hired here, asks for patients at a room that has no
// queue and logs an error at every check.

constexpr RoleType kStaffKinds[] = {
    RoleType::Doctor,    RoleType::Nurse,         RoleType::Reception,     RoleType::PharmacyNurse,
    RoleType::WardNurse, RoleType::RecoveryNurse, RoleType::CasualtyNurse, RoleType::Cleaners,
    RoleType::Cook,      RoleType::Waiter,        RoleType::Dean,          RoleType::RealCleaners,
};

// Every post of every kind of the department that has a level-1 row, hired as the player would.
void HireEveryPost(DepartmentType department) {
    const StaffConfigDataMgr& rows = StaffConfigDataMgr::GetInstance();
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    for (RoleType kind : kStaffKinds)
        for (int32_t post = 1; post <= 8; ++post) {
            const int32_t row = rows.GetStaffID(department, kind, 1, post);
            if (row <= 0 || data.GetDepartmentRoleTypeID(department, kind, post) > 0) continue;
            DepartmentMgr::GetInstance().DepartmentStaffSetWork(department, row);
        }
}

void Play(int32_t minutes) {
    RoleMgr& roles = RoleMgr::GetInstance();
    for (int second = 0; second < minutes * 60; ++second) {
        if (roles.IsCanCreatePatient()) roles.ClickCreatePatient();
        bench_support::Hospital().StepSeconds(1);
    }
}

// The staff filed by the registry, department by department.
std::vector<Nurse*> Staff() {
    std::vector<Nurse*> staff;
    const RoleMgr& roles = RoleMgr::GetInstance();
    for (DepartmentType department : kDepartments)
        for (RoleType kind : kStaffKinds)
            if (const auto* filed = roles.GetAllRoleTypeRole(department, kind))
                for (const auto& [post, role] : *filed)
                    if (auto* nurse = dynamic_cast<Nurse*>(role.Get())) staff.push_back(nurse);
    return staff;
}

bool AtPost(Nurse& nurse) {
    const RoleNavMeshAgent* agent = nurse.GetNavMeshAgent();
    const engine::NavMeshAgent* walker = agent ? agent->NavMeshAgent() : nullptr;
    return nurse.IsWorking() && !(walker && glm::length(walker->velocity()) > 0.01f);
}

// The whole hospital built, every post filled, ten minutes of play.
bool FullyStaffedHospital() {
    RegionMgr& regions = RegionMgr::GetInstance();
    for (int32_t area = 1; area <= 4; ++area) {
        if (regions.IsRegionUnlocked(area)) continue;
        regions.StartUnLockRegion(area);
        regions.UnLockFinsh(area);
    }
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    for (DepartmentType department : kDepartments) {
        if (!departments.GetDepartmentByType(department)) continue;
        if (!departments.IsDepartmentUnlock(department)) {
            departments.StartUnlockDepartment(department);
            departments.FinishUnlockDepartment(department);
        }
        HireEveryPost(department);
    }
    Play(10);
    return !Staff().empty();
}

void Measure(benchmark::State& state) {
    bench_support::StartInstrumentation();
    engine::Engine& hospital = bench_support::Hospital();
    double staff = 0, atPost = 0, patients = 0;
    int64_t samples = 0;
    for (auto _ : state) {
        hospital.Step();
        if (state.iterations() % 64 == 0) {
            state.PauseTiming();
            for (Nurse* nurse : Staff()) {
                ++staff;
                atPost += AtPost(*nurse) ? 1 : 0;
            }
            patients += RoleMgr::GetInstance().PatientCount();
            ++samples;
            state.ResumeTiming();
        }
    }
    state.counters["x_real_time"] =
        benchmark::Counter(kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (samples) {
        state.counters["staff"] = staff / static_cast<double>(samples);
        state.counters["at_post"] = atPost / static_cast<double>(samples);
        state.counters["patients"] = patients / static_cast<double>(samples);
    }
}

void FullyStaffedHospitalFrame(benchmark::State& state) {
    Measure(state);
}
BENCHMARK(FullyStaffedHospitalFrame)->Unit(benchmark::kMicrosecond)->Apply(bench_support::FixedFrames);

// The same hospital a second after every member of staff went back to the pool.
void HospitalWithoutStaffFrame(benchmark::State& state) {
    static bool emptied = false;
    if (!emptied) {
        std::vector<engine::Ref<RoleBase>> staff;
        for (Nurse* nurse : Staff())
            staff.emplace_back(nurse);
        for (const engine::Ref<RoleBase>& role : staff)
            if (RoleBase* live = role.Get()) live->Recycle();
        bench_support::Hospital().StepSeconds(1);
        emptied = true;
    }
    Measure(state);
}
BENCHMARK(HospitalWithoutStaffFrame)->Unit(benchmark::kMicrosecond)->Apply(bench_support::FixedFrames);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunHospitalBenchmarks(argc, argv, "staff_bench", &FullyStaffedHospital);
}
