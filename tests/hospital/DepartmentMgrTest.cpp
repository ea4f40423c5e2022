// The department manager: a department's unlock state from the player's gold, the build timer in
// absolute Unix seconds with speed-ups, opening with its default staff, hiring and upgrading, the
// staff created at every start, and the counting and listing queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/PlayerDataJson.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentLock.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/DoorCtrl.h"
#include "hospital/HospitalRecordFixture.h"
#include "support/HospitalWorld.h"

namespace {

using engine::GameObject;

class DepartmentMgrTest : public HospitalRecordTest {
  protected:
    void SetUp() override {
        HospitalRecordTest::SetUp();
        // The posts the staff of these departments are created at.
        for (const DepartmentType type : {DepartmentType::Poor, DepartmentType::CosPlay,
                                          DepartmentType::Reception, DepartmentType::Pharmacy}) {
            world.Add(SceneEventType::DoctorSit, type);
            for (int32_t post = 0; post <= 4; ++post)
                world.Add(SceneEventType::NurseIdle, type, {0, 0, 0}, post);
        }
        world.Add(SceneEventType::CreatCleaner);
        world.Add(SceneEventType::TempCreatCleaner);
        world.Fill();
        data().InitDepartmentData();
        Listen({GameEvent::StartUnlockDepartment, GameEvent::FinishUnlockDepartment,
                GameEvent::UnlockDepartment, GameEvent::RecruitRole, GameEvent::UpdateAreaMask});
    }

    DepartmentMgr& departments() { return DepartmentMgr::GetInstance(); }

    // A room as the scene holds it: the root named by the row, its open and its locked model, a
    // piece of furniture and a door; the lock marker and the click box beside it.
    struct Room {
        DepartmentTransformMono* root;
        GameObject* open;
        GameObject* locked;
        GameObject* furniture;
        DoorCtrl* door;
        DepartmentLock* lock;
    };
    // A component of `type` that files itself with the manager when it wakes, as in the scene.
    template <class C>
    static C& Placed(const std::string& name, engine::Transform* parent, DepartmentType type,
                     DepartmentType C::*field) {
        GameObject& obj = GameObject::Create(name, parent);
        obj.SetActive(false);
        C& c = obj.AddComponent<C>();
        c.*field = type;
        obj.SetActive(true);
        return c;
    }
    Room PlaceRoom(DepartmentType type) {
        const std::string name = departments().GetDepartmentSceneInfoCell(type)->ObjName();
        GameObject& obj = GameObject::Create(name);
        Room room{};
        room.open = &GameObject::Create(name, &obj.transform());
        room.locked = &GameObject::Create(name + "_lock", &obj.transform());
        room.furniture = &GameObject::Create("Furniture", &obj.transform());
        room.root = &obj.AddComponent<DepartmentTransformMono>();
        room.root->MDepartmentType = type;
        room.root->Init();
        room.door = &Placed(name + "Door", &obj.transform(), type, &DoorCtrl::departmentType);
        room.lock = &Placed(name + "Lock", nullptr, type, &DepartmentLock::_departmentType);
        Placed(name + "Box", nullptr, type, &DepartmentBehaviour::_departmentType);
        return room;
    }

