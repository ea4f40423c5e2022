// An hour of a game on the authored hospital with the restaurant, lounge, dean's office, tool room
// and emergency room built: the staff serve the lines, rest, eat, are scolded, repair a breakdown
// and treat the emergency patients; no member of staff is stuck on a break, and nothing the staff
// reserved stays reserved once they are gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <utility>

#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "characters/Role_EatState.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "data/StaffConfigDataMgr.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/RegionMgr.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/Patient.h"
#include "staff/CasualtyMgr.h"
#include "staff/Cleaner.h"
#include "staff/DiningMgr.h"
#include "staff/Nurse.h"
#include "staff/RestMgr.h"
#include "staff/StaffScoldedMgr.h"

namespace {

std::map<GameEvent, int>* s_counts = nullptr;

void CountStaffEvent(int32_t key, const QEventSystem::Args&) {
    if (s_counts) ++(*s_counts)[static_cast<GameEvent>(key)];
}

constexpr GameEvent kCounted[] = {GameEvent::CurePatient, GameEvent::CasualtyCureFinish,
                                  GameEvent::FinishFixDepartmentDevice, GameEvent::RoleStartEatFood,
                                  GameEvent::DeanCanCurseStaff};

class StaffScenarioTest : public StartupTest {
  protected:
    void TearDown() override {
        for (GameEvent key : kCounted)
            QEventSystem::UnRegisterEvent(key, &CountStaffEvent);
        s_counts = nullptr;
        StartupTest::TearDown();
    }

    // The player opens the department's area and builds it.
    static void Build(DepartmentType department) {
        DepartmentMgr& departments = DepartmentMgr::GetInstance();
        const auto row = departments.GetDepartmentSceneInfoCell(department);
        ASSERT_TRUE(row) << engine::ToString(department);
        RegionMgr::GetInstance().StartUnLockRegion(row->region());
        RegionMgr::GetInstance().UnLockFinsh(row->region());
        departments.StartUnlockDepartment(department);
        departments.FinishUnlockDepartment(department);
        ASSERT_TRUE(departments.IsDepartmentUnlock(department)) << engine::ToString(department);
    }

