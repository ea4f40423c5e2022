// The whole hospital: every area and room a player can buy built, all furniture bought and every
// post hired through the game's managers; then two hours of play (one in the sanitizer build). The test plays
// only the player's part (it taps patients in and taps the parked award cars); everything else comes from the
// game's own rolls, and a visitor no roll brought by half time is called through its manager's own creation.
// Every kind of incident happens; the cured patients reach the rooms they are sent to and pay there; the
// staff rest as their work tires them, eat and are scolded; the doctors are at their desks most of the time;
// nobody stays in one state longer than its behaviour allows; nothing is logged as an error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "characters/RoleType.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "incidents/AwardCar.h"
#include "incidents/AwardCarAI.h"
#include "incidents/SpyMgr.h"
#include "patients/CureResultType.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"
#include "patients/PatientMoneyItem.h"
#include "support/BusRecorder.h"
#include "support/HospitalWorld.h"
#include "support/StateLimits.h"
#include "support/StuckWatcher.h"

namespace {

constexpr uint32_t kScenarioSeed = 20261230;
// The sanitizer build plays one hour: two there take over five minutes, near the test time-out
// on a loaded machine.
#if defined(__SANITIZE_ADDRESS__)
constexpr int32_t kScenarioSeconds = 60 * 60;
#else
constexpr int32_t kScenarioSeconds = 2 * 60 * 60;
#endif
constexpr int32_t kRareVisitorsAt = kScenarioSeconds / 2;
constexpr double kHours = kScenarioSeconds / 3600.0;

// The rooms a cured patient may be sent to, and the state of its stay there.
constexpr std::pair<DepartmentType, const char*> kStayRooms[] = {
    {DepartmentType::Pharmacy, "Patient_PharmacyState"},
    {DepartmentType::Ward, "Patient_InHospitalState"},
    {DepartmentType::Recovery, "Patient_RecoveryState"},
};

class WholeHospitalScenarioTest : public StartupTest,
                                  protected testing_support::BusRecorder<WholeHospitalScenarioTest> {
  protected:
    static constexpr GameEvent kRecorded[] = {
        GameEvent::CreatePatient,
        GameEvent::CurePatient,
        GameEvent::PatientCureFinish,
        GameEvent::BuyMedicine,
        GameEvent::GiveMedicine,
        GameEvent::WardFinish,
        GameEvent::RecoveryFinish,
        GameEvent::CasualtyCureFinish,
        GameEvent::DropTrash,
        GameEvent::CleanTrash,
        GameEvent::CreateGhost,
        GameEvent::RemoveGhost,
        GameEvent::CreateDeath,
        GameEvent::CreateSpy,
        GameEvent::StartFight,
        GameEvent::FightResult,
        GameEvent::AddClickAwardCar,
        GameEvent::GetClickCarAward,
        GameEvent::DepartmentDeviceError,
        GameEvent::FinishFixDepartmentDevice,
        GameEvent::RoleRestFinish,
        GameEvent::RoleStartEatFood,
        GameEvent::StartStaffScolded,
        GameEvent::StaffScoldedFinish,
    };

    void SetUp() override {
        StartupTest::SetUp();
        events().clear();
    }
    void TearDown() override {
        QEventSystem::UnRegisterEvent(GameEvent::CurePatient, &WholeHospitalScenarioTest::OnCure);
        s_test = nullptr;
        for (GameEvent key : kRecorded)
            QEventSystem::UnRegisterEvent(key, &WholeHospitalScenarioTest::Record);
        events().clear();
        StartupTest::TearDown();
    }

    static int32_t Sent(GameEvent key) { return static_cast<int32_t>(EventsOf(key).size()); }
    static int32_t Cures(CureResultType result) {
        int32_t n = 0;
        for (const auto& e : EventsOf(GameEvent::CurePatient))
            n += e.args.size() > 1 && e.args[1].AsEnum<CureResultType>() == result;
        return n;
    }
    // A deadly fight leaves a prisoner, whom the police officer it calls arrests.
    static int32_t Arrests() {
        int32_t n = 0;
        for (const auto& e : EventsOf(GameEvent::FightResult))
            n += !e.args.empty() && e.args[0].IsObject() && e.args[0].AsObject() != nullptr;
        return n;
    }
    // The kinds of the characters the sends of a key name first.
    static std::map<RoleType, int32_t> KindsOf(GameEvent key) {
        std::map<RoleType, int32_t> kinds;
        for (const auto& e : EventsOf(key))
            if (!e.args.empty() && e.args[0].IsObject())
                if (const RoleBase* role = e.args[0].AsRef<RoleBase>().Get()) ++kinds[role->RoleType()];
        return kinds;
    }

    // The wall clock runs with the game: cool-downs and boosts end on it.
    void PlaySecond() {
        clock().Advance(engine::TimeSpan(0, 0, 1));
        StepSeconds(1);
    }

    static void ClaimParkedCars() {
        if (const auto* cars =
                RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::AwardCar))
            for (const auto& [id, role] : *cars)
                if (auto* car = dynamic_cast<AwardCar*>(role.Get()))
                    if (AwardCarAI* ai = car->GetAwardCarAI();
                        ai && !ai->IsClaimed() && ai->IsCurrentState<Car_WaitClickState>())
                        ai->ClickRole();
    }