    // The characters the registry holds.
    static int32_t Characters() { return RoleMgr::GetInstance().GetRoleCount(); }
    // The staff ids of a department's record, every role.
    std::vector<int32_t> Hired(DepartmentType type) {
        std::vector<int32_t> ids;
        if (const auto* roles = data().GetDepartmentAllRoleTypeIDs(type))
            for (const auto& [role, slots] : *roles)
                for (const auto& [slot, id] : slots)
                    ids.push_back(id);
        return ids;
    }
    testing_support::HospitalWorld world;
    std::vector<std::string> Recruits() const {
        std::vector<std::string> recruits;
        for (const std::string& e : events)
            if (e.starts_with("RecruitRole")) recruits.push_back(e);
        return recruits;
    }
    int32_t Price(DepartmentType type) { return departments().GetDepartmentSceneInfoCell(type)->money(); }
    // The device clock, in step with the game's time (which frames played move on while the
    // test's clock stands still), moves on by `seconds`.
    void Advance(int64_t seconds) {
        clock().Set(PlayerMgr::GetInstance().GameClockNow() +
                    engine::TimeSpan::FromSeconds(static_cast<double>(seconds)));
    }
};

// A table fault is reported and the game goes on: the department keeps its first row.
TEST_F(DepartmentMgrTest, ASecondRowOfADepartmentIsLoggedAndLeftOut) {
    auto& table = Config::DepartmentConfig::getInstace();
    const auto first = table.getCell("1000");
    ASSERT_TRUE(first);
    table.AllData.Set("9999", first);  // the same department once more, after every other row
    if (DepartmentMgr::HasInstance()) DepartmentMgr::DestroyInstance();
    ExpectError("holds " + std::string(engine::ToString(static_cast<DepartmentType>(first->type()))) +
                " twice");
    EXPECT_NO_THROW(departments());
    EXPECT_EQ(departments().GetDepartmentSceneInfoCell(static_cast<DepartmentType>(first->type())), first);
    EXPECT_TRUE(departments().GetDepartmentSceneInfoCell(DepartmentType::DeanOffice))
        << "the rows before it are all registered";
}

TEST_F(DepartmentMgrTest, UnlockStateFollowsTheGoldAtHand) {
    struct Case {
        const char* what;
        DepartmentType type;
        int32_t gold;
        LockStateType expected;
    };
    const int32_t poor = Price(DepartmentType::Poor);
    const Case cases[] = {
        {"gold exactly the price", DepartmentType::Poor, poor, LockStateType::CanUnLock},
        {"one gold short", DepartmentType::Poor, poor - 1, LockStateType::Lock},
        {"already open", DepartmentType::CosPlay, 0, LockStateType::UnLock},
        {"no row: price 0 gold and -1 diamonds", DepartmentType::All, poor, LockStateType::Lock},
    };
    for (const Case& c : cases) {
        player().GetData().gold = c.gold;
        EXPECT_EQ(departments().DepartmentCanUnlock(c.type), c.expected) << c.what;
    }
}

TEST_F(DepartmentMgrTest, ABuildEndsAtItsUnixSecondLessTheSpeedUpsAndIsSavedWithItsPayment) {
    const DepartmentType poor = DepartmentType::Poor;
    const Room room = PlaceRoom(poor);
    player().SaveDataNow();  // a save just written: the next one waits for the spacing
    player().GetData().gold = Price(poor);
    ASSERT_TRUE(player().ConsumeGold(Price(poor), false));
    departments().StartUnlockDepartment(poor);

    const int64_t minutes = static_cast<int64_t>(data().GetDepartmentCell(poor)->time());
    EXPECT_EQ(departments().DepartmentCanUnlock(poor), LockStateType::Building);
    EXPECT_EQ(departments().GetResidueSecond(poor), minutes * 60);
    EXPECT_EQ(room.lock->departmentLockType, LockStateType::Building);
    EXPECT_TRUE(room.locked->activeSelf());
    EXPECT_FALSE(room.door->gameObject().activeSelf()) << "no way in while it is built";
    departments().StartUnlockDepartment(poor);  // resuming keeps the first timer
    EXPECT_EQ(events, std::vector<std::string>{"StartUnlockDepartment [Poor]"});

    StepSeconds(PlayerMgr::kSaveSpacing + 0.1);
    const auto stored = PlayerDataJson::Read(Stored());
    ASSERT_TRUE(stored.data);
    const DepartmentData& saved = *stored.data->HospitalAllData->Find(1)->DepartmentDataDic->Find(poor);
    EXPECT_EQ(stored.data->gold, 0) << "the payment reached the store";
    EXPECT_EQ(saved.UnLockTime - saved.StartUnLockTime, minutes * 60);

    const int64_t left = departments().GetResidueSecond(poor);
    EXPECT_EQ(left, minutes * 60 - 5) << "the build runs with the 5 s played";
    data().UnLockSpeedUp(poor, -300);
    EXPECT_EQ(departments().GetResidueSecond(poor), left - 300);
    Advance(left - 301);
    EXPECT_EQ(departments().DepartmentCanUnlock(poor), LockStateType::Building);
    Advance(1);  // the end itself counts as over
    EXPECT_EQ(departments().DepartmentCanUnlock(poor), LockStateType::UnLock);
    EXPECT_TRUE(record(poor).UnLock) << "the data side of opening";
    EXPECT_EQ(events.size(), 1u) << "a quiet completion announces nothing";
}

// A build counts the time played: the device clock set back a year neither adds a year to it nor,
// put right again, takes the year away; set forward it counts once.
TEST_F(DepartmentMgrTest, ABuildCountsTheTimeTheGameSawPass) {
    const DepartmentType poor = DepartmentType::Poor;
    PlaceRoom(poor);
    departments().StartUnlockDepartment(poor);
    const int64_t full = departments().GetResidueSecond(poor);
    struct Step {
        const char* what;
        engine::TimeSpan clockMove;
        double played;
        int64_t left;
    };
    const Step steps[] = {
        {"set back a year, 10 s played", -engine::TimeSpan(365, 0, 0, 0), 10, full - 10},
        {"put right, 10 s played", engine::TimeSpan(365, 0, 0, 0), 10, full - 20},
        // An hour past where the device clock stood, which covers the 20 s played.
        {"an hour forward", engine::TimeSpan(1, 0, 0), 0, full - 3600},
        {"back an hour", -engine::TimeSpan(1, 0, 0), 0, full - 3600},
        {"and forward again", engine::TimeSpan(1, 0, 0), 0, full - 3600},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        clock().Advance(step.clockMove);
        StepSeconds(step.played);
        EXPECT_EQ(departments().GetResidueSecond(poor), step.left);
        EXPECT_EQ(departments().DepartmentCanUnlock(poor), LockStateType::Building);
    }
}

TEST_F(DepartmentMgrTest, OpeningSwapsTheSceneAndPlacesOnlyFreeLevelOneStaff) {
    const DepartmentType poor = DepartmentType::Poor;
    const Room room = PlaceRoom(poor);
    departments().DepartmentUnLock(poor, LockStateType::Lock);
    EXPECT_FALSE(room.open->activeSelf());
    EXPECT_FALSE(room.furniture->activeSelf());
    const int32_t writes = Writes();

    const int32_t before = Characters();
    departments().FinishUnlockDepartment(poor);
    EXPECT_EQ(room.lock->departmentLockType, LockStateType::UnLock);
    EXPECT_TRUE(room.open->activeSelf());
    EXPECT_FALSE(room.locked->activeSelf());
    EXPECT_TRUE(room.furniture->activeSelf());
    EXPECT_TRUE(room.door->gameObject().activeSelf());

    // Every free level-1 staff member of the clinic is hired and created, no cure doctor, nobody paid.
    const auto* hired = data().GetDepartmentAllRoleTypeIDs(poor);
    ASSERT_NE(hired, nullptr);
    for (const auto& [role, slots] : *hired) {
        EXPECT_NE(role, RoleType::CureDoctor);
        for (const auto& [slot, id] : slots) {
            const auto row = Config::StaffConfig::getInstace().getCell(id);
            EXPECT_EQ(row->level(), 1);
            EXPECT_LE(row->money(), 0.0f) << id;
        }
    }
    const std::vector<int32_t> created = Hired(poor);
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(Characters() - before, static_cast<int32_t>(created.size())) << "each hire is created at once";
    EXPECT_EQ(Recruits().size(), created.size());
    EXPECT_EQ(events.back(), "FinishUnlockDepartment [Poor]");
    EXPECT_EQ(events[events.size() - 2], "UnlockDepartment [Poor]");
    EXPECT_GT(Writes(), writes) << "the opening is saved";
    EXPECT_EQ(departments().GetUnlockedCureDepartmentList(),
              (std::vector{DepartmentType::Poor, DepartmentType::CosPlay}));

    // Opened a second time (the countdown running out after the build was finished otherwise),
    // nobody is hired again and nobody is raised a level.
    const int32_t staffed = Characters();
    const size_t recruits = Recruits().size();
    departments().FinishUnlockDepartment(poor);
    EXPECT_EQ(Hired(poor), created);
    EXPECT_EQ(Recruits().size(), recruits);
    EXPECT_EQ(Characters(), staffed);
}

TEST_F(DepartmentMgrTest, HiringFillsAnEmptySlotAndUpgradingRaisesWhoeverWorksThere) {
    const DepartmentType poor = DepartmentType::Poor;
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    const int32_t first = staff.GetDepartmentRoleIdToIndex(poor, 0);
    const auto row = Config::StaffConfig::getInstace().getCell(first);
    const auto role = static_cast<RoleType>(row->roletype());

    EXPECT_EQ(departments().DepartmentStaffSetWork(poor, first), first);
    EXPECT_EQ(data().GetDepartmentRoleTypeID(poor, role, row->type()), first);
    EXPECT_EQ(Characters(), 1) << "the hire is created at once";
    EXPECT_EQ(Recruits(), std::vector<std::string>{"RecruitRole [" + std::to_string(first) + ", Poor]"});

    // An upgrade takes the slot's staff one level up, whatever id is passed, and creates nobody.
    int32_t level = first;
    for (int32_t next = staff.GetStaffNextLevelID(level); next > 0; next = staff.GetStaffNextLevelID(level)) {
        EXPECT_EQ(departments().DepartmentStaffSetWork(poor, first), next);
        level = next;
    }
    EXPECT_EQ(departments().DepartmentStaffSetWork(poor, first), -1) << "at the top level";
    EXPECT_EQ(data().GetDepartmentRoleTypeID(poor, role, row->type()), level) << "the top level stays";
    EXPECT_EQ(Characters(), 1) << "an upgrade creates nobody";
    EXPECT_EQ(Recruits().size(), 1u);
}

TEST_F(DepartmentMgrTest, EachStartCreatesTheSavedStaffOfEveryBuiltDepartment) {
    const std::vector<DepartmentType> built = {DepartmentType::CosPlay, DepartmentType::Reception,
                                               DepartmentType::ToolRoom, DepartmentType::Toilet,
                                               DepartmentType::Poor};
    for (const DepartmentType type : built)
        PlaceRoom(type);
    // The clinic is built but its area is closed: its staff are there when the area opens.
    record(DepartmentType::Poor).UnLock = true;
    player().HospitalAllData().RegionDataDic->Find(4)->IsUnLock = false;
    departments().SetDefaultStaff(DepartmentType::Poor);
    // A first start, which may hire free staff of roles not placed yet; each start begins without
    // characters.
    RoleMgr::GetInstance().Clear();
    departments().CreateDepartmentNurses();
    RoleMgr::GetInstance().Clear();
    events.clear();

    departments().CreateDepartmentNurses();
    size_t saved = 0;
    for (const DepartmentType type : built)
        saved += Hired(type).size();
    ASSERT_GE(saved, built.size()) << "each department has its staff";
    EXPECT_EQ(Characters(), static_cast<int32_t>(saved)) << "every saved staff member, and only they";
    EXPECT_TRUE(Recruits().empty()) << "a second start hires nobody new";
}

// A build that ended while the game was closed opens quietly at the next start: the scene shows it
// open and its default staff come from the start-up staff pass, but nothing is announced.
TEST_F(DepartmentMgrTest, ABuildThatEndedWhileClosedOpensQuietlyAtTheNextStart) {
    const DepartmentType pharmacy = DepartmentType::Pharmacy;
    DepartmentData& pending = record(pharmacy);
    pending.StartUnLockTime = CSUtils::GetSecondTimestamp() - 7200;
    pending.UnLockTime = pending.StartUnLockTime + 60;
    const Room room = PlaceRoom(pharmacy);

    departments().UpdataAllDepartmentUnlock();
    departments().AllDepartmentInit();
    departments().CreateDepartmentNurses();
    EXPECT_EQ(room.lock->departmentLockType, LockStateType::UnLock);
    EXPECT_TRUE(room.open->activeSelf());
    EXPECT_TRUE(record(pharmacy).UnLock);
    EXPECT_NE(data().GetDepartmentAllRoleTypeIDs(pharmacy), nullptr) << "its free staff are placed";
    EXPECT_FALSE(Recruits().empty());
    for (const std::string& e : events)
        EXPECT_FALSE(e.starts_with("UnlockDepartment") || e.starts_with("FinishUnlockDepartment")) << e;
    const auto& list = departments().GetDepartStateList();
    ASSERT_EQ(list.size(), data().GetAllDepartmentTypes().size());
    using enum DepartmentType;
    EXPECT_EQ(std::vector(list.begin(), list.begin() + 5),
              (std::vector{CosPlay, Reception, Pharmacy, ToolRoom, Toilet}))
        << "open departments first";
}

TEST_F(DepartmentMgrTest, TheDepartmentListPutsOpenOnesFirstEachByType) {
    using enum DepartmentType;
    for (const DepartmentType type : data().GetAllDepartmentTypes())
        record(type).UnLock = type == CosPlay || type == Reception || type == ToolRoom || type == Toilet;
    departments().AllDepartmentInit();
    const std::vector<DepartmentType> expected = {CosPlay, Reception, ToolRoom,  Toilet,    Poor,     BigHead,
                                                  Frog,    Zombie,    Recovery,  Ward,      Pharmacy, Lounge,
                                                  Dining,  Casualty,  GuardRoom, DeanOffice};
    EXPECT_EQ(departments().GetDepartStateList(), expected);
}

TEST_F(DepartmentMgrTest, ClickBoxesAreActiveExactlyWhileTheirAreaIsOpen) {
    PlaceRoom(DepartmentType::Poor);
    PlaceRoom(DepartmentType::CosPlay);
    player().HospitalAllData().RegionDataDic->Find(4)->IsUnLock = false;  // Poor's area
    departments().DepartmentBoxUpDate();
    EXPECT_FALSE(departments().GetDepartmentBehaviour(DepartmentType::Poor)->gameObject().activeSelf());
    EXPECT_TRUE(departments().GetDepartmentBehaviour(DepartmentType::CosPlay)->gameObject().activeSelf());
    player().HospitalAllData().RegionDataDic->Find(4)->IsUnLock = true;
    departments().DepartmentBoxUpDate();
    EXPECT_TRUE(departments().GetDepartmentBehaviour(DepartmentType::Poor)->gameObject().activeSelf());
}

TEST_F(DepartmentMgrTest, CountsAndAveragePayComeFromTheOpenClinics) {
    // With no clinic open every question recounts and finds none.
    record(DepartmentType::CosPlay).UnLock = false;
    departments().UpdataDepartmentUnlockCount();
    EXPECT_EQ(departments().GetAllUnlockDepartsAverageCurePayMoney(), 0);
    EXPECT_TRUE(departments().GetAllUnlockedDepartmentTypes().empty());
    EXPECT_EQ(departments().GetUnlockedCureDepartmentCount(), 0);

    for (const DepartmentType type : {DepartmentType::CosPlay, DepartmentType::Poor, DepartmentType::Frog})
        record(type).UnLock = true;
    player().HospitalAllData().RegionDataDic->Find(3)->IsUnLock = false;  // Frog's area
    EXPECT_EQ(departments().GetUnlockedCureDepartmentCount(), 2) << "recounted while below 1";
    const float sum = data().GetDepartmentPayMoney(DepartmentType::Poor) +
                      data().GetDepartmentPayMoney(DepartmentType::CosPlay);
    EXPECT_EQ(departments().GetAllUnlockDepartsAverageCurePayMoney(),
              static_cast<int32_t>(std::floor(sum / 2)));
    EXPECT_EQ(departments().GetAllUnlockedDepartmentTypes(),
              (std::vector{DepartmentType::Poor, DepartmentType::CosPlay}));

    EXPECT_FALSE(departments().IsAllDepartmentsUnlocked());
    player().HospitalAllData().RegionDataDic->Find(3)->IsUnLock = true;
    for (const DepartmentType type : data().GetAllDepartmentTypes())
        record(type).UnLock = type != DepartmentType::DeanOffice;
    EXPECT_FALSE(departments().IsAllDepartmentsUnlocked()) << "one department that is no clinic is locked";
    record(DepartmentType::DeanOffice).UnLock = true;
    EXPECT_TRUE(departments().IsAllDepartmentsUnlocked());
}

}  // namespace