    static bool IsBreak(const std::string& state) {
        return state.rfind("Role_", 0) == 0 || state == "Staff_RestState" || state == "Staff_Scolded_State";
    }
};

TEST_F(StaffScenarioTest, AnHourWithEveryStaffRoomBuilt) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    std::map<GameEvent, int> counts;
    s_counts = &counts;
    for (GameEvent key : kCounted)
        QEventSystem::RegisterEvent(key, &CountStaffEvent);
    for (DepartmentType d : {DepartmentType::Dining, DepartmentType::Lounge, DepartmentType::DeanOffice,
                             DepartmentType::ToolRoom, DepartmentType::Casualty})
        Build(d);
    // The restaurant staffed at every post the staff table has: each has its stove or its post.
    for (RoleType kind : {RoleType::Cook, RoleType::Waiter})
        for (int32_t post = 1; post <= 3; ++post) {
            const int32_t row =
                StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Dining, kind, 1, post);
            ASSERT_GT(row, 0);
            if (DepartmentDataMgr::GetInstance().GetDepartmentRoleTypeID(DepartmentType::Dining, kind, post) <
                1)
                DepartmentMgr::GetInstance().DepartmentStaffSetWork(DepartmentType::Dining, row);
            EXPECT_NE(RoleMgr::GetInstance().GetRoleBase(DepartmentType::Dining, kind, post), nullptr)
                << engine::ToString(kind) << " " << post;
        }
    const auto clinics = DepartmentMgr::GetInstance().GetUnlockedCureDepartmentList();
    ASSERT_FALSE(clinics.empty());

    // Seconds each kind of staff spent in each state, and the longest unbroken stretch of a break.
    std::map<std::string, std::map<std::string, int>> seconds;
    std::map<int32_t, std::pair<std::string, int>> since;
    std::map<std::string, int> longestBreak;
    int repairedAt = -1;
    for (int s = 0; s < 60 * 60; ++s) {
        // A breakdown a minute in, as the device's wear would bring sooner or later.
        if (s == 60) DepartmentDataMgr::GetInstance().SetDepartmentDeviceError(clinics.front(), 1);
        StepSeconds(1);
        if (s >= 60 && repairedAt < 0 &&
            !DepartmentDataMgr::GetInstance().GetDepartmentDeviceIsError(clinics.front(), 1))
            repairedAt = s;
        for (const RoleBase* role :
             RoleMgr::GetInstance().GetRoleParent().GetComponentsInChildren<RoleBase>()) {
            if (role->RoleType() == RoleType::Patient) continue;
            const RoleAI* ai = role->GetRoleAI();
            const StateBase* state = ai && ai->RootState() ? ai->RootState()->GetCurrentState() : nullptr;
            if (!state) continue;
            const std::string kind = engine::ToString(role->RoleType());
            ++seconds[kind][state->StateName()];
            auto& [name, from] = since[role->GetID()];
            if (name != state->StateName()) {
                name = state->StateName();
                from = s;
            }
            if (IsBreak(name)) {
                int& longest = longestBreak[kind + " " + name];
                longest = std::max(longest, s - from + 1);
            }
        }
    }
    for (const auto& [kind, states] : seconds) {
        std::cout << kind << ":";
        for (const auto& [name, n] : states)
            std::cout << " " << name << "=" << n;
        std::cout << "\n";
    }
    std::cout << "treatments " << counts[GameEvent::CurePatient] << ", emergency "
              << counts[GameEvent::CasualtyCureFinish] << ", repairs "
              << counts[GameEvent::FinishFixDepartmentDevice] << ", meals "
              << counts[GameEvent::RoleStartEatFood] << ", scoldings " << counts[GameEvent::DeanCanCurseStaff]
              << "\n";

    EXPECT_GT(seconds["Reception"]["Nurse_WorkingState"], 0) << "the reception nurse serves her line";
    EXPECT_GT(seconds["Doctor"]["Doctor_WorkingState"], 0) << "doctors see patients";
    EXPECT_GT(counts[GameEvent::CurePatient], 5) << "patients are treated";
    int rested = 0;
    for (const auto& [kind, states] : seconds)
        rested += states.count("Staff_RestState") ? states.at("Staff_RestState") : 0;
    EXPECT_GT(rested, 0) << "tired staff rest in the lounge";
    // Whether a handyman's or a sweeper's rolls chose a meal is chance; one sent to eat is served.
    {
        RoleBase* sweeper =
            RoleMgr::GetInstance().GetRoleBase(DepartmentType::Toilet, RoleType::RealCleaners, 1);
        ASSERT_NE(sweeper, nullptr);
        // A patient may take the last free seat first, or something call the sweeper away: it is
        // sent again, a few times at most.
        FSMState& root = *sweeper->GetRoleAI()->RootState();
        bool ate = false;
        for (int attempt = 0; attempt < 4 && !ate; ++attempt) {
            for (int waited = 0; waited < 120 && !DiningMgr::GetInstance().IsCanEat(); ++waited)
                StepSeconds(1);
            ASSERT_TRUE(DiningMgr::GetInstance().IsCanEat()) << "the restaurant stays full";
            root.ChangeState<Role_EatState>();
            for (int frame = 0; frame < 90 * 60 && !ate && root.IsCurrentState<Role_EatState>(); ++frame) {
                StepFrames(1);
                ate = root.IsCurrentState<Role_EatState>() &&
                      root.GetState<Role_EatState>()->RootEatState().IsCurrentState<Role_Eat_EatingState>();
            }
        }
        EXPECT_TRUE(ate) << "a sweeper sent to eat is served in the restaurant";
    }
    EXPECT_GT(counts[GameEvent::RoleStartEatFood], 0) << "a cook and a waiter serve the meals";
    EXPECT_GT(seconds["Cook"]["Cook_CookingState"], 0);
    EXPECT_GT(seconds["Waiter"]["Waiter_GetFoodState"], 0);
    EXPECT_GT(counts[GameEvent::FinishFixDepartmentDevice], 0) << "the breakdown is repaired";
    EXPECT_GT(repairedAt, 60) << "the forced breakdown is repaired";
    EXPECT_LT(repairedAt, 60 + 5 * 60) << "within five minutes";
    EXPECT_GT(counts[GameEvent::CasualtyCureFinish], 0) << "ambulance patients are treated";
    EXPECT_GT(counts[GameEvent::DeanCanCurseStaff], 0) << "the dean scolds";
    for (const auto& [what, longest] : longestBreak)
        EXPECT_LT(longest, 10 * 60) << what << " lasted " << longest << " s: stuck on a break";

    // Once every character is gone, nothing the staff held is held any more. (An ambulance may
    // bring a new patient in the frames after: its bed is not one the gone characters held.)
    const int32_t firstNewId = RoleMgr::GetInstance().roleID;
    RoleMgr::GetInstance().Clear();
    StepFrames(2);
    GameSceneEventTarget& points = *GameSceneEventTarget::GetInstance();
    EXPECT_EQ(RestMgr::GetInstance().GetUseingCount(), 0) << "lounge points";
    EXPECT_EQ(DiningMgr::GetInstance().roleEatFootStateList.Count(), 0) << "restaurant seats";
    for (const CasualtyMgr::CasualtyCureInfo& bed : CasualtyMgr::GetInstance().Entries()) {
        const Patient* patient = bed.Patient.Get();
        EXPECT_TRUE(patient && patient->GetID() >= firstNewId) << "emergency beds";
    }
    EXPECT_FALSE(StaffScoldedMgr::GetInstance().IsScoldedIng()) << "the dean's visitor";
    EXPECT_TRUE(CureDeviceQueueCtrl::GetInstance().UseingCurerole.empty()) << "devices";
    for (const auto& [type, benches] : CureDeviceQueueCtrl::GetInstance().CureDeviceNurses)
        for (const auto& [index, nurse] : benches)
            EXPECT_FALSE(nurse.Get()) << "workbench " << index << " of " << engine::ToString(type);
    for (const auto& [type, lists] : DepartmentMgr::GetInstance().departmentErrorCleaners)
        for (const auto& [index, cleaners] : lists)
            for (const auto& cleaner : cleaners)
                EXPECT_FALSE(cleaner.Get()) << "repair list of device " << index;
    EXPECT_TRUE(points.UseingSeat.empty()) << "seats";
    EXPECT_TRUE(points.UseingToilet.empty()) << "toilets";
    EXPECT_TRUE(points.UseingWash.empty()) << "wash basins";
    EXPECT_TRUE(points.UseingDrinking.empty()) << "water dispensers";
}

}  // namespace
