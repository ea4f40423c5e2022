// The happiness and cleanliness ratings: what cures, litter, wiped floors, comforts and long
// queues do to them, the litter and breakdown penalty clocks, and the limits of 0 and 10000.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "hospital/DepartmentDataMgr.h"
#include "incidents/CleanHappyMgr.h"
#include "incidents/LitterFixture.h"
#include "patients/CureResultType.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"

namespace {

// Checks how events and elapsed time move the cleanliness and happiness ratings, by sending game
// events and reading both numbers straight from the player's record. Each test begins with both
// ratings at 5000, far enough from either limit that ordinary changes show in full. The penalty
// clocks are tested by stepping frames until a rating moves, with their interval and count read
// from the manager. Chances are tested in two ways: many sends whose outcomes are counted, and
// single sends with the next random draw fixed beforehand.
class RatingsTest : public LitterWorld<RatingsTest> {
  protected:
    void SetUp() override {
        LitterWorld::SetUp();
        record().clean = 5000;
        record().happy = 5000;
        // The result is dropped on purpose: the call makes sure the manager exists before a test
        // sends its first event, since several tests never ask for it themselves.
        CleanHappyMgr::GetInstance();
    }

    CleanHappyMgr& mgr() { return CleanHappyMgr::GetInstance(); }

    // Seconds stepped until the value changes (frame by frame); -1 when it does not within `limit`.
    double SecondsUntilChange(const std::function<int32_t()>& value, double limit) {
        // A move in either direction ends the wait. The time returned includes the frame that
        // brought the change, so it can run slightly past the nominal interval, which the 0.02 in
        // the tests allows for.
        const int32_t before = value();
        const double start = engine::Time::GameTime();
        while (engine::Time::GameTime() - start < limit) {
            StepFrames(1);
            if (value() != before) return engine::Time::GameTime() - start;
        }
        return -1;
    }
    // Forty seconds leave room for two of the longest interval tested, 19 seconds, so a penalty
    // that is merely late still gives a time instead of -1.
    double NextLitterPenalty(double limit = 40) {
        return SecondsUntilChange([this] { return record().clean; }, limit);
    }
    double NextBreakdownPenalty(double limit = 20) {
        return SecondsUntilChange([this] { return record().happy; }, limit);
    }

    // A piece thrown and landed, as a patient's throw announces it.
    TrashItem& Litter(int32_t spot) {
        TrashItem& piece = Drop(spot);
        // The event carries the piece itself, so it can be clicked away later; the limit tests
        // send the same event with an empty value because they look only at the rating.
        QEventSystem::SendEvent(GameEvent::DropTrash, {engine::Value(&piece)});
        return piece;
    }

    Patient& PatientOf(DepartmentType clinic) {
        auto& patient = engine::GameObject::Create("patient").AddComponent<Patient>();
        patient.RegisterComponent();
        // The clinic decides whose bonuses apply to a cure, so it has to be set before the patient
        // is handed to Cure.
        patient.PatientData()->BelongDepartmentType(clinic);
        return patient;
    }
    void Cure(Patient* patient, CureResultType result) {
        QEventSystem::SendEvent(GameEvent::CurePatient, {engine::Value(patient), engine::Value(result)});
    }

