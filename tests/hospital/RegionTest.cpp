#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "core/player/PlayerFixture.h"
#include "core/startup/StartupFixture.h"
#include "data/DepartmentConfig.h"
#include "data/RegionConfig.h"
#include "engine/base/DateTime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionDataMgr.h"
#include "hospital/RegionLock.h"
#include "hospital/RegionMgr.h"
#include "support/GuideTestAccess.h"
#include "support/ShownToasts.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;

constexpr int64_t kBuildSeconds2 = 90 * 60;  // area 2's row: 90 minutes

// The area objects the area table names under a scene root, and one lock marker per closed area
// whose box is a 10 x 10 plot around x = 100 x the area number.
class AreaTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
        Listen({GameEvent::StartUnlockRegion, GameEvent::FinishUnlockRegion});
        BuildScene();
        Start();
    }

    void BuildScene() {
        root = &GameObject::Create("scene1");
        const auto& table = Config::RegionConfig::getInstace();
        for (const std::string& key : table.GetKeys()) {
            const auto row = table.getCell(key);
            GameObject& own = GameObject::Create(row->name(), &root->transform());
            GameObject::Create(row->publicObjName(), &own.transform());
            for (const std::string* name : {&row->lockName(), &row->buildName(), &row->canUnLockName()})
                if (!name->empty()) GameObject::Create(*name, &root->transform());
        }
        // The markers last: the first one to wake makes the area manager look up the objects.
        for (const std::string& key : table.GetKeys()) {
            const auto row = table.getCell(key);
            if (row->lockName().empty()) continue;
            GameObject& marker = GameObject::Create("RegionLock" + key, &root->transform());
            marker.SetActive(false);
            marker.transform().SetPosition({100.0f * static_cast<float>(row->region()), 0, 0});
            marker.AddComponent<engine::BoxCollider>().size({10, 1, 10});
            marker.AddComponent<RegionLock>().regionID = row->region();
            marker.SetActive(true);
        }
    }
    // A start of the hospital scene with the save as it stands.
    void Start() {
        // The hospital's department types, which the count of open departments walks.
        DepartmentMgr::GetInstance();
        DepartmentDataMgr::GetInstance().DepartmentTypeCellInit();
        RegionDataMgr::GetInstance().InitRegionData();
        regions().InitRegionState();
    }
    // The game closed and opened again after `away`: the save is read back and the scene made anew.
    void Restart(engine::TimeSpan away) {
        player().SaveDataNow();
        engine::DestroyImmediate(root);
        regions().Clear();
        RegionDataMgr::GetInstance().Clear();
        PlayerMgr::DestroyInstance();
        clock().Advance(away);
        player().InitOrLoadData();
        events.clear();
        BuildScene();
        Start();
    }

    RegionMgr& regions() { return RegionMgr::GetInstance(); }
    RegionData& record(int32_t area) { return *player().HospitalAllData().RegionDataDic->Find(area); }
    GameObject* Named(const std::string& name) {
        engine::Transform* found = root->transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    }
    RegionLock& Marker(int32_t area) { return *regions().GetRegionLock(area); }
    // Open departments as many as `count`, in table order among those of the open areas: a
    // department counts as open only while its area is.
    void OpenDepartments(int32_t count) {
        auto& departments = player().HospitalAllData().DepartmentDataDic.emplace();
        int32_t opened = 0;
        for (const std::string& key : Config::DepartmentConfig::getInstace().GetKeys()) {
            if (opened == count) break;
            const auto row = Config::DepartmentConfig::getInstace().getCell(key);
            if (row->hospital() != 1 || !RegionDataMgr::GetInstance().IsUnlock(row->region())) continue;
            departments[static_cast<DepartmentType>(row->type())].UnLock = true;
            ++opened;
        }
        ASSERT_EQ(opened, count);
    }
    std::vector<RegionState> States() {
        std::vector<RegionState> states;
        for (int32_t area = 1; area <= 4; ++area)
            states.push_back(regions().GetRegionState(area));
        return states;
    }

    GameObject* root = nullptr;
};