    // The visitors no roll brought by half time come through their managers' own creation.
    static void CallRareVisitors() {
        RoleMgr& roles = RoleMgr::GetInstance();
        if (Sent(GameEvent::CreateSpy) == 0) SpyMgr::GetInstance().AddSpy(roles.CreateSpy());
        if (Sent(GameEvent::CreateDeath) == 0) roles.CreateDeath();
    }

    // The first of the rooms after a cure that the route from its cursor on leads to.
    static std::optional<DepartmentType> NextStay(const RoleBase& role) {
        const auto* patient = dynamic_cast<const Patient*>(&role);
        const PatientData* data = patient ? patient->PatientData() : nullptr;
        if (!data) return std::nullopt;
        for (size_t i = static_cast<size_t>(data->Index()); i < data->RoleEventBehaviourList.size(); ++i) {
            const RoleEventBehaviour* point = data->RoleEventBehaviourList[i].Get();
            if (!point || point->GetSceneEventType() != SceneEventType::talk) continue;
            for (const auto& [room, state] : kStayRooms)
                if (point->GetDepartmentType() == room) return room;
        }
        return std::nullopt;
    }

    // Where a cured patient is sent, as its route says when the cure is announced.
    static void OnCure(int32_t, const QEventSystem::Args& args) {
        if (!s_test || args.size() < 2 || args[1].AsEnum<CureResultType>() != CureResultType::Success) return;
        if (const RoleBase* patient = args[0].AsRef<RoleBase>().Get())
            if (const auto room = NextStay(*patient)) s_test->sent[*room].insert(patient->GetID());
    }

    // One second of the patients seen from outside: who stays in which room, and where a patient
    // leaving the pharmacy goes next.
    void WatchPatients() {
        std::map<int32_t, std::string> now;
        for (const RoleBase* role :
             RoleMgr::GetInstance().GetRoleParent().GetComponentsInChildren<RoleBase>()) {
            if (role->RoleType() != RoleType::Patient) continue;
            const RoleAI* ai = role->GetRoleAI();
            const StateBase* state = ai && ai->RootState() ? ai->RootState()->GetCurrentState() : nullptr;
            if (!state) continue;
            const int32_t id = role->GetID();
            now[id] = state->StateName();
            for (const auto& [room, name] : kStayRooms)
                if (state->StateName() == name) stayed[room].insert(id);
            const auto before = patientStates.find(id);
            if (before != patientStates.end() && before->second == "Patient_PharmacyState" &&
                state->StateName() != before->second)
                if (const auto room = NextStay(*role); room && *room != DepartmentType::Pharmacy) {
                    sent[*room].insert(id);
                    if ((*room == DepartmentType::Ward) != (id % 2 == 0)) ++wrongRoomAfterPharmacy;
                }
        }
        patientStates = std::move(now);
    }

    // The coins thrown in the rooms after a cure, by room: how many, and how many at the room's pay.
    void CountCoins() {
        std::set<std::pair<const PatientMoneyItem*, uint32_t>> now;
        for (const PatientMoneyItem* coin :
             GameMgr::GetInstance().MoneyParent().GetComponentsInChildren<PatientMoneyItem>()) {
            const std::pair<const PatientMoneyItem*, uint32_t> life{coin, coin->gameObject().life()};
            now.insert(life);
            if (coinsSeen.count(life)) continue;
            engine::Vector3 at = coin->gameObject().transform().position();
            for (const auto& [room, state] : kStayRooms) {
                const DepartmentBehaviour* box = DepartmentMgr::GetInstance().GetDepartmentBehaviour(room);
                const engine::BoxCollider* collider = box ? box->DepartmentClickBox() : nullptr;
                if (!collider) continue;
                const auto bounds = collider->bounds();
                at.y = bounds.center.y;
                if (!bounds.Contains(at)) continue;
                Coins& coins = coinsIn[room];
                ++coins.count;
                const auto pay =
                    static_cast<int32_t>(DepartmentMgr::GetInstance().GetDepartmentPayMoney(room));
                coins.atPay += coin->Money() == pay ? 1 : 0;
            }
        }
        coinsSeen = std::move(now);
    }

