// Frames of the hospital full of patients, headless: every area open, every clinic built, then
// half an hour of play with an extra arrival every second while there is room, so that patients
// stand at every stage of their visit (walking, queuing, talking, treated, staying, on a
// pastime). "patients" is how many were present while measured, "waiting" how many of them stood
// in a line or held for something; a waiting patient has no per-frame work of its own (its state
// acts on timers and events), only its animation.
//
// FullHospitalFrame is that hospital (about 140 patients, 158 characters). CrowdedHospitalFrame
// goes on from it to about 200 characters, the size the frame budget is set for: every staff
// post of the open departments hired, the big clinic's line made 30 patients longer, and ten
// more minutes of play with an arrival every second.
//
// Under callgrind, instrument only the measured frames (--instr-atstart=no
// --toggle-collect='*Frames*') and divide Engine::Step's inclusive cost by its calls.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "HospitalBench.h"
#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "characters/RoleType.h"
#include "core/PlayerMgr.h"
#include "data/DepartmentConfig.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/scene/Engine.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentType.h"
#include "support/HospitalWorld.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

// Half an hour of play (or what is asked), with a patient tapped in every second while there is
// room: a busy hospital with patients at every stage of their visit.
void Play(int seconds) {
    RoleMgr& roles = RoleMgr::GetInstance();
    for (int second = 0; second < seconds; ++second) {
        if (roles.IsCanCreatePatient()) roles.ClickCreatePatient();
        bench_support::Hospital().StepSeconds(1);
    }
}

// Every area and every clinic open, as a player who has built the whole hospital.
bool FullHospital() {
    testing_support::HospitalWorld::BuildAreasAndDepartments(4);
    Play(30 * 60);
    return RoleMgr::GetInstance().PatientCount() > 0;
}

// The clinic with the longest line in this hospital's rows takes `more` patients more.
void LengthenLongestLine(int32_t more) {
    auto& rows = Config::DepartmentConfig::getInstace().AllData;
    const int32_t hospital = PlayerMgr::GetInstance().CurrentHospitalID();
    Config::DepartmentConfig::CellPtr* longest = nullptr;
    for (auto& [key, row] : rows)
        if (row->hospital() == hospital && (!longest || row->patientlimit() > (*longest)->patientlimit()))
            longest = &row;
    if (!longest) return;
    const Config::DepartmentCell& r = **longest;
    *longest = std::make_shared<const Config::DepartmentCell>(
        r.hospital(), r.region(), r.icon(), r.img(), r.name(), r.type(), r.ObjName(), r.basic_money(),
        r.money(), r.money_unit(), r.diamond(), r.renown(), r.desc(), r.desc02(), r.cureDevice(),
        r.cureDevice_lock(), r.patientlimit() + more, r.powertype(), r.powermount(), r.unlockScale(),
        r.time(), r.powerid(), r.infotext());
}

// Every post of every open department filled with its first-level hire, as a player who bought
// them all.
void HireEveryone() {
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    for (const DepartmentType department : departments.GetAllUnlockedDepartmentTypes())
        for (const auto& [role, name] : EnumNames(RoleType{}).Entries())
            for (int32_t post = 0; post < 5; ++post) {
                const int32_t id = staff.GetStaffID(department, role, 1, post);
                if (id > 0 && data.GetDepartmentRoleTypeID(department, role, post) < 1)
                    departments.DepartmentStaffSetWork(department, id);
            }
}

// Once per program, after FullHospitalFrame has measured the hospital as it was.
void CrowdedHospital() {
    static bool crowded = false;
    if (crowded) return;
    crowded = true;
    HireEveryone();
    LengthenLongestLine(30);
    Play(10 * 60);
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

void Frames(benchmark::State& state) {
    bench_support::StartInstrumentation();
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
void FullHospitalFrame(benchmark::State& state) {
    Frames(state);
}
void CrowdedHospitalFrame(benchmark::State& state) {
    CrowdedHospital();
    Frames(state);
}
BENCHMARK(FullHospitalFrame)->Unit(benchmark::kMicrosecond)->Apply(bench_support::FixedFrames);
BENCHMARK(CrowdedHospitalFrame)->Unit(benchmark::kMicrosecond)->Apply(bench_support::FixedFrames);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunHospitalBenchmarks(argc, argv, "patients_bench", &FullHospital);
}