// Which of an area's objects show in each state; the markers of closed and building areas show
// no effect, so their lock state is UnLock.
TEST_F(AreaTest, AFirstRunOpensAreaOneAndOffersAreaTwoWithItsObjectsSwitched) {
    using enum RegionState;
    EXPECT_EQ(States(), (std::vector<RegionState>{Unlock, CanUnLock, Lock, Lock}));
    EXPECT_TRUE(record(1).IsUnLock);
    EXPECT_EQ(record(3).ConfigID, "1003");
    EXPECT_EQ(RegionDataMgr::GetInstance().GetUnlocedkRegionCount(), 1);

    struct Shown {
        int32_t area;
        bool own, closed, building, offered;
    };
    const Shown cases[] = {{1, true, false, false, false},
                           {2, false, true, false, true},
                           {3, false, true, false, false},
                           {4, false, true, false, false}};
    const auto& table = Config::RegionConfig::getInstace();
    for (const Shown& c : cases) {
        SCOPED_TRACE("area " + std::to_string(c.area));
        const auto row = table.getCell(1000 + c.area);
        EXPECT_EQ(Named(row->name())->activeSelf(), c.own);
        if (row->lockName().empty()) continue;
        EXPECT_EQ(Named(row->lockName())->activeSelf(), c.closed);
        EXPECT_EQ(Named(row->buildName())->activeSelf(), c.building);
        EXPECT_EQ(Named(row->canUnLockName())->activeSelf(), c.offered);
    }
    EXPECT_EQ(Marker(3).lockStateType, LockStateType::UnLock) << "a closed area's marker shows nothing";
}

// Area 2 asks for 4 open departments and 20000 gold; its marker follows both while it is offered.
TEST_F(AreaTest, AnOfferedAreasMarkerFollowsTheGoldAndTheOpenDepartments) {
    struct Case {
        int32_t departments, gold;
        LockStateType expected;
    };
    const Case cases[] = {{3, 50000, LockStateType::Lock},
                          {4, 19999, LockStateType::Lock},
                          {4, 20000, LockStateType::CanUnLock},
                          {4, 500, LockStateType::Lock}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.departments) + " departments, gold " + std::to_string(c.gold));
        OpenDepartments(c.departments);
        // The gold change re-tests the marker.
        if (c.gold > player().Gold())
            player().AddGold(c.gold - player().Gold());
        else
            player().ConsumeGold(player().Gold() - c.gold, false);
        EXPECT_EQ(Marker(2).lockStateType, c.expected);
    }
    EXPECT_EQ(Marker(3).lockStateType, LockStateType::UnLock) << "a closed area's marker never turns";
}

TEST_F(AreaTest, ABuildRunsInUnixSecondsAndAfterARestartResumesOrOpensTheArea) {
    const int64_t start = CSUtils::GetSecondTimestamp();
    regions().StartUnLockRegion(2);
    EXPECT_EQ(regions().GetRegionState(2), RegionState::Building);
    EXPECT_EQ(record(2).StartUnLockTime, start);
    EXPECT_EQ(record(2).UnLockTime, start + kBuildSeconds2);
    EXPECT_EQ(events, (std::vector<std::string>{"StartUnlockRegion [2]"})) << "raised once for a fresh build";
    regions().StartUnLockRegion(2);
    EXPECT_EQ(record(2).UnLockTime, start + kBuildSeconds2) << "a started build keeps its times";

    // 20 minutes sold off, whatever the sign the seller gives.
    RegionDataMgr::GetInstance().UnLockSpeedUp(2, -1200);
    EXPECT_EQ(regions().GetResidueSecond(2), kBuildSeconds2 - 1200);

    Restart(engine::TimeSpan(0, 30, 0));
    EXPECT_EQ(regions().GetRegionState(2), RegionState::Building) << "40 minutes are left";
    EXPECT_EQ(regions().GetResidueSecond(2), kBuildSeconds2 - 1200 - 30 * 60);
    EXPECT_EQ(record(2).StartUnLockTime, start) << "a resumed build keeps its times";
    EXPECT_TRUE(events.empty()) << "a resumed build starts nothing";

    Restart(engine::TimeSpan(0, 40, 0));
    using enum RegionState;
    EXPECT_EQ(States(), (std::vector<RegionState>{Unlock, Unlock, CanUnLock, Lock}));
    EXPECT_TRUE(record(2).IsUnLock);
    EXPECT_EQ(events, (std::vector<std::string>{"FinishUnlockRegion [2]"}));
    EXPECT_EQ(RegionDataMgr::GetInstance().GetUnlocedkRegionCount(), 2);
}