    // Seconds each kind of staff spent in each state of its brain, and who they are.
    void CountStaff() {
        for (const RoleBase* role :
             RoleMgr::GetInstance().GetRoleParent().GetComponentsInChildren<RoleBase>()) {
            if (role->RoleType() == RoleType::Patient) continue;
            const RoleAI* ai = role->GetRoleAI();
            const StateBase* state = ai && ai->RootState() ? ai->RootState()->GetCurrentState() : nullptr;
            if (!state) continue;
            ++staffSeconds[role->RoleType()][state->StateName()];
            members[role->RoleType()].insert(role->GetID());
        }
    }
    int32_t StaffSeconds(RoleType kind) const {
        int32_t n = 0;
        if (const auto found = staffSeconds.find(kind); found != staffSeconds.end())
            for (const auto& [state, seconds] : found->second)
                n += seconds;
        return n;
    }
    int32_t StaffSeconds(RoleType kind, const std::string& state) const {
        const auto found = staffSeconds.find(kind);
        if (found == staffSeconds.end()) return 0;
        const auto in = found->second.find(state);
        return in == found->second.end() ? 0 : in->second;
    }
    int32_t Members(RoleType kind) const {
        const auto found = members.find(kind);
        return found == members.end() ? 0 : static_cast<int32_t>(found->second.size());
    }

    struct Coins {
        int32_t count = 0;
        int32_t atPay = 0;
    };
    static inline WholeHospitalScenarioTest* s_test = nullptr;
    std::map<DepartmentType, std::set<int32_t>> sent, stayed;
    std::map<int32_t, std::string> patientStates;
    int32_t wrongRoomAfterPharmacy = 0;
    std::map<DepartmentType, Coins> coinsIn;
    std::set<std::pair<const PatientMoneyItem*, uint32_t>> coinsSeen;
    std::map<RoleType, std::map<std::string, int32_t>> staffSeconds;
    std::map<RoleType, std::set<int32_t>> members;
};

