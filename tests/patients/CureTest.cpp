// Treatment on a device, the cure result and what each result does with the patient.
#include <gtest/gtest.h>

#include <set>

#include "characters/RoleAnimator.h"
#include "characters/RoleTitleMgr.h"
#include "core/GameMgr.h"
#include "core/PlayerMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Time.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/PowerUpMgr.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/CureFixture.h"
#include "patients/PatientMoneyItem.h"
#include "progression/HistoryType.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"

namespace {

// Puts patients straight into a treatment state on the booted hospital and watches the recorded
// events, coins and animators. The helpers below wait on a condition, collect live coins, give a
// clinic's first device an animator and rule out chance failures.
class CureTest : public CureWorldTest {
  protected:
    // Steps until the condition holds (true) or the seconds run out (false).
    template <class F>
    bool StepUntil(F condition, double seconds) {
        // Counts 60 frames to the second. The condition is tested before each frame and once more
        // after the last, so one that already holds costs no frame and one met on the final frame
        // still counts.
        for (int64_t i = 0; i < static_cast<int64_t>(seconds * 60); ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
    // Active coins alone are returned. A collected coin goes back to its pool and must not count
    // as pay for a later patient.
    static std::vector<PatientMoneyItem*> Coins() {
        std::vector<PatientMoneyItem*> coins;
        for (engine::Transform* t : GameMgr::GetInstance().MoneyParent().transform().children())
            if (auto* item = t->gameObject().GetComponent<PatientMoneyItem>();
                item && t->gameObject().activeSelf())
                coins.push_back(item);
        return coins;
    }
    // The scene's devices have no clips: device 1 of the clinic gets a copy of the patient's.
    static engine::Animator& AnimateDevice(DepartmentType clinic, const Patient& patient) {
        // The lookup is dereferenced unchecked, so the clinic must still have its entry in the
        // dictionary when this is called.
        DepartmentTransformMono& devices = **DepartmentMgr::GetInstance().departmentTransformDic.Find(clinic);
        auto& animator =
            engine::GameObject::Create("device1", &devices.transform()).AddComponent<engine::Animator>();
        // The patient needs an animator with a controller already. Sharing it gives device and
        // patient clips of the same length.
        animator.runtimeAnimatorController(patient.GetAnimator()->Animator()->runtimeAnimatorController());
        // Slots count from 0 and devices from 1, so slot 0 belongs to device 1.
        devices.animator.at(0) = engine::Ref<engine::Animator>(&animator);
        return animator;
    }
    // Every clinic cures for sure from now on.
    static void NeverFail() {
        // A base chance of 6 in 100 with a bonus of -10 gives -4, below anything a draw can hit.
        for (DepartmentType clinic : {DepartmentType::Poor, DepartmentType::CosPlay, DepartmentType::BigHead,
                                      DepartmentType::Frog, DepartmentType::Zombie})
            PowerUpMgr::GetInstance().SetDepartmentPowerUp(clinic, PowerUpType::SubtractFail, -10);
    }
};

TEST_F(CureTest, TheFirstTreatmentTakesTwoSecondsAndTheDeviceRunsAtTwoAndAHalf) {
    Patient& patient = PatientOf(DepartmentType::BigHead);
    // The same point is used twice: the patient is placed on it, and the progress ring is looked
    // up by its transform, not by the patient's.
    RoleEventBehaviour* cure = Points().GetCureEventBehaviour(DepartmentType::BigHead, 1);
    ASSERT_NE(cure, nullptr);
    const engine::Animator& device = AnimateDevice(DepartmentType::BigHead, patient);
    Change<Patient_CureState>(patient);
    StepFrames(1);
    ASSERT_TRUE(Is<Patient_CureState>(patient));
    EXPECT_FLOAT_EQ(State<Patient_CureState>(patient).CureTime(), 2.0f) << "nobody cured yet";
    EXPECT_EQ(patient.transform().position(), cure->Pos()) << "placed on the cure point";
    EXPECT_NE(RoleTitleMgr::GetInstance().GetRoleTalkTransform(&cure->transform()), nullptr)
        << "a ring over the cure point";
    // The speed is clip length over treatment time: 5 / 2 = 2.5. The patient's animator below runs
    // at the same rate, so both finish together.
    EXPECT_FLOAT_EQ(device.speed(), 2.5f) << "the device's clip of 5 s plays in 2 s";
    ASSERT_NE(patient.GetAnimator()->Animator(), nullptr);
    EXPECT_FLOAT_EQ(patient.GetAnimator()->Animator()->speed(), 2.5f);
}

TEST_F(CureTest, OnlyTheFirstOfTheDeviceAndTheBackstopEndsTheTreatment) {
    enum class Device { Clip, NoClip, Silent };
    struct Case {
        const char* what;
        Device device;
        double endsAfter;
        double endsBefore;
    };
    // The open cosmetic clinic: the other clinics' rooms stay locked in the scene, their devices
    // inactive.
    const DepartmentType clinic = DepartmentType::CosPlay;
    // The order matters. Removing the clinic's devices for the silent case is not undone, so that
    // case has to come last. The windows place the clipless end at about 5 s and the backstop at
    // about 6 s, a second later. The clip case merely has to end before either.
    const Case cases[] = {{"the device's clip ends", Device::Clip, 0.0, 4.9},
                          {"a device without clips ends on time", Device::NoClip, 4.9, 5.1},
                          {"the device never reports", Device::Silent, 5.9, 6.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Events().clear();
        Patient& patient = PatientOf(clinic);
        auto& devices = DepartmentMgr::GetInstance().departmentTransformDic;
        if (c.device == Device::Clip) AnimateDevice(clinic, patient);
        // Here the clinic keeps its entry and loses the animator in it; in the silent case the
        // whole entry goes, so nothing can report.
        if (c.device == Device::NoClip) (*devices.Find(clinic))->animator.at(0) = nullptr;
        if (c.device == Device::Silent) devices.Remove(clinic);
        // Kept for the end of the pass, where the ring over this point must be gone.
        RoleEventBehaviour* cure = Points().GetCureEventBehaviour(clinic, 1);
        Change<Patient_CureState>(patient);
        StepFrames(1);
        // The clock starts one frame into the treatment. That frame, about 0.017 s, fits well
        // inside the 0.1 s margin of the windows.
        const double start = engine::Time::GameTime();
        // The 8 s limit lies beyond the latest window, so a treatment that ends somewhat late
        // fails on its time and not as a missing event.
        ASSERT_TRUE(StepUntil([] { return !EventsOf(GameEvent::PatientCureFinish).empty(); }, 8));
        const double took = engine::Time::GameTime() - start;
        EXPECT_LT(took, c.endsBefore);
        EXPECT_GT(took, c.endsAfter);
        EXPECT_FALSE(Is<Patient_CureState>(patient)) << "the treatment ended";
        EXPECT_TRUE(Is<Patient_MovingState>(patient)) << "on its way to the cure-finish point";
        // Long enough for the backstop at about 6 s to come due even after the quickest device, so
        // a second finish would be recorded and counted.
        StepSeconds(7);
        const auto ends = EventsOf(GameEvent::PatientCureFinish);
        ASSERT_EQ(ends.size(), 1u) << "the later of device and backstop is ignored";
        EXPECT_EQ(ends[0].args[0].AsEnum<DepartmentType>(), clinic);
        EXPECT_EQ(ends[0].args[1].AsInt(), 1);
        EXPECT_EQ(RoleTitleMgr::GetInstance().GetRoleTalkTransform(&cure->transform()), nullptr)
            << "the ring went with the treatment";
        // The animator must be back at normal speed, or the patient would walk on at the
        // treatment's rate.
        EXPECT_FLOAT_EQ(patient.GetAnimator()->Animator()->speed(), 1.0f);
    }
}

TEST_F(CureTest, TheResultDrawFollowsTheCountOfCuresTheGhostAndTheTutorial) {
    struct Case {
        int32_t cured;
        int32_t ghosts;
        float subtractFail;
        GuideType guide;
        std::set<CureResultType> seen;
    };
    using R = CureResultType;
    // Up to 30 cures the rows show a threshold, not a chance: 6 + 93.5 = 99.5 still gives success
    // on each draw, while 6 + 94 = 100 gives failure. At 30 cures without a ghost the result is
    // death; with one ghost it is a plain failure. From 31 cures with a ghost, failures and deaths
    // mix. A running tutorial turns the same counts into success.
    const Case cases[] = {
        {0, 0, 0, GuideType::None, {R::Success}},         {0, 0, 93.5f, GuideType::None, {R::Success}},
        {0, 0, 94, GuideType::None, {R::Failed}},         {12, 0, 94, GuideType::None, {R::Failed}},
        {30, 1, 94, GuideType::None, {R::Failed}},        {31, 1, 94, GuideType::None, {R::Failed, R::Death}},
        {30, 0, 0, GuideType::None, {R::Death}},          {30, 0, 94, GuideType::WelcomeNew, {R::Success}},
        {31, 1, 94, GuideType::WelcomeNew, {R::Success}},
    };
    HistoryMgr& history = HistoryMgr::GetInstance();
    for (const Case& c : cases) {
        // Sets the total instead of adding to it, so rows may go down as well as up, as from 31
        // back to 30.
        CuredSoFar(c.cured);
        // History counts can only be changed by an amount here, so the difference to the wanted
        // count is added. It is negative when a row goes back to no ghosts.
        history.AddHistoryCount(HistoryType::CreateGhost,
                                c.ghosts - history.GetHistoryCount(HistoryType::CreateGhost));
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::BigHead, PowerUpType::SubtractFail,
                                                       c.subtractFail);
        GuideMgrTestAccess::Run(c.guide);
        std::set<CureResultType> seen;
        // Collecting the distinct results is enough for the mixed row: with roughly 6 deaths in 10
        // failures, 300 draws missing one of the two is practically impossible.
        for (int draw = 0; draw < 300; ++draw)
            seen.insert(Patient_CureFinishState::GetRandomCureResult(DepartmentType::BigHead));
        EXPECT_EQ(seen, c.seen) << c.cured << " cured, " << c.ghosts << " ghosts, bonus " << c.subtractFail
                                << ", tutorial " << engine::ToString(c.guide);
    }
}

// Past the first ghost's lesson a treatment fails with a chance of 6 in 100 plus the clinic's
// SubtractFail bonus, and a failure is a death with a chance of 60 in 101.
TEST_F(CureTest, TheResultDrawFailsAndKillsAtItsRates) {
    // 100 cures and one ghost lie past the forced results, so the draw runs on chance alone.
    CuredSoFar(100);
    HistoryMgr& history = HistoryMgr::GetInstance();
    history.AddHistoryCount(HistoryType::CreateGhost, 1 - history.GetHistoryCount(HistoryType::CreateGhost));
    // A running tutorial would make the draws succeed and leave no rate to measure.
    GuideMgrTestAccess::Stop();
    // Sized for the tolerances. At 6 in 100 about 2400 draws fail, which puts the spread of the
    // failure rate near 0.001 against the 0.01 allowed, and the spread of the death share near
    // 0.01 against 0.05.
    constexpr int32_t kDraws = 40000;
    for (const float bonus : {0.0f, 14.0f}) {
        PowerUpMgr& bonuses = PowerUpMgr::GetInstance();
        bonuses.SetDepartmentPowerUp(
            DepartmentType::Frog, PowerUpType::SubtractFail,
            bonus - bonuses.GetDepartmentPowerUp(DepartmentType::Frog, PowerUpType::SubtractFail));
        int32_t failed = 0, deaths = 0;
        for (int32_t draw = 0; draw < kDraws; ++draw) {
            const CureResultType result = Patient_CureFinishState::GetRandomCureResult(DepartmentType::Frog);
            // A death is counted as a failure too, so deaths over failed is the share of failures
            // that kill, about 0.594.
            failed += result != CureResultType::Success;
            deaths += result == CureResultType::Death;
        }
        // The bonus is in percentage points: 0 expects 0.06 and 14 expects 0.20.
        EXPECT_NEAR(static_cast<double>(failed) / kDraws, (6 + bonus) / 100, 0.01) << "bonus " << bonus;
        // Guards the division in the next check.
        ASSERT_GT(failed, 0);
        EXPECT_NEAR(static_cast<double>(deaths) / failed, 60.0 / 101, 0.05) << "bonus " << bonus;
    }
}

TEST_F(CureTest, ACureThatChangesTheModelAnnouncesTheReplacementAndTheTreatedPatientLeaves) {
    struct Case {
        DepartmentType clinic;
        bool replaced;
    };
    const Case cases[] = {{DepartmentType::Poor, true},
                          {DepartmentType::CosPlay, true},
                          {DepartmentType::Frog, true},
                          {DepartmentType::Zombie, true},
                          {DepartmentType::BigHead, false}};
    // A chance failure would create no replacement and no coin, and would break the checks at
    // random.
    NeverFail();
    // Nobody litters: the one not replaced rolls for litter before it walks on.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::SubtractTrash, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.clinic));
        Events().clear();
        Patient& patient = PatientOf(c.clinic);
        patient.PatientData()->AddPay(7);
        Change<Patient_CureFinishState>(patient);
        StepFrames(1);
        // Read after the single frame in which the result is drawn, while the treated patient's
        // state still holds the replacement.
        Patient* replacement = State<Patient_CureFinishState>(patient).NewPatient();
        EXPECT_EQ(replacement != nullptr, c.replaced);
        // The treated patient needs one more frame to reach the recycle state. A patient that
        // keeps its model is checked further down, once the announcement is out.
        if (c.replaced) {
            // Read before the treated one's pooled object can start an arrival's life.
            StepFrames(1);
            EXPECT_NE(replacement, &patient);
            EXPECT_TRUE(Is<Patient_RecycleState>(patient)) << "no litter and no walk for the treated one";
            EXPECT_EQ(patient.GetRoleData()->Index(), 1) << "the result moves the route on one point";
        }
        EXPECT_TRUE(EventsOf(GameEvent::CurePatient).empty()) << "announced 1 s after the result";
        // Together with the frames above this passes the 1 s delay by a small margin.
        StepSeconds(1.1);
        const auto cured = EventsOf(GameEvent::CurePatient);
        ASSERT_EQ(cured.size(), 1u);
        // The event names whoever walks out of the treatment. A listener that wants the patient
        // gets the replacement here, not the one that lay on the device.
        EXPECT_EQ(cured[0].args[0].AsRef<Patient>().Get(), c.replaced ? replacement : &patient);
        EXPECT_EQ(cured[0].args[1].AsEnum<CureResultType>(), CureResultType::Success);
        if (!c.replaced) {
            EXPECT_EQ(patient.GetRoleData()->Index(), 1) << "the result moves the route on one point";
            EXPECT_TRUE(Is<Patient_MovingState>(patient)) << "walks on along its route";
        }
        const auto coins = Coins();
        ASSERT_EQ(coins.size(), 1u);
        // The 7 added with AddPay arrives unchanged on the coin, even where the patient was
        // replaced.
        EXPECT_EQ(coins[0]->Money(), 7);
        // The zombie clinic throws its coin at the cure-finish point, the others at the separate
        // money point.
        RoleEventBehaviour* target = c.clinic == DepartmentType::Zombie
                                         ? Points().GetCureFinishEventBehaviour(c.clinic, 1)
                                         : Points().GetCureFinishMoneyEventBehaviour(c.clinic, 1);
        EXPECT_LE(glm::distance(coins[0]->transform().position(), target->Pos()), 0.71f)
            << "the coin lands by the device's money point (a zombie's: its cure-finish point)";
        // Takes the coin away, so the next clinic again finds exactly one.
        coins[0]->Click();
    }
}

TEST_F(CureTest, AFailureAngersAndWalksOnAndADeathLeavesAGhost) {
    HistoryMgr& history = HistoryMgr::GetInstance();
    {
        SCOPED_TRACE("failure");
        // Five cures are too few for a death, so with the bonus of 94 (6 + 94 = 100) the result is
        // certain to be a plain failure.
        CuredSoFar(5);
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::BigHead, PowerUpType::SubtractFail,
                                                       94);
        // Nobody litters on the way out: the patient walks straight on.
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::BigHead, PowerUpType::SubtractTrash,
                                                       1000);
        Patient& patient = PatientOf(DepartmentType::BigHead);
        patient.PatientData()->AddPay(7);
        Change<Patient_CureFinishState>(patient);
        // The announcement comes 1 s after the result, so 1.2 s is enough to see it.
        StepSeconds(1.2);
        const auto cured = EventsOf(GameEvent::CurePatient);
        ASSERT_EQ(cured.size(), 1u);
        EXPECT_EQ(cured[0].args[0].AsRef<Patient>().Get(), &patient);
        EXPECT_EQ(cured[0].args[1].AsEnum<CureResultType>(), CureResultType::Failed);
        EXPECT_TRUE(patient.IsShowAngry());
        EXPECT_TRUE(Is<Patient_MovingState>(patient));
        // The patient did carry a pay of 7, so an empty list shows that the failure withheld it.
        EXPECT_TRUE(Coins().empty()) << "a failure pays nothing";
    }
    {
        SCOPED_TRACE("death");
        // The failure above left its own CurePatient event, which would make the count below two.
        Events().clear();
        // Exactly 30 cures with no ghost yet is the combination that forces a death. The next
        // check guards the second half, since an earlier ghost would turn the result into
        // something else.
        CuredSoFar(30);
        ASSERT_EQ(history.GetHistoryCount(HistoryType::CreateGhost), 0);
        // The fixture's SetUp does not listen for this event, so the test adds it to the same
        // recorder.
        QEventSystem::RegisterEvent(GameEvent::CreateGhost, &CureWorldTest::Record);
        Patient& patient = PatientOf(DepartmentType::BigHead);
        Change<Patient_CureFinishState>(patient);
        StepSeconds(1.2);
        const auto cured = EventsOf(GameEvent::CurePatient);
        ASSERT_EQ(cured.size(), 1u);
        EXPECT_EQ(cured[0].args[1].AsEnum<CureResultType>(), CureResultType::Death);
        EXPECT_FALSE(patient.IsShowAngry());
        // Taken while the patient still lies there. Once it is recycled its pooled object may be
        // moved or reused.
        const engine::Vector3 at = patient.transform().position();
        // The ghost follows the end of the death animation, hence the wait on the event instead of
        // a fixed time.
        ASSERT_TRUE(StepUntil([] { return !EventsOf(GameEvent::CreateGhost).empty(); }, 7))
            << "no ghost came";
        EXPECT_TRUE(Is<Patient_RecycleState>(patient));
        // Indexing is fine here because the wait above ended with at least one recorded event.
        const RoleBase* ghost = EventsOf(GameEvent::CreateGhost)[0].args[0].AsRef<RoleBase>().Get();
        ASSERT_NE(ghost, nullptr);
        EXPECT_EQ(ghost->transform().position(), at) << "the ghost rises where the patient died";
    }
}