TEST_F(AreaTest, OpenDepartmentsOfferEveryAreaWhoseRequirementTheyMeetButNoStartedOne) {
    using enum RegionState;
    regions().StartUnLockRegion(2);
    regions().UnLockFinsh(2);
    record(3).IsUnLock = false;
    regions().SetRegionState(3, Lock);
    OpenDepartments(7);
    QEventSystem::SendEvent(GameEvent::UnlockDepartment, {engine::Value(DepartmentType::Poor)});
    EXPECT_EQ(States(), (std::vector<RegionState>{Unlock, Unlock, Lock, Lock})) << "area 3 asks for 8";
    OpenDepartments(8);
    QEventSystem::SendEvent(GameEvent::UnlockDepartment, {engine::Value(DepartmentType::Poor)});
    EXPECT_EQ(States(), (std::vector<RegionState>{Unlock, Unlock, CanUnLock, Lock})) << "area 4 asks for 12";

    // A started build is not offered again.
    regions().StartUnLockRegion(3);
    QEventSystem::SendEvent(GameEvent::UnlockDepartment, {engine::Value(DepartmentType::Poor)});
    EXPECT_EQ(States(), (std::vector<RegionState>{Unlock, Unlock, Building, Lock}));
}

// A department counts as open only while its area is open, and a point of the area is usable only
// then; the markers' boxes tell a ground position's area.
TEST_F(AreaTest, AnAreaGatesItsDepartmentsAndPointsUntilItOpens) {
    DepartmentType inArea2 = DepartmentType::Unkown;
    for (const std::string& key : Config::DepartmentConfig::getInstace().GetKeys())
        if (const auto row = Config::DepartmentConfig::getInstace().getCell(key);
            row->hospital() == 1 && row->region() == 2)
            inArea2 = static_cast<DepartmentType>(row->type());
    ASSERT_NE(inArea2, DepartmentType::Unkown);
    player().HospitalAllData().DepartmentDataDic.emplace()[inArea2].UnLock = true;
    DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    GameObject& pointObj = GameObject::Create("point");
    RoleEventBehaviour& point = pointObj.AddComponent<RoleEventBehaviour>();
    point.region = 2;

    regions().StartUnLockRegion(2);
    EXPECT_FALSE(departments.GetDepartmentUnlock(inArea2)) << "built, but its area is being built";
    EXPECT_TRUE(departments.GetDepartmentUnlockIgnoreRegion(inArea2));
    EXPECT_FALSE(point.IsCanUseEvent());
    regions().UnLockFinsh(2);
    EXPECT_TRUE(departments.GetDepartmentUnlock(inArea2));
    EXPECT_TRUE(point.IsCanUseEvent());

    EXPECT_EQ(regions().PosInRegion({304, 50, -4}), 3) << "height is not looked at";
    EXPECT_EQ(regions().PosInRegion({150, 0, 0}), 1) << "outside every marker";
}

}  // namespace

// The real hospital scene: its lock markers wake with the scene, and the start-up gives every area
// of a first run its state and switches its objects.
class AreaStartupTest : public StartupTest {};