TEST_F(WholeHospitalScenarioTest, TwoHoursOfTheWholeHospital) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    engine::SharedRandom().Seed(kScenarioSeed);
    for (GameEvent key : kRecorded)
        QEventSystem::RegisterEvent(key, &WholeHospitalScenarioTest::Record);
    s_test = this;
    QEventSystem::RegisterEvent(GameEvent::CurePatient, &WholeHospitalScenarioTest::OnCure);
    testing_support::HospitalWorld::BuildWholeHospital();

    testing_support::StuckWatcher watcher(testing_support::StateLimits::Hospital(),
                                          testing_support::StateLimits::kLongestWalk);
    RoleMgr& roles = RoleMgr::GetInstance();
    for (int32_t second = 0; second < kScenarioSeconds; ++second) {
        if (second % 4 == 0 && roles.IsCanCreatePatient()) roles.ClickCreatePatient();
        PlaySecond();
        ClaimParkedCars();
        if (second == kRareVisitorsAt) CallRareVisitors();
        watcher.Watch(second);
        WatchPatients();
        CountCoins();
        CountStaff();
    }

    std::cout << "patients " << Sent(GameEvent::CreatePatient) << ", cured " << Cures(CureResultType::Success)
              << " failed " << Cures(CureResultType::Failed) << " died " << Cures(CureResultType::Death)
              << "; litter " << Sent(GameEvent::DropTrash) << " cleaned " << Sent(GameEvent::CleanTrash)
              << ", ghosts " << Sent(GameEvent::CreateGhost) << ", reaper " << Sent(GameEvent::CreateDeath)
              << ", spy " << Sent(GameEvent::CreateSpy) << ", fights " << Sent(GameEvent::StartFight)
              << " arrests " << Arrests() << ", award cars " << Sent(GameEvent::AddClickAwardCar)
              << ", breakdowns " << Sent(GameEvent::DepartmentDeviceError) << ", emergency "
              << Sent(GameEvent::CasualtyCureFinish) << "\n";
    for (const auto& [room, state] : kStayRooms)
        std::cout << engine::ToString(room) << ": sent " << sent[room].size() << ", stayed "
                  << stayed[room].size() << ", coins " << coinsIn[room].count << " (" << coinsIn[room].atPay
                  << " at its pay)\n";
    for (const auto& [kind, n] : KindsOf(GameEvent::RoleRestFinish))
        std::cout << "rests of " << engine::ToString(kind) << ": " << n << " by " << Members(kind) << "\n";
    for (const auto& [what, longest] : watcher.Longest())
        if (longest > 60) std::cout << "longest " << what << ": " << longest << " s\n";

    // Every kind of incident.
    EXPECT_GT(Sent(GameEvent::CreateGhost), 0) << "ghosts";
    EXPECT_GT(Sent(GameEvent::RemoveGhost), 0) << "ghosts caught";
    EXPECT_GT(Sent(GameEvent::CreateDeath), 0) << "the reaper";
    EXPECT_GT(Sent(GameEvent::CreateSpy), 0) << "the spy";
    EXPECT_GT(Sent(GameEvent::StartFight), 0) << "fights";
    EXPECT_GT(Arrests(), 0) << "arrests";
    EXPECT_GT(Sent(GameEvent::AddClickAwardCar), 0) << "award cars";
    EXPECT_EQ(Sent(GameEvent::GetClickCarAward), Sent(GameEvent::AddClickAwardCar))
        << "each award car claimed";
    EXPECT_GT(Sent(GameEvent::DropTrash), 0) << "litter dropped";
    EXPECT_GT(Sent(GameEvent::CleanTrash), 0) << "litter cleaned";
    EXPECT_GT(Sent(GameEvent::DepartmentDeviceError), 0) << "breakdowns";
    EXPECT_GE(Sent(GameEvent::FinishFixDepartmentDevice), Sent(GameEvent::DepartmentDeviceError) - 3)
        << "breakdowns repaired (at most three devices may still be under repair)";
    EXPECT_GT(Sent(GameEvent::CasualtyCureFinish), 0) << "emergency treatments";

    // The rooms after a cure: a patient sent there gets there (those on the way when the play
    // ends, led off by the spy or taken by the reaper excepted), pays the room's pay there, and
    // after the pharmacy an even patient goes on to the ward and an odd one to the recovery room.
    const int32_t successes = Cures(CureResultType::Success);
    const std::map<DepartmentType, int32_t> finished = {
        {DepartmentType::Pharmacy, Sent(GameEvent::BuyMedicine)},
        {DepartmentType::Ward, Sent(GameEvent::WardFinish)},
        {DepartmentType::Recovery, Sent(GameEvent::RecoveryFinish)}};
    for (const auto& [room, state] : kStayRooms) {
        const std::string name(engine::ToString(room));
        int32_t arrived = 0;
        for (int32_t id : sent[room])
            arrived += stayed[room].count(id) ? 1 : 0;
        EXPECT_GE(static_cast<double>(sent[room].size()), 0.1 * successes)
            << name << ": " << sent[room].size() << " of " << successes << " cured patients sent there";
        EXPECT_GE(arrived, 0.95 * static_cast<double>(sent[room].size()))
            << name << ": " << arrived << " of the " << sent[room].size() << " patients sent there arrived";
        // A pharmacy customer pays once the medicine is handed over, after the purchase starts.
        EXPECT_LE(coinsIn[room].count, finished.at(room)) << name << ": coins against stays";
        EXPECT_GE(coinsIn[room].count, finished.at(room) - 4) << name << ": coins against stays";
        EXPECT_EQ(coinsIn[room].atPay, coinsIn[room].count) << name << ": every coin at the room's pay";
    }
    EXPECT_EQ(wrongRoomAfterPharmacy, 0)
        << "after the pharmacy, even patients go to the ward, odd ones to recovery";

    // Staff rest as their work tires them. Stamina starts at 100 to 200 and comes back so after a
    // rest (plus the lounge's bonus); a rest needs it at 29 or less: each rest but the first of
    // a member takes at least 71 points of work, and each point of work is charged once. Each
    // cure costs its clinic's doctor and the nurse at the device 5, a ward, recovery or pharmacy
    // patient served its nurse 5, a dish the cook and the waiter 5 each, a ghost caught its
    // handyman 10, a piece of litter swept its sweeper 10. At least a quarter of the work a kind
    // can do between rests ends in one.
    const double bonus =
        PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Lounge, PowerUpType::AddStaffPhysical);
    const std::map<RoleType, int32_t> work = {
        {RoleType::Doctor, 5 * Sent(GameEvent::PatientCureFinish)},
        {RoleType::Nurse, 5 * Sent(GameEvent::PatientCureFinish)},
        {RoleType::WardNurse, 5 * Sent(GameEvent::WardFinish)},
        {RoleType::RecoveryNurse, 5 * Sent(GameEvent::RecoveryFinish)},
        {RoleType::PharmacyNurse, 5 * Sent(GameEvent::GiveMedicine)},
        {RoleType::Cook, 5 * Sent(GameEvent::RoleStartEatFood)},
        {RoleType::Waiter, 5 * Sent(GameEvent::RoleStartEatFood)},
        {RoleType::Cleaners, 10 * Sent(GameEvent::RemoveGhost)},
        {RoleType::RealCleaners, 10 * Sent(GameEvent::CleanTrash)},
    };
    const auto rests = KindsOf(GameEvent::RoleRestFinish);
    for (const auto& [kind, points] : work) {
        const std::string name(engine::ToString(kind));
        const int32_t n = rests.count(kind) ? rests.at(kind) : 0;
        EXPECT_LE(n, Members(kind) + std::ceil(points / (71 + bonus)))
            << name << ": rests for " << points << " points of work";
        EXPECT_GE(n, std::floor(0.25 * (points - Members(kind) * (200 + bonus)) / (200 + bonus)))
            << name << ": rests for " << points << " points of work";
    }
    // Handymen and sweepers eat in the restaurant now and then; a scolding is one member of staff
    // at a time for 10 s after the walk to the spot, and every one ends.
    const auto meals = KindsOf(GameEvent::RoleStartEatFood);
    for (RoleType kind : {RoleType::Cleaners, RoleType::RealCleaners})
        EXPECT_GE(meals.count(kind) ? meals.at(kind) : 0, Members(kind) * kHours)
            << engine::ToString(kind) << ": meals, at least one a member an hour";
    EXPECT_GE(Sent(GameEvent::StartStaffScolded), 30 * kHours) << "scoldings, at least 30 an hour";
    EXPECT_LE(Sent(GameEvent::StartStaffScolded) * 10, kScenarioSeconds) << "scoldings one at a time";
    EXPECT_GE(Sent(GameEvent::StaffScoldedFinish), Sent(GameEvent::StartStaffScolded) - 1) << "scoldings end";
    // Doctors are at their desks most of the time.
    EXPECT_GT(StaffSeconds(RoleType::Doctor, "Doctor_WorkingState"), 0.5 * StaffSeconds(RoleType::Doctor))
        << "doctors at their desks: " << StaffSeconds(RoleType::Doctor, "Doctor_WorkingState") << " of "
        << StaffSeconds(RoleType::Doctor) << " s, resting "
        << StaffSeconds(RoleType::Doctor, "Staff_RestState") << " s";

    // Nobody is stuck.
    for (const std::string& line : watcher.Stuck())
        ADD_FAILURE() << "stuck: " << line;
}