TEST_F(CureTest, APatientGivingUpAStopLosesItsRingAndWalksToTheNextPoint) {
    Patient& patient = PatientOf(DepartmentType::BigHead);
    RoleTitleMgr& titles = RoleTitleMgr::GetInstance();
    // This ring hangs on the patient itself, unlike the treatment ring, which hangs on the cure
    // point.
    titles.AddCureTime(&patient, 5);
    ASSERT_NE(titles.GetRoleTalkTransform(&patient.transform()), nullptr);
    Change<Patient_CureFailState>(patient);
    StepFrames(1);
    EXPECT_EQ(titles.GetRoleTalkTransform(&patient.transform()), nullptr);
    // The cursor started on 0, so giving up skips exactly one point.
    EXPECT_EQ(patient.GetRoleData()->Index(), 1);
    EXPECT_TRUE(Is<Patient_MovingState>(patient));
}

TEST_F(CureTest, AWaitingPatientTakesTheDeviceWhenTheLineCallsAfterARepairOrARelease) {
    CureDeviceQueueCtrl& devices = CureDeviceQueueCtrl::GetInstance();
    DepartmentData& record =
        (*PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic)[DepartmentType::BigHead];
    // Replaces whatever the save held with devices 1 to 3.
    record.UnlockCureDeviceIndex.emplace();
    for (int32_t index = 1; index <= 3; ++index)
        record.UnlockCureDeviceIndex->Add(index);
    // The record was edited directly, so the allocator has to be told to rebuild its free list
    // from it.
    CureDeviceQueueCtrl::GetInstance().UpdateCanUseCureDevice(DepartmentType::BigHead);
    // With nothing on offer the loop below would take no device and the test would have nothing to
    // free.
    if (devices.GetCanUseCureDeviceIndex(DepartmentType::BigHead) == -1)
        GTEST_SKIP() << "the clinic's devices are not handed out";
    enum class Frees { Repair, Release };
    for (const Frees frees : {Frees::Repair, Frees::Release}) {
        SCOPED_TRACE(frees == Frees::Repair ? "repair" : "release");
        // Both start with -1, meaning no device. The holder occupies devices in the release pass
        // and is idle in the repair pass.
        Patient& holder = PatientOf(DepartmentType::BigHead, -1);
        Patient& patient = PatientOf(DepartmentType::BigHead, -1);
        std::vector<int32_t> taken;
        // Asks for the next usable device until there is none. The loop ends because the body
        // makes the offered device unusable, by breaking it or by taking it, before asking again.
        for (int32_t index = devices.GetCanUseCureDeviceIndex(DepartmentType::BigHead); index != -1;
             index = devices.GetCanUseCureDeviceIndex(DepartmentType::BigHead)) {
            if (frees == Frees::Repair)
                DepartmentDataMgr::GetInstance().SetDepartmentDeviceError(DepartmentType::BigHead, index);
            else
                devices.UseCureDevice(DepartmentType::BigHead, index, holder);
            taken.push_back(index);
        }
        ASSERT_FALSE(taken.empty());
        RoleEventBehaviour* desk = Points().GetTalkDepartmentEvent(DepartmentType::BigHead);
        ASSERT_NE(desk, nullptr);
        // At its clinic's desk, as a patient waiting for a device is: the walk to the device
        // starts from there.
        auto& route = patient.GetRoleData()->RoleEventBehaviourList;
        // The desk goes in front, so the cursor at 0 now stands on the desk and the first exit
        // moves to place 1.
        route.insert(route.begin(), RoleData::PointRef(desk));
        // The patient must be in the desk's line before it starts waiting, because a freed device
        // is announced through that line.
        Points().QueueAddRole(*desk, patient);
        Change<Patient_WaitDeviceErrorState>(patient);
        StepFrames(2);
        EXPECT_EQ(patient.PatientData()->UseCureDeviceIndex(), -1) << "no working device is free";
        // Frees a single device, the last one taken, so there is no doubt which one the patient
        // has to end up with.
        if (frees == Frees::Repair)
            DepartmentDataMgr::GetInstance().DepartmentDeviceFix(DepartmentType::BigHead, nullptr,
                                                                 taken.back());
        else
            devices.RecycleCureDevice(DepartmentType::BigHead, taken.back(), holder);
        // A few frames for the call to pass through the line and for the patient to take the
        // device and change state.
        StepFrames(5);
        EXPECT_EQ(patient.PatientData()->UseCureDeviceIndex(), taken.back());
        EXPECT_FALSE(devices.IsCanUseCureDevice(DepartmentType::BigHead, taken.back()))
            << "it holds the device";
        EXPECT_FALSE(Is<Patient_WaitDeviceErrorState>(patient)) << "off to treatment";
        // The patient's device goes back first and leaves the list, so the loop below handles just
        // the ones still broken or held. With {1, 2, 3} taken, 3 is returned here and 1 and 2
        // after it, and the second pass starts with all three usable.
        patient.RecycleCureDevice();
        taken.pop_back();
        for (int32_t index : taken)
            if (frees == Frees::Repair)
                DepartmentDataMgr::GetInstance().DepartmentDeviceFix(DepartmentType::BigHead, nullptr, index);
            else
                devices.RecycleCureDevice(DepartmentType::BigHead, index, holder);
        holder.Recycle();
        patient.Recycle();
    }
}