    // The happiness changes of `trials` sends, each from 5000.
    std::multiset<int32_t> HappyChanges(int32_t trials, const std::function<void()>& send) {
        // A multiset keeps duplicates, so count() tells how often each change came up and not just
        // that it did.
        std::multiset<int32_t> changes;
        for (int32_t i = 0; i < trials; ++i) {
            // Without this reset the gains would add up and be clipped at the limit: at 110 a
            // cure, the 46th from 5000 would already reach 10000 and record a smaller change.
            record().happy = 5000;
            send();
            changes.insert(record().happy - 5000);
        }
        return changes;
    }
};

TEST_F(RatingsTest, WithNoLitterAndNoBrokenDeviceTheTickMovesNothing) {
    Watch({GameEvent::HappyChanged, GameEvent::CleanChanged});
    // A minute is longer than three 19-second litter intervals and twelve 5-second breakdown
    // intervals, so a clock running by mistake would show.
    StepSeconds(60);
    EXPECT_EQ(mgr().TrashCleanInteral(), 0);
    EXPECT_EQ(mgr().EquipHappyInterval(), 0);
    EXPECT_EQ(mgr().TrashTimeCount(), 0);
    EXPECT_EQ(mgr().EquipTimeCount(), 0);
    EXPECT_TRUE(Bus::events().empty());
}

TEST_F(RatingsTest, LitterLyingAboutCostsCleanlinessSoonerTheMoreThereIs) {
    Litter(0);
    EXPECT_EQ(record().clean, 4000) << "dropping costs 1000";
    // One piece gives 19 seconds and two give 18: each further piece here takes a second off the
    // interval.
    EXPECT_EQ(mgr().TrashCleanInteral(), 19);
    EXPECT_NEAR(NextLitterPenalty(), 19.0, 0.02);
    EXPECT_EQ(record().clean, 3800) << "each penalty costs 200";
    EXPECT_NEAR(NextLitterPenalty(), 19.0, 0.02) << "and comes round again";
    EXPECT_EQ(record().clean, 3600);

    // A second piece shortens the interval without restarting the count.
    StepSeconds(5);
    const int32_t counted = mgr().TrashTimeCount();
    Litter(1);
    EXPECT_EQ(mgr().TrashCleanInteral(), 18);
    EXPECT_EQ(mgr().TrashTimeCount(), counted);
    // The count holds whole seconds, so the wait is known only to within one. With 5 counted, the
    // penalty is due 18 - 5 = 13 seconds on at the latest and more than 12 at the earliest; a
    // restarted count would take about 18.
    const double next = NextLitterPenalty();
    EXPECT_GT(next, 18.0 - counted - 1);
    EXPECT_LE(next, 18.0 - counted + 0.02);
    // From 3600, the second piece takes 1000 and the penalty 200, leaving 2400.
    EXPECT_EQ(record().clean, 2600 - 200);
}

TEST_F(RatingsTest, CleaningTheLastPieceStopsTheLitterClockAndTheNextDropStartsAFullInterval) {
    Watch({GameEvent::CleanTrash});
    TrashItem& first = Litter(0);
    TrashItem& second = Litter(1);
    EXPECT_EQ(mgr().TrashCleanInteral(), 18);
    // The half second puts the reading in the middle of a counted second, so the count is 10
    // whatever the rounding of single frames. It also stays below 18, so no penalty disturbs the
    // sums below.
    StepSeconds(10.5);
    first.Click();
    EXPECT_EQ(record().clean, 3000 + 1000) << "cleaning gives 1000 back";
    EXPECT_EQ(mgr().TrashCleanInteral(), 19);
    EXPECT_EQ(mgr().TrashTimeCount(), 10) << "one piece less keeps the count";
    second.Click();
    EXPECT_EQ(mgr().TrashCleanInteral(), 0);
    EXPECT_EQ(mgr().TrashTimeCount(), 0);
    EXPECT_EQ(NextLitterPenalty(60), -1) << "no litter, no penalty";

    Litter(2);
    // A count left over from before, such as 10, would bring this penalty after about 9 seconds.
    // The lower bound allows for a first second that was already partly over.
    const double next = NextLitterPenalty();
    EXPECT_GT(next, 18.0);
    EXPECT_LE(next, 19.02);
}

TEST_F(RatingsTest, ABrokenDeviceCostsHappinessEveryFiveSecondsOnlyWhilePatientsWaitThere) {
    // Only the Poor clinic gets a queue, so its breakdowns cost happiness while the Frog clinic's
    // does not.
    for (int32_t i = 0; i < 3; ++i)
        points->QueueAddRole(*poorDesk, BareRole::Create(1));
    ASSERT_EQ(points->QueueLength(DepartmentType::Poor, -1), 3);
    ASSERT_EQ(points->QueueLength(DepartmentType::Frog, -1), 0);
    DepartmentDataMgr& devices = DepartmentDataMgr::GetInstance();
    devices.SetDepartmentDeviceError(DepartmentType::Poor, 1);
    devices.SetDepartmentDeviceError(DepartmentType::Poor, 2);
    devices.SetDepartmentDeviceError(DepartmentType::Frog, 1);
    EXPECT_EQ(mgr().EquipHappyInterval(), 5);

    EXPECT_NEAR(NextBreakdownPenalty(), 5.0, 0.02);
    // The whole hospital loses 100 at a time here, although two Poor devices are broken and three
    // patients wait.
    EXPECT_EQ(record().happy, 4900) << "the Frog clinic, broken with nobody waiting, costs nothing";
    StepSeconds(2.5);

    // Repairs that leave a device broken keep the clock and its count.
    const int32_t counted = mgr().EquipTimeCount();
    devices.DepartmentDeviceFix(DepartmentType::Frog, nullptr, 1);
    // Device 2 of the Poor clinic is still broken after this, and its queue still waits, so the
    // clock has a reason to go on.
    devices.DepartmentDeviceFix(DepartmentType::Poor, nullptr, 1);
    EXPECT_EQ(mgr().EquipHappyInterval(), 5);
    EXPECT_EQ(mgr().EquipTimeCount(), counted);
    // After 2.5 seconds the count is 2, so the next penalty falls between 2 and 3 seconds from
    // here.
    const double next = NextBreakdownPenalty();
    EXPECT_GT(next, 5.0 - counted - 1);
    EXPECT_LE(next, 5.0 - counted + 0.02);
    EXPECT_EQ(record().happy, 4800);

    devices.DepartmentDeviceFix(DepartmentType::Poor, nullptr, 2);
    EXPECT_EQ(mgr().EquipHappyInterval(), 0) << "the last repair stops the clock";
    EXPECT_EQ(mgr().EquipTimeCount(), 0);
    EXPECT_EQ(NextBreakdownPenalty(), -1);
}

TEST_F(RatingsTest, ACuresPraiseDependsOnHowCleanTheHospitalIs) {
    // The clinic's happiness bonus comes on top of a gain, never of a complaint.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::AddHappy, 10);
    Patient& patient = PatientOf(DepartmentType::Poor);
    struct Case {
        int32_t clean;
        std::set<int32_t> outcomes;
    };
    // The values sit on both sides of each threshold: 8000 can double the praise and 7999 cannot,
    // 3000 can disappoint and 3001 cannot. With the bonus of 10, a gain of 100 becomes 110 and a
    // doubled one 210, while the loss stays at exactly 400.
    const Case cases[] = {
        {10000, {110, 210}}, {8000, {110, 210}},  {7999, {110}},
        {3001, {110}},       {3000, {110, -400}}, {0, {110, -400}},
    };
    // Each cure floats its praise over the patient for a moment: a frame apiece lets them go.
    const auto cureAt = [&](int32_t clean) {
        // The level is captured by value because the parameter is gone by the time the returned
        // function runs; the patient is captured by reference and outlives it.
        return [&, clean] {
            record().clean = clean;
            Cure(&patient, CureResultType::Success);
            StepFrames(1);
        };
    };
    for (const Case& c : cases) {
        // The sets must match exactly, so the rare outcome has to turn up at least once. At 6 in
        // 101, the chance that 200 cures all miss it is about 5 in a million.
        const auto changes = HappyChanges(200, cureAt(c.clean));
        EXPECT_EQ(std::set<int32_t>(changes.begin(), changes.end()), c.outcomes) << "cleanliness " << c.clean;
    }
    // About 6 in 101 cures double at 8000 and 16 in 101 disappoint at 3000.
    EXPECT_NEAR(static_cast<double>(HappyChanges(1010, cureAt(8000)).count(210)), 60, 25);
    // 1010 is ten times 101, so 16 in 101 gives 160. The usual spread is about 12, which makes 40
    // more than three times that.
    EXPECT_NEAR(static_cast<double>(HappyChanges(1010, cureAt(3000)).count(-400)), 160, 40);
}

TEST_F(RatingsTest, ACureInADepartmentWithACleanlinessBonusAddsItsWholePart) {
    // The fraction is cut off, not rounded: 2.7 adds 2, so 5000 becomes 5002 and not 5003.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::AddClean, 2.7f);
    Cure(&PatientOf(DepartmentType::Poor), CureResultType::Success);
    EXPECT_EQ(record().clean, 5002);
    Cure(&PatientOf(DepartmentType::Frog), CureResultType::Success);
    EXPECT_EQ(record().clean, 5002) << "another clinic's bonus is not this one's";
}

TEST_F(RatingsTest, FailedCuresAndDeathsCostHappinessDownToZero) {
    Watch({GameEvent::HappyChanged});
    struct Case {
        CureResultType result;
        int32_t happy;
        int32_t after;
        bool changed;
    };
    Patient& patient = PatientOf(DepartmentType::Poor);
    // A failure costs 600 and a death 1000. From 300 a death stops at 0 and is still announced,
    // because the value moved; at 0 already, nothing moves and no event goes out.
    for (const Case c :
         {Case{CureResultType::Failed, 5000, 4400, true}, Case{CureResultType::Death, 5000, 4000, true},
          Case{CureResultType::Death, 300, 0, true}, Case{CureResultType::Failed, 0, 0, false}}) {
        Bus::events().clear();
        record().happy = c.happy;
        Cure(&patient, c.result);
        EXPECT_EQ(record().happy, c.after) << engine::ToString(c.result) << " from " << c.happy;
        EXPECT_EQ(EventsOf(GameEvent::HappyChanged).size(), c.changed ? 1u : 0u);
    }
}

TEST_F(RatingsTest, TheRatingsStayWithinZeroAndTenThousand) {
    Watch({GameEvent::CleanChanged, GameEvent::HappyChanged});
    struct Case {
        const char* name;
        int32_t clean, happy;
        GameEvent send;
        int32_t cleanAfter, happyAfter;
        bool announced;
    };
    // The last column follows the actual move, not the attempt: 9500 plus 1000 is held at 10000
    // and announced, while the same event at 10000 is silent.
    const Case cases[] = {
        {"clean near the top", 9500, 5000, GameEvent::CleanTrash, 10000, 5000, true},
        {"clean at the top", 10000, 5000, GameEvent::CleanTrash, 10000, 5000, false},
        {"a wipe at the top", 10000, 5000, GameEvent::WipeFinish, 10000, 5000, false},
        {"a wipe", 5000, 5000, GameEvent::WipeFinish, 5200, 5000, true},
        {"litter near the bottom", 500, 5000, GameEvent::DropTrash, 0, 5000, true},
        {"litter at the bottom", 0, 5000, GameEvent::DropTrash, 0, 5000, false},
        {"a cure near the top", 5000, 9990, GameEvent::CurePatient, 5000, 10000, true},
        {"a cure at the top", 5000, 10000, GameEvent::CurePatient, 5000, 10000, false},
    };
    Patient& patient = PatientOf(DepartmentType::Poor);
    for (const Case& c : cases) {
        Bus::events().clear();
        record().clean = c.clean;
        record().happy = c.happy;
        // A cure needs a real patient and a result. At cleanliness 5000 it is a plain gain of 100
        // with no chance involved, so 9990 reliably ends at 10000.
        if (c.send == GameEvent::CurePatient)
            Cure(&patient, CureResultType::Success);
        else
            QEventSystem::SendEvent(c.send, {engine::Value()});
        EXPECT_EQ(record().clean, c.cleanAfter) << c.name;
        EXPECT_EQ(record().happy, c.happyAfter) << c.name;
        EXPECT_EQ(!Bus::events().empty(), c.announced) << c.name;
    }
}

TEST_F(RatingsTest, ComfortsNowAndThenPleaseWithTheirDepartmentsBonus) {
    PowerUpMgr& bonuses = PowerUpMgr::GetInstance();
    // Two different bonuses show which department is credited: 107 can only come from the
    // toilet's, 103 only from the reception's, which also covers seats, drinks and chats.
    bonuses.SetDepartmentPowerUp(DepartmentType::Toilet, PowerUpType::AddHappy, 7);
    bonuses.SetDepartmentPowerUp(DepartmentType::Reception, PowerUpType::AddHappy, 3);
    struct Case {
        const char* name;
        GameEvent send;
        QEventSystem::Args args;
        int32_t gain;  // 0: never
    };
    auto* a = &BareRole::Create(1);
    auto* b = &BareRole::Create(2);
    const Case cases[] = {
        {"toilet", GameEvent::FinishToilet, {}, 107},
        {"seat", GameEvent::FinishSitting, {}, 103},
        {"drink", GameEvent::FinishDrinkCoKe, {}, 103},
        {"chat", GameEvent::ChatRoleQuit, {engine::Value(a), engine::Value(b), engine::Value(false)}, 103},
        {"broken chat",
         GameEvent::ChatRoleQuit,
         {engine::Value(a), engine::Value(b), engine::Value(true)},
         0},
    };
    constexpr int32_t kTrials = 2020;  // 3 in 101 please: about 60
    for (const Case& c : cases) {
        const auto changes = HappyChanges(kTrials, [&] { QEventSystem::SendEvent(c.send, c.args); });
        const size_t pleased = changes.count(c.gain);
        // The two counts must add up to every trial, so no third outcome can hide. For a gain of
        // 0, both would count the same entries, so the second is left out.
        EXPECT_EQ(changes.count(0) + (c.gain ? pleased : 0), static_cast<size_t>(kTrials)) << c.name;
        if (c.gain) {
            EXPECT_NEAR(static_cast<double>(pleased), 60, 25) << c.name;
        }
    }
}

TEST_F(RatingsTest, OnlyThePatientWhoMakesAQueueFourLongMayGrumble) {
    constexpr int32_t kTrials = 2020;  // 4 in 101 grumble: about 80
    // Places count from 0, so 3 is the fourth in line. The places beyond it show that a queue
    // already longer than four brings no further grumbling.
    for (const int32_t place : {0, 1, 2, 3, 4, 7}) {
        const auto changes = HappyChanges(kTrials, [&] {
            QEventSystem::SendEvent(GameEvent::StartDepartQueue,
                                    {engine::Value(DepartmentType::Poor), engine::Value(place)});
        });
        if (place == 3) {
            EXPECT_NEAR(static_cast<double>(changes.count(-100)), 80, 30);
            EXPECT_EQ(changes.count(-100) + changes.count(0), static_cast<size_t>(kTrials));
        } else {
            EXPECT_EQ(changes.count(0), static_cast<size_t>(kTrials)) << "place " << place;
        }
    }
}

// The rolls above tell 3 in 101 from 2 in 101 only now and then; a draw of the bound itself does.
TEST_F(RatingsTest, EachChanceSucceedsOnADrawOfItsBoundAndFailsOnOneMore) {
    Patient& patient = PatientOf(DepartmentType::Poor);
    auto* a = &BareRole::Create(1);
    auto* b = &BareRole::Create(2);
    const auto send = [](GameEvent key, QEventSystem::Args args = {}) {
        // Key and arguments are copied into the returned function, which is called long after this
        // one has ended.
        return [key, args] { QEventSystem::SendEvent(key, args); };
    };
    struct Case {
        const char* name;
        int32_t clean;
        std::function<void()> send;
        // The highest draw that still succeeds. Draws run from 0 to 100, so a bound of 2 means 3
        // chances in 101, and 15 means 16.
        int32_t bound;
        int32_t lucky, unlucky;  // the happiness change on a draw of the bound, and of one more
    };
    // No department bonus is set here, so the cures show their bare amounts. A cure that misses
    // its chance still gives the ordinary 100, unlike the comforts, which give nothing.
    const Case cases[] = {
        {"toilet", 5000, send(GameEvent::FinishToilet), 2, 100, 0},
        {"seat", 5000, send(GameEvent::FinishSitting), 2, 100, 0},
        {"drink", 5000, send(GameEvent::FinishDrinkCoKe), 2, 100, 0},
        {"chat", 5000,
         send(GameEvent::ChatRoleQuit, {engine::Value(a), engine::Value(b), engine::Value(false)}), 2, 100,
         0},
        {"fourth in a queue", 5000,
         send(GameEvent::StartDepartQueue, {engine::Value(DepartmentType::Poor), engine::Value(3)}), 3, -100,
         0},
        {"cure in a clean hospital", 8000, [&] { Cure(&patient, CureResultType::Success); }, 5, 200, 100},
        {"cure in a dirty hospital", 3000, [&] { Cure(&patient, CureResultType::Success); }, 15, -400, 100},
    };
    for (const Case& c : cases) {
        for (const bool lucky : {true, false}) {
            record().clean = c.clean;
            record().happy = 5000;
            // The draw is fixed last, directly before the send, so that nothing else can use it
            // up.
            NextDrawIs(0, 100, lucky ? c.bound : c.bound + 1);
            c.send();
            EXPECT_EQ(record().happy - 5000, lucky ? c.lucky : c.unlucky)
                << c.name << ", a draw of " << (lucky ? c.bound : c.bound + 1);
        }
    }
}

TEST_F(RatingsTest, TheRatingTutorialsHoldHappinessStillButNotCleanliness) {
    Patient& patient = PatientOf(DepartmentType::Poor);
    for (const GuideType tutorial : {GuideType::HighRankBuff, GuideType::LowRankDeBuff}) {
        GuideMgrTestAccess::Run(tutorial);
        record().happy = 5000;
        // Set again for each tutorial, since the round before leaves cleanliness at 4000.
        record().clean = 5000;
        Cure(&patient, CureResultType::Success);
        Cure(&patient, CureResultType::Death);
        // Two hundred visits would normally please about six times, so an unchanged value means
        // the gains are held back, not that luck was poor.
        for (int32_t i = 0; i < 200; ++i)
            QEventSystem::SendEvent(GameEvent::FinishToilet);
        EXPECT_EQ(record().happy, 5000) << engine::ToString(tutorial);
        QEventSystem::SendEvent(GameEvent::DropTrash, {engine::Value()});
        EXPECT_EQ(record().clean, 4000) << engine::ToString(tutorial);
    }
}

}  // namespace
