// Frames of the hospital full of patients, headless: every area open, every clinic built, then
// half an hour of play with an extra arrival every second while there is room, so that patients
// stand at every stage of their visit (walking, queuing, talking, treated, staying, on a
// pastime). "patients" is how many were present while measured, "waiting" how many of them stood
// in a line or held for something; a waiting patient has no per-frame work of its own (its state
// acts on timers and events), only its animation.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "HospitalBench.h"
#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "engine/scene/Engine.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentType.h"
#include "hospital/RegionMgr.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

// Every area and every clinic open, as a player who has built the whole hospital.
bool FullHospital() {
    RegionMgr& regions = RegionMgr::GetInstance();
    for (int32_t area = 1; area <= 4; ++area) {
        if (regions.IsRegionUnlocked(area)) continue;
        regions.StartUnLockRegion(area);
        regions.UnLockFinsh(area);
    }
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    for (int32_t type = 1; type < 20; ++type) {
        const auto department = static_cast<DepartmentType>(type);
        if (!departments.GetDepartmentByType(department) || departments.IsDepartmentUnlock(department))
            continue;
        departments.StartUnlockDepartment(department);
        departments.FinishUnlockDepartment(department);
    }
    // Half an hour of play, with a patient tapped in every second while there is room: a busy
    // hospital with patients at every stage of their visit.
    RoleMgr& roles = RoleMgr::GetInstance();
    for (int second = 0; second < 30 * 60; ++second) {
        if (roles.IsCanCreatePatient()) roles.ClickCreatePatient();
        bench_support::Hospital().StepSeconds(1);
    }
    return roles.PatientCount() > 0;
}

int32_t WaitingPatients() {
    int32_t waiting = 0;
    const auto* patients =
        RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::Patient);
    if (!patients) return 0;
    for (const auto& [id, role] : *patients) {
        const RoleAI* ai = role.Get() ? role->GetRoleAI() : nullptr;
        const StateBase* state = ai && ai->RootState() ? ai->RootState()->GetCurrentState() : nullptr;
        if (!state) continue;
        const std::string& name = state->StateName();
        waiting += name == "Patient_WaitState" || name == "Patient_WaitDeviceErrorState" ||
                   name == "Patient_TalkWaitState" || name == "Patient_GuideWaitState";
    }
    return waiting;
}

void FullHospitalFrame(benchmark::State& state) {
    engine::Engine& hospital = bench_support::Hospital();
    double patients = 0, waiting = 0;
    int64_t samples = 0;
    for (auto _ : state) {
        hospital.Step();
        if (state.iterations() % 64 == 0) {
            state.PauseTiming();
            patients += RoleMgr::GetInstance().PatientCount();
            waiting += WaitingPatients();
            ++samples;
            state.ResumeTiming();
        }
    }
    state.counters["x_real_time"] =
        benchmark::Counter(kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (samples) {
        state.counters["patients"] = patients / static_cast<double>(samples);
        state.counters["waiting"] = waiting / static_cast<double>(samples);
    }
    state.counters["characters"] = RoleMgr::GetInstance().GetRoleCount();
}
BENCHMARK(FullHospitalFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunHospitalBenchmarks(argc, argv, "patients_bench", &FullHospital);
}