TEST_F(CureTest, APatientWaitingAgainWithADeviceKeepsItAndGoesToIt) {
    CureDeviceQueueCtrl& devices = CureDeviceQueueCtrl::GetInstance();
    DepartmentData& record =
        (*PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic)[DepartmentType::BigHead];
    record.UnlockCureDeviceIndex.emplace();
    for (int32_t index = 1; index <= 3; ++index)
        record.UnlockCureDeviceIndex->Add(index);
    devices.UpdateCanUseCureDevice(DepartmentType::BigHead);
    Patient& patient = PatientOf(DepartmentType::BigHead, -1);
    RoleEventBehaviour* desk = Points().GetTalkDepartmentEvent(DepartmentType::BigHead);
    ASSERT_NE(desk, nullptr);
    auto& route = patient.GetRoleData()->RoleEventBehaviourList;
    route.insert(route.begin(), RoleData::PointRef(desk));
    Points().QueueAddRole(*desk, patient);
    const int32_t held = devices.GetCanUseCureDeviceIndex(DepartmentType::BigHead);
    // -1 would mean no usable device, and the rest of the test needs a real one.
    ASSERT_GT(held, 0);
    ASSERT_TRUE(devices.UseCureDevice(DepartmentType::BigHead, held, patient));
    // The device is noted in two places, the allocator's list and the patient's data. Both have to
    // agree before the wait begins.
    patient.PatientData()->UseCureDeviceIndex(held);
    // Devices are still free here, so a wait that simply asked for one would take a second. Having
    // one already must come first.
    Change<Patient_WaitDeviceErrorState>(patient);
    StepFrames(2);
    EXPECT_EQ(patient.PatientData()->UseCureDeviceIndex(), held);
    EXPECT_FALSE(Is<Patient_WaitDeviceErrorState>(patient)) << "off to its device";
    const auto* used = devices.UseingCureDevice.Find(DepartmentType::BigHead);
    ASSERT_NE(used, nullptr);
    // Two entries would mean the patient had drawn another device and left the first one blocked.
    EXPECT_EQ(used->size(), 1u) << "no second device taken";
    patient.Recycle();
    // No explicit give-back is made: recycling the patient has to release the device by itself.
    EXPECT_TRUE(devices.IsCanUseCureDevice(DepartmentType::BigHead, held)) << "given back with its patient";
}

}  // namespace