TEST_F(AreaStartupTest, TheHospitalsStartUpGivesEachAreaItsStateInTheRealScene) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(5);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    RegionMgr& regions = RegionMgr::GetInstance();
    using enum RegionState;
    const std::vector<RegionState> states = {regions.GetRegionState(1), regions.GetRegionState(2),
                                             regions.GetRegionState(3), regions.GetRegionState(4)};
    EXPECT_EQ(states, (std::vector<RegionState>{Unlock, CanUnLock, Lock, Lock}));
    const auto row = Config::RegionConfig::getInstace().getCell("1002");
    ASSERT_NE(regions.GetRegionObj(2), nullptr);
    EXPECT_FALSE(regions.GetRegionObj(2)->activeSelf());
    ASSERT_NE(regions.GetCanUnLockObj(2), nullptr);
    EXPECT_TRUE(regions.GetCanUnLockObj(2)->activeSelf());
    ASSERT_NE(regions.GetRegionPublicObj(2), nullptr) << row->publicObjName();
    ASSERT_NE(regions.GetRegionLock(2), nullptr);
    EXPECT_EQ(regions.GetRegionLock(2)->lockStateType, LockStateType::Lock)
        << "a first run has neither the departments nor the gold for area 2";
    EXPECT_EQ(regions.PosInRegion(regions.GetBoxRegionLock(3)->transform().position()), 3);
}

// The build's countdown over the area's marker asks for the seconds left at every tick: a speed-up
// that covers what is left ends the build at the next tick, and the next area is offered.
TEST_F(AreaStartupTest, TheCountdownOpensTheAreaOnceTheBuildEndsSpeedUpsIncluded) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(5);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    RegionMgr& regions = RegionMgr::GetInstance();
    regions.StartUnLockRegion(2);
    const auto* crew = regions.RegionWorker.Find(2);
    ASSERT_TRUE(crew && !crew->empty()) << "a crew works on the plot";
    const std::vector<engine::Ref<RoleBase>> workers = *crew;
    clock().Advance(engine::TimeSpan(1, 15, 0));
    StepSeconds(2);
    EXPECT_EQ(regions.GetRegionState(2), RegionState::Building) << "15 minutes are left";

    RegionDataMgr::GetInstance().UnLockSpeedUp(2, 20 * 60);
    StepSeconds(1.5);
    EXPECT_EQ(regions.GetRegionState(2), RegionState::Unlock);
    EXPECT_EQ(regions.GetRegionState(3), RegionState::CanUnLock);
    EXPECT_TRUE(RegionDataMgr::GetInstance().IsUnlock(2));
    EXPECT_TRUE(regions.RegionWorker.Find(2)->empty());
    for (const auto& worker : workers)
        EXPECT_FALSE(worker != nullptr && worker->gameObject().activeSelf())
            << "the crew went back to its pool";
}

namespace {

// While a tutorial step runs, an area takes a tap only when the step aims at an area.
TEST_F(AreaTest, ATutorialStepLetsAnAreaTapThroughOnlyWhenItAimsAtAnArea) {
    struct Case {
        const char* what;
        std::optional<GuideObjType> step;
        bool opens;
    };
    const Case cases[] = {
        {"no tutorial", std::nullopt, true},
        {"a step on a page widget", GuideObjType::UIWidget, false},
        {"a step on a department", GuideObjType::Department, false},
        {"a step on an area", GuideObjType::HospitalArea, true},
    };
    ASSERT_EQ(regions().GetRegionState(2), RegionState::CanUnLock);
    for (const Case& c : cases) {
        GuideMgrTestAccess::Stop();
        if (c.step)
            GuideMgrTestAccess::Run(GuideType::UnlockHospitalArea, 0, GuideStepData{.objType = *c.step});
        regions().ShowRegionClickPopup(Marker(2));
        StepFrames(2);
        UIManager& ui = UIManager::GetInstance();
        const bool opened = ui.IsActive("UIUnlockRegion") || !testing_support::ShownToasts().empty();
        EXPECT_EQ(opened, c.opens) << c.what;
        ui.ClosePage("UIUnlockRegion", nullptr);
        StepSeconds(5);  // a "coming soon" toast goes
        ASSERT_TRUE(testing_support::ShownToasts().empty());
    }
}

}  // namespace
