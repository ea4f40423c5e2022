/*
 * Breaks treatment devices and repairs them, first on the hospital record and then in the loaded
 * scene. A breakdown comes from the manager's draw or is set directly in the department data.
 * StartFixDepartment begins a run that gathers work seconds as frames pass, until the device
 * leaves the error record and FinishFixDepartmentDevice is sent. The record tests read sent events
 * as text, such as "FinishFixDepartmentDevice [CosPlay, 7, 1]" for department, handyman's config
 * id and device, so the log has to be cleared before a step whose events are compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/RoleTitleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/HospitalRecordFixture.h"
#include "progression/HistoryMgr.h"
#include "staff/Cleaner.h"

namespace {

// Turns seconds into frames for StepFrames and back again. The tolerance of 2.0 / 60 used for
// repair times is therefore two frames, about 0.03 s.
constexpr int kFramesPerSecond = 60;

class DeviceErrorTest : public HospitalRecordTest {
  protected:
    void SetUp() override {
        HospitalRecordTest::SetUp();
        // Start comes before Listen, so anything sent during this first start does not reach the
        // log.
        Start();
        Listen({GameEvent::DepartmentDeviceError, GameEvent::FinishFixDepartmentDevice});
    }

    DepartmentMgr& departments() { return DepartmentMgr::GetInstance(); }
    // emplace replaces the whole table, leaving CosPlay as the only entry. Draws for Poor depend
    // on this count too, so the manager does not look at the drawn department's cures alone.
    void Cures(int32_t count) {
        player().GetData().achieve.departCure.emplace()[DepartmentType::CosPlay] = count;
    }
    // One entry in the history is enough for the draw to leave its special first case and go by
    // chance for the department asked about.
    void PastFirstBreakdown() { HistoryMgr::GetInstance().AddHistoryCount(HistoryType::EquipmentError, 1); }
    // Overwrites the total and does not add to it, so a case is not affected by the bonus an
    // earlier one set for the same department.
    void Bonus(DepartmentType type, PowerUpType kind, float total) {
        powerUps().GetDepartmentPowerUpData(type).PowerUpDataDic[kind] = total;
    }
    bool Broken(DepartmentType type, int32_t index) { return data().GetDepartmentDeviceIsError(type, index); }
    // The two numbers are different things: id names this one character, while configId is the
    // number that the repair event reports.
    Cleaner& Handyman(int32_t id, int32_t configId) {
        Cleaner& cleaner = engine::GameObject::Create("handyman").AddComponent<Cleaner>();
        cleaner.Init(id, configId);
        return cleaner;
    }
    // Seconds until the next repair ends; -1 when none ends within a minute.
    double SecondsToRepair() {
        // Any new entry in the log ends the wait, not only a repair, so nothing else that is
        // listened to may happen meanwhile. Comparing sizes means the log need not be empty at the
        // start.
        const size_t before = events.size();
        for (int frame = 1; frame <= 60 * kFramesPerSecond; ++frame) {
            StepFrames(1);
            if (events.size() > before) return static_cast<double>(frame) / kFramesPerSecond;
        }
        return -1;
    }
};

// The draw after a treatment: the cure count, the first breakdown (always CosPlay), the chance.
TEST_F(DeviceErrorTest, TheBreakdownDrawFollowsTheCuresTheFirstBreakdownAndTheChance) {
    // The bonus is in percentage points on top of the base chance of 2: 98 gives 100, a certain
    // breakdown, and -2 gives 0. The outcomes are thus fixed although a draw is involved.
    struct Case {
        const char* what;
        int32_t cures;
        bool pastFirst;
        DepartmentType department;
        float bonus;
        bool breaks;
    };
    const Case cases[] = {
        {"49 cures: no draw", 49, true, DepartmentType::Poor, 98, false},
        {"the first breakdown is CosPlay's, without a draw", 50, false, DepartmentType::CosPlay, -2, true},
        {"before the first breakdown no other clinic breaks", 50, false, DepartmentType::Poor, 98, false},
        {"a chance of 100 always breaks", 50, true, DepartmentType::Poor, 98, true},
        {"a bonus of -2 leaves no chance", 5000, true, DepartmentType::Poor, -2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes back what the case before left behind. The first case records a past breakdown,
        // for example, while the second needs a history without one. The log is cleared after the
        // start and the resets.
        Start();
        player().GetData().achieve.allAchieve.reset();
        record(c.department).IsError.reset();
        events.clear();
        Cures(c.cures);
        if (c.pastFirst) PastFirstBreakdown();
        Bonus(c.department, PowerUpType::SubtractDeviceError, c.bonus);
        // Repeating the draw makes both outcomes strict. A device that must not break has 50
        // chances to do so, and one that breaks at the first draw must send nothing in the other
        // 49.
        for (int draw = 0; draw < 50; ++draw)
            departments().RandomDepartmentDeviceErrorState(c.department, 2);
        EXPECT_EQ(Broken(c.department, 2), c.breaks);
        const std::string sent = "DepartmentDeviceError [" + engine::ToString(c.department) + ", 2]";
        EXPECT_EQ(events, c.breaks ? std::vector<std::string>{sent} : std::vector<std::string>{})
            << "a broken device does not break again";
    }
}

// Department_Error (2 %) plus the department's bonus, drawn over [0, 100).
TEST_F(DeviceErrorTest, ABreakdownIsDrawnWithTheBaseChancePlusTheDepartmentsBonus) {
    Cures(5000);
    PastFirstBreakdown();
    // At 2 % the mean is 100 of 5000 with a deviation of about 9.9, giving 70 to 130. At 5 % the
    // mean is 250 with about 15.4, giving 204 to 296, widened to 200 to 300.
    struct Case {
        float bonus;
        int low, high;  // breakdowns in 5000 treatments, within three standard deviations
    };
    for (const Case& c : {Case{0, 70, 130}, Case{3, 200, 300}}) {
        Bonus(DepartmentType::Poor, PowerUpType::SubtractDeviceError, c.bonus);
        int breakdowns = 0;
        for (int treatment = 0; treatment < 5000; ++treatment) {
            departments().RandomDepartmentDeviceErrorState(DepartmentType::Poor, 1);
            if (!Broken(DepartmentType::Poor, 1)) continue;
            ++breakdowns;
            // Repaired at once, since a broken device is not broken again and would end the count
            // at one. No handyman is needed for this; null is accepted.
            data().DepartmentDeviceFix(DepartmentType::Poor, nullptr, 1);
        }
        EXPECT_GE(breakdowns, c.low) << "bonus " << c.bonus;
        EXPECT_LE(breakdowns, c.high) << "bonus " << c.bonus;
    }
}

TEST_F(DeviceErrorTest, ABrokenDeviceStaysBrokenAcrossARestartAndIsRepairedOnce) {
    data().SetDepartmentDeviceError(DepartmentType::CosPlay, 3);
    EXPECT_TRUE(Broken(DepartmentType::CosPlay, 0)) << "index 0 asks about devices 1 to 3";
    EXPECT_FALSE(Broken(DepartmentType::CosPlay, 1));
    EXPECT_EQ(departments().GetDeviceErrorDepeartmentList(),
              std::vector<DepartmentType>{DepartmentType::CosPlay});

    // Stands for a restart: the record is saved, the manager holding it is destroyed, and a new
    // one loads it. The log is emptied before Start, so a repeated announcement would be seen.
    player().SaveDataNow();
    PlayerMgr::DestroyInstance();
    player().InitOrLoadData();
    events.clear();
    Start();
    departments().UpdateDepartmentDeviceError();
    EXPECT_TRUE(Broken(DepartmentType::CosPlay, 3));
    ASSERT_NE(data().GetErrorDepartmentCureDeviceIndexs(DepartmentType::CosPlay), nullptr);
    EXPECT_TRUE(data().GetErrorDepartmentCureDeviceIndexs(DepartmentType::CosPlay)->Contains(3));
    EXPECT_TRUE(events.empty()) << "a saved breakdown is not announced again";

    Cleaner& cleaner = Handyman(4, 7);
    data().DepartmentDeviceFix(DepartmentType::CosPlay, &cleaner, 3);
    // The second call finds the device already working and must send nothing. The one event
    // carries config id 7, not the handyman's id 4.
    data().DepartmentDeviceFix(DepartmentType::CosPlay, &cleaner, 3);
    EXPECT_EQ(events, std::vector<std::string>{"FinishFixDepartmentDevice [CosPlay, 7, 3]"});
    EXPECT_FALSE(Broken(DepartmentType::CosPlay, 3));
    EXPECT_EQ(data().ErrorDepartmentCount(), 0);
}

// Devices are numbered from 1: a lower index used to stay in the record as broken forever.
TEST_F(DeviceErrorTest, ADeviceIndexBelowOneIsRefusedAndLeftOutOfASavedRecord) {
    // Announced before the call that logs it, as is the second expected error before Start below.
    ExpectError("departmentTypev = CosPlay");
    data().SetDepartmentDeviceError(DepartmentType::CosPlay, 0);
    EXPECT_FALSE(record(DepartmentType::CosPlay).IsError &&
                 !record(DepartmentType::CosPlay).IsError->Empty());
    EXPECT_TRUE(events.empty());

    // Written directly into the set, because SetDepartmentDeviceError refuses such an index. Start
    // then has to drop -1 and keep 2, which leaves one entry.
    record(DepartmentType::CosPlay).IsError.emplace();
    record(DepartmentType::CosPlay).IsError->Add(-1);
    record(DepartmentType::CosPlay).IsError->Add(2);
    ExpectError("device index -1 left out");
    Start();
    EXPECT_EQ(record(DepartmentType::CosPlay).IsError->Count(), 1u);
    EXPECT_TRUE(Broken(DepartmentType::CosPlay, 2));
}

// A run fills Department_Fix_Time (30) work seconds at the rate (tool-room bonus / 100 + devices of
// the department under repair); each tap adds 2 work seconds.
TEST_F(DeviceErrorTest, ARepairTakesItsWorkSecondsAtTheToolRoomsSpeedAndTapsShortenIt) {
    struct Case {
        float toolRoomBonus;
        int taps;
        double seconds;
    };
    // A bonus of 50 gives the rate 0.5 + 1 = 1.5, and 30 / 1.5 = 20 s. Five taps add 10 work
    // seconds, and the remaining 20 at rate 1 take 20 s as well.
    const Case cases[] = {{0, 0, 30}, {50, 0, 20}, {0, 5, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE("bonus " + std::to_string(c.toolRoomBonus) + ", taps " + std::to_string(c.taps));
        Bonus(DepartmentType::ToolRoom, PowerUpType::AddCleanerFixSpeed, c.toolRoomBonus);
        data().SetDepartmentDeviceError(DepartmentType::CosPlay, 1);
        departments().StartFixDepartment(DepartmentType::CosPlay, Handyman(1, 7), 1);
        // The taps come after the run has started, since the run itself listens for them, and
        // before any frame has passed, so the time measured below is only what they left over.
        for (int tap = 0; tap < c.taps; ++tap)
            QEventSystem::SendEvent(GameEvent::ClickRepairBtn);
        EXPECT_NEAR(SecondsToRepair(), c.seconds, 2.0 / kFramesPerSecond);
        EXPECT_FALSE(Broken(DepartmentType::CosPlay, 1));
    }
}

TEST_F(DeviceErrorTest, TwoDevicesUnderRepairGoTwiceAsFastUntilOneIsDone) {
    data().SetDepartmentDeviceError(DepartmentType::CosPlay, 1);
    data().SetDepartmentDeviceError(DepartmentType::CosPlay, 2);
    // Setting the two breakdowns has already logged two events, and the log is compared as a whole
    // after the first repair.
    events.clear();
    departments().StartFixDepartment(DepartmentType::CosPlay, Handyman(1, 7), 1);
    StepFrames(10 * kFramesPerSecond);
    departments().StartFixDepartment(DepartmentType::CosPlay, Handyman(2, 8), 2);
    // Device 1: 10 work seconds alone, then 20 at double speed; device 2 then has 20 and goes on alone.
    EXPECT_NEAR(SecondsToRepair(), 10, 2.0 / kFramesPerSecond);
    EXPECT_EQ(events, std::vector<std::string>{"FinishFixDepartmentDevice [CosPlay, 7, 1]"});
    // Device 2 gained 20 work seconds during the 10 s at double speed. The last 10 run at single
    // speed, as device 1 no longer counts.
    EXPECT_NEAR(SecondsToRepair(), 10, 2.0 / kFramesPerSecond);
    EXPECT_FALSE(Broken(DepartmentType::CosPlay, 2));
}

TEST_F(DeviceErrorTest, TwoHandymenOnOneDeviceRepairItOnceAndStopWorking) {
    data().SetDepartmentDeviceError(DepartmentType::CosPlay, 1);
    events.clear();
    // Handymen listen to repair taps themselves; only the runs' own handlers must go.
    Cleaner& first = Handyman(1, 7);
    Cleaner& second = Handyman(2, 8);
    // Counted once both handymen exist but before any run has started, so that the number at the
    // end is compared with their own handlers alone.
    const size_t tapHandlers = QEventSystem::HandlerCount(static_cast<int32_t>(GameEvent::ClickRepairBtn));
    departments().StartFixDepartment(DepartmentType::CosPlay, first, 1);
    departments().StartFixDepartment(DepartmentType::CosPlay, second, 1);
    // Ten seconds more than the work needs, which gives a second run time to send another event if
    // it had not ended with the first.
    StepFrames(40 * kFramesPerSecond);
    EXPECT_EQ(events, std::vector<std::string>{"FinishFixDepartmentDevice [CosPlay, 7, 1]"})
        << "the first handyman's run filled the work";
    EXPECT_TRUE(departments().m_fixRuns.empty());
    EXPECT_EQ(QEventSystem::HandlerCount(static_cast<int32_t>(GameEvent::ClickRepairBtn)), tapHandlers)
        << "ended runs take no more taps";
}

// The run belongs to the handyman's life it began in: pooled again as someone else, it is not
// credited with the repair.
TEST_F(DeviceErrorTest, AHandymanInANewLifeIsNotCreditedWithTheRepair) {
    data().SetDepartmentDeviceError(DepartmentType::CosPlay, 1);
    events.clear();
    Cleaner& cleaner = Handyman(1, 7);
    departments().StartFixDepartment(DepartmentType::CosPlay, cleaner, 1);
    StepFrames(kFramesPerSecond);
    // A second Init on the same object gives it a new id, so the run can no longer match it. One
    // second of work is done by then and 29 remain; the event reports -1 in place of a config id.
    cleaner.Init(2, 9);
    EXPECT_NEAR(SecondsToRepair(), 29, 2.0 / kFramesPerSecond) << "the device is repaired all the same";
    EXPECT_EQ(events, std::vector<std::string>{"FinishFixDepartmentDevice [CosPlay, -1, 1]"});
}

// Both handymen have config id 7, so the list must tell them apart as individuals. Removing the
// first moves the second from position 1 to 0. Someone not listed gives -1, and a device without a
// list gives a count of 0.
TEST_F(DeviceErrorTest, HandymenAreListedPerDeviceInOrderOnce) {
    Cleaner& first = Handyman(10, 7);
    Cleaner& second = Handyman(11, 7);
    departments().AddDepartmentErrorCleaner(DepartmentType::CosPlay, first, 2);
    departments().AddDepartmentErrorCleaner(DepartmentType::CosPlay, first, 2);
    departments().AddDepartmentErrorCleaner(DepartmentType::CosPlay, second, 2);
    EXPECT_EQ(departments().GetDepartmentErrorCleanerCount(DepartmentType::CosPlay, 2), 2);
    EXPECT_EQ(departments().GetDepartmentErrorCleanerIndex(DepartmentType::CosPlay, second, 2), 1);
    departments().RemoveDepartmentErrorCleaner(DepartmentType::CosPlay, first, 2);
    EXPECT_EQ(departments().GetDepartmentErrorCleanerIndex(DepartmentType::CosPlay, second, 2), 0);
    EXPECT_EQ(departments().GetDepartmentErrorCleanerIndex(DepartmentType::CosPlay, first, 2), -1);
    EXPECT_EQ(departments().GetDepartmentErrorCleanerCount(DepartmentType::CosPlay, 3), 0);
    EXPECT_EQ(departments().GetDepartmentErrorCleanerIndex(DepartmentType::CosPlay, first, 3), -1);
}

TEST_F(DeviceErrorTest, AllDevicesCountAsBrokenWhenEveryOpenClinicHasABrokenOne) {
    EXPECT_FALSE(departments().IsAllDepartmentDeviceError()) << "CosPlay is open and working";
    EXPECT_EQ(departments().GetNoDeviceErrorDepeartmentList(),
              std::vector<DepartmentType>{DepartmentType::CosPlay});
    data().SetDepartmentDeviceError(DepartmentType::CosPlay, 1);
    EXPECT_TRUE(departments().IsAllDepartmentDeviceError());
    EXPECT_TRUE(departments().GetNoDeviceErrorDepeartmentList().empty());

    data().DepartmentDeviceFix(DepartmentType::CosPlay, nullptr, 1);
    record(DepartmentType::CosPlay).UnLock = false;
    // The flag above is changed directly in the record, without the manager knowing. Its kept
    // count is set to -1 along with it, so that the old count of open clinics is not used.
    departments().m_unLockDepartmentCount = -1;
    EXPECT_TRUE(departments().IsAllDepartmentDeviceError()) << "no clinic open, nothing broken";
}

}  // namespace

namespace {

// The real hospital scene: a repair fills the ring over the broken device, which every handyman
// on that device shares, and the ring goes with the repair.
class DeviceRepairSceneTest : public StartupTest {
  protected:
    // A static function with a static counter, so it can be registered by plain address. The
    // counter outlives a test and has to be set to 0 before use.
    static void CountRepair(int32_t, const QEventSystem::Args&) { ++s_repairs; }
    static inline int s_repairs = 0;
};

TEST_F(DeviceRepairSceneTest, TheRepairRingOverTheDeviceFillsAndGoesWithTheRepair) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(5);
    // The scene changes on its own after Login is loaded. Everything below looks up objects of
    // this scene, so the test stops here if it is not active after 5 s.
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    engine::GameObject* device = departments.GetDepartmentCureDevice(DepartmentType::CosPlay, 1);
    if (!device) {
        // The department set-up of the start order binds the scene root's devices; until it runs, bind them
        // here.
        const auto* root = departments.departmentTransformDic.Find(DepartmentType::CosPlay);
        ASSERT_TRUE(root && *root != nullptr);
        (*root)->Init();
        device = departments.GetDepartmentCureDevice(DepartmentType::CosPlay, 1);
    }
    ASSERT_NE(device, nullptr);
    s_repairs = 0;
    QEventSystem::RegisterEvent(GameEvent::FinishFixDepartmentDevice, &CountRepair);

    DepartmentDataMgr::GetInstance().SetDepartmentDeviceError(DepartmentType::CosPlay, 1);
    Cleaner& first = engine::GameObject::Create("handyman").AddComponent<Cleaner>();
    first.Init(900, 7);
    Cleaner& second = engine::GameObject::Create("handyman").AddComponent<Cleaner>();
    second.Init(901, 8);
    departments.StartFixDepartment(DepartmentType::CosPlay, first, 1);
    departments.StartFixDepartment(DepartmentType::CosPlay, second, 1);
    // Asking again for the same device gives the ring that the runs already fill, not a second
    // one; the fill checks below rely on that.
    engine::Image* fill = RoleTitleMgr::GetInstance().AddFixDepartmentTime(&device->transform());
    ASSERT_NE(fill, nullptr) << "the runs made the device's ring";

    // The bonus is read and not set, as the loaded game decides it. The added 1 is the single
    // device under repair, however many handymen work on it; a bonus of 50 would give 1.5 and 20
    // s.
    const float rate = PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::ToolRoom,
                                                                      PowerUpType::AddCleanerFixSpeed) /
                           100.0f +
                       1.0f;
    const double seconds = 30.0 / rate;
    StepSeconds(seconds / 2);
    // If each handyman counted, the work would go at a higher rate and the ring would be past half
    // by now.
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f) << "one ring for both handymen, filled by work seconds";
    // The extra 0.1 s covers rounding to whole frames, so the repair has surely ended when it is
    // checked.
    StepSeconds(seconds / 2 + 0.1);
    EXPECT_EQ(s_repairs, 1);
    EXPECT_FALSE(DepartmentDataMgr::GetInstance().GetDepartmentDeviceIsError(DepartmentType::CosPlay, 1));
    EXPECT_FALSE(fill->gameObject().activeInHierarchy()) << "the ring went back with the repair";
    EXPECT_TRUE(departments.m_fixRuns.empty());
}

}  // namespace