class WholeHospitalBuildTest : public StartupTest {};

TEST_F(WholeHospitalBuildTest, EveryRoomIsBuiltAndEveryPostHired) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    testing_support::HospitalWorld::BuildWholeHospital();
    StepSeconds(1);
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    DepartmentDataMgr& records = DepartmentDataMgr::GetInstance();
    for (const DepartmentType department : records.GetAllDepartmentTypes()) {
        const std::string name(engine::ToString(department));
        // The security room is never sold.
        EXPECT_EQ(departments.IsDepartmentUnlock(department), department != DepartmentType::GuardRoom)
            << name;
        if (department == DepartmentType::GuardRoom) continue;
        for (const int32_t type : FurnitureDataMgr::GetInstance().FurnitureConfigAllTypes(department))
            EXPECT_TRUE(records.IsHaveDepartmentFurnitureType(department, type))
                << name << " furniture " << type;
        const auto* roles = StaffConfigDataMgr::GetInstance().GetDepartmentStaffConfig(department);
        if (!roles) continue;
        for (const auto& [role, posts] : *roles)
            for (const auto& [post, levels] : posts.LevelStaffConfigDic) {
                EXPECT_GT(records.GetDepartmentRoleTypeID(department, role, post), 0)
                    << name << " " << engine::ToString(role) << " " << post << " hired";
                EXPECT_NE(RoleMgr::GetInstance().GetRoleBase(department, role, post), nullptr)
                    << name << " " << engine::ToString(role) << " " << post << " at work";
            }
    }
}

}  // namespace
