/*
 * Runs the hospital's message banner against the live game managers and checks when messages
 * start, wait, drop and close. A test sets the world through `hospital`, raises messages by direct
 * call, by event or by letting the manager's own checks run, then steps frames and reads the
 * queue, the running kind and the banner's text and scale. The fixture binds a newly instantiated
 * banner before each test body. Timing follows the engine's stepped real-time clock: a common
 * pause of five seconds holds messages back, so tests choose whether to step past it or stay
 * inside it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "localisation/LanguageMgr.h"
#include "progression/MissionItem.h"
#include "progression/MissionState.h"
#include "progression/RedDotMgr.h"
#include "progression/TrophyMgr.h"
#include "support/ClaimableTrophies.h"
#include "support/LyingLitter.h"
#include "tutorial/GuideMgr.h"
#include "ui/SpeakerMgr.h"
#include "ui/SpeakerMsg.h"
#include "ui/UIEvent.h"
#include "ui/UIFixture.h"

namespace {

// What the hospital answers the banner's checks, set on the managers the banner asks; everything
// quiet unless a test says otherwise.
struct FakeHospital {
    // The member types overload assignment, so `hospital.trash = 3` writes straight through to the
    // game's managers. The values live in those managers, not in this struct.
    struct Guide {
        void operator=(bool on) {
            // One concrete guide type is enough to count as a guide in progress; switching it off
            // puts None back.
            GuideMgr::GetInstance().currentGuideType = on ? GuideType::FixEquipment : GuideType::None;
        }
    } guide;
    // A finished daily mission waits in the record (claimed when false), under the main screen's
    // mission marker, whose handler asks the missions.
    struct MissionDot {
        void operator=(bool claimable) {
            RedDotMgr& dots = RedDotMgr::GetInstance();
            // The marker object is registered on the first assignment only, so a test may switch
            // the mission on and off without registering a second one.
            if (dots.GetRedDotGameObject(RedDotType::Mission).empty())
                dots.RegisterRedDot(RedDotType::Mission, &engine::GameObject::Create("img_dot"));
            // The assignment replaces the whole daily list, so one mission is left whatever was
            // there before. Just its state differs between the two cases; the numbers stay the
            // same.
            PlayerMgr::GetInstance().GetData().mission.dailyMission = {
                MissionItem{"103", 30, 30, claimable ? MissionState::Acceptable : MissionState::Accepted}};
        }
    } missionRedDot;
    // The player holds the gold of every listed department (and so of any cheaper one).
    struct CanUnlock {
        // Takes the highest price, not the sum: departments costing 100 and 300 leave the player
        // with 300 gold. Each listed type must have a scene info cell, because the result is
        // dereferenced without a check.
        void operator=(std::initializer_list<DepartmentType> types) {
            int32_t price = 0;
            for (DepartmentType t : types)
                price = std::max(price, DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(t)->money());
            PlayerMgr::GetInstance().GetData().gold = price;
        }
        // With no gold left, the condition behind a queued unlock message fails.
        void clear() { PlayerMgr::GetInstance().GetData().gold = 0; }
    } canUnlock;
    struct Trophies {
        void operator=(int32_t n) { testing_support::ClaimableTrophies(n); }
    } trophies;
    struct Trash {
        void operator=(int32_t n) { testing_support::LitterLyingAbout(n); }
    } trash;
    // Plain characters filed as award cars, in place of those filed before.
    struct AwardCars {
        // Destroys the characters filed earlier before adding `n` new ones, so the number counts
        // from zero and is not added to the last one. Nothing is filed yet on the first use, hence
        // the null check.
        void operator=(int32_t n) {
            RoleMgr& roles = RoleMgr::GetInstance();
            if (const auto* filed = roles.GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::AwardCar))
                for (const engine::Ref<RoleBase>& car : filed->Values())
                    if (car) engine::DestroyImmediate(&car->gameObject());
            for (int32_t i = 0; i < n; ++i) {
                auto& role = engine::GameObject::Create("car").AddComponent<RoleBase>();
                // Taking the id from the manager's own running counter gives each car a different
                // key in the dictionary.
                roles.AllTypeDicAdd(DepartmentType::Unkown, RoleType::AwardCar, roles.roleID++, &role);
            }
        }
    } awardCars;
    // Some queue exists by default, so the patient-queue check stays quiet.
    // A scene with one clinic desk and `n` characters in its line.
    struct WaitingPatients {
        // Rebuilds the scene from nothing: the old target's object is destroyed first, so the line
        // holds exactly `n` characters. Zero leaves a desk with an empty line, which is what
        // raises the no-patient message.
        void operator=(int32_t n) {
            if (GameSceneEventTarget* old = GameSceneEventTarget::GetInstance())
                engine::DestroyImmediate(&old->gameObject());
            engine::GameObject& root = engine::GameObject::Create("scene1");
            // The root stays inactive until the desk has its event type and department and the
            // target component is attached, so whatever runs on activation finds a complete scene.
            root.SetActive(false);
            auto& desk =
                engine::GameObject::Create("Desk", &root.transform()).AddComponent<RoleEventBehaviour>();
            desk.sceneEventType = SceneEventType::talk;
            desk.departmentType = DepartmentType::Poor;
            auto& points = root.AddComponent<GameSceneEventTarget>();
            root.SetActive(true);
            for (int32_t i = 0; i < n; ++i)
                points.QueueAddRole(desk, engine::GameObject::Create("Patient").AddComponent<RoleBase>());
        }
    } waitingPatients;

    // One patient in line is the quiet default, as an empty line would raise a message of its own
    // in every test.
    void Apply() { waitingPatients = 1; }
};

// Keeps queue order and repeats, so comparing the result with an expected list checks the order
// and the one-per-kind rule together.
std::vector<SpeakerMsgType> Kinds(const std::list<SpeakerMsgData>& queue) {
    std::vector<SpeakerMsgType> out;
    for (const auto& m : queue)
        out.push_back(m.type);
    return out;
}

class SpeakerTest : public UITest {
  protected:
    // A fatal assertion here ends the set-up and GoogleTest then skips the test body, so tests may
    // use `speaker` and `bannerObject` without checking them.
    void SetUp() override {
        // Registration comes before the prefab is loaded and instantiated, since the lookup below
        // has to find a SpeakerMsg on the new object.
        SpeakerMsg::RegisterComponentType();
        auto& assets = engine().Service<engine::Assets>();
        auto banner = assets.Load("UIPage/Parts/SpeakerBanner");
        ASSERT_TRUE(banner);
        bannerObject = &assets.Instantiate(*banner);
        speaker = bannerObject->GetComponent<SpeakerMsg>();
        ASSERT_NE(speaker, nullptr);
        // The patient line is filled before the banner is bound and before any frame is stepped,
        // so the manager's checks never meet an empty scene.
        hospital.Apply();
        mgr().SetSpeakerComponent(speaker);
    }

    SpeakerMgr& mgr() { return SpeakerMgr::GetInstance(); }
    // Seconds on the engine's clock, which moves as frames are stepped or when a test advances it.
    double Now() const { return engine::Time::RealTime(); }
    float BannerScaleX() const { return bannerObject->transform().localScale().x; }
    const engine::Text& Content() const { return *speaker->m_content; }

    // Steps frame by frame until the condition holds; false when it does not within `seconds`.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before the time limit, so one that is already true costs no
        // frame, and one that comes true on the very frame that passes the limit still counts.
        const double end = Now() + seconds;
        while (!done()) {
            if (Now() > end) return false;
            StepFrames(1);
        }
        return true;
    }
    // The time at which each message starts and the kind it shows, for `seconds`.
    std::vector<std::pair<double, SpeakerMsgType>> RecordStarts(double seconds) {
        std::vector<std::pair<double, SpeakerMsgType>> starts;
        // Taken before the first step so that a message already on show is not recorded as a
        // start.
        bool wasRunning = mgr().IsRunningMsg();
        const double end = Now() + seconds;
        while (Now() < end) {
            StepFrames(1);
            // A start is the change from idle to running between two frames. Two messages back to
            // back within one frame would look like one, but the common pause keeps them apart.
            if (mgr().IsRunningMsg() && !wasRunning) starts.emplace_back(Now(), mgr().CurMsgType());
            wasRunning = mgr().IsRunningMsg();
        }
        return starts;
    }
    // Past the first common pause, with the banner idle.
    void PastFirstPause() {
        // Waits for an absolute time rather than for five more seconds, so it returns at once if
        // the clock is already past 5. The limit of 6 leaves a second to spare.
        StepUntil([this] { return Now() >= 5.0; }, 6.0);
    }

    FakeHospital hospital;
    engine::GameObject* bannerObject = nullptr;
    SpeakerMsg* speaker = nullptr;
};

// ---- the common pause and the banner's run ----------------------------------------------------------

TEST_F(SpeakerTest, BindingHidesTheBannerAndNothingStartsBeforeFiveSeconds) {
    // Binding in the set-up has already folded the banner and emptied its text; no frame has been
    // stepped for it.
    EXPECT_FLOAT_EQ(BannerScaleX(), 0.0f);
    EXPECT_EQ(Content().text, "");

    // Inside the pause a message goes to the queue instead of starting.
    mgr().ShowSpeakerMsg(SpeakerMsgType::SpyAppearance);
    EXPECT_FALSE(mgr().IsRunningMsg());
    EXPECT_EQ(Kinds(mgr().MsgQueue()), std::vector{SpeakerMsgType::SpyAppearance});

    // The window covers the five-second pause and ends while the message is still rolling, so one
    // start is expected. The queue is empty by then because a message leaves it when it starts.
    const auto starts = RecordStarts(9.0);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_GE(starts[0].first, 5.0) << "the first message came before the common pause";
    EXPECT_EQ(starts[0].second, SpeakerMsgType::SpyAppearance);
    EXPECT_TRUE(mgr().MsgQueue().empty());
}

TEST_F(SpeakerTest, MessageOpensRollsItsLoopsAndCloses) {
    PastFirstPause();
    const double start = Now();
    // With the pause over and the banner idle, the call starts the message itself; no frame is
    // needed before it counts as running.
    mgr().ShowSpeakerMsg(SpeakerMsgType::MachineDamage, engine::Value(DepartmentType::Poor));
    ASSERT_TRUE(mgr().IsRunningMsg());
    EXPECT_EQ(mgr().CurMsgType(), SpeakerMsgType::MachineDamage);

    // Opening: the text is set once the banner is fully open.
    ASSERT_TRUE(StepUntil([this] { return !Content().text.empty(); }, 1.0));
    EXPECT_FLOAT_EQ(BannerScaleX(), 1.0f);
    // The tolerance of 0.05 s is three frames at 60 a second.
    EXPECT_NEAR(Now() - start, 0.3, 0.05);
    // The expected line is built from the same language entry and department name the game uses,
    // so the test holds in whichever language is active.
    const std::string expected =
        engine::Format(LanguageMgr::GetInstance().GetLanguageText("h_labatip_15"),
                       DepartmentDataMgr::GetInstance().GetDepartmentName(DepartmentType::Poor));
    EXPECT_EQ(Content().text, expected);
    // Positions are measured from the middle of the mask, so half its width is the right edge.
    EXPECT_FLOAT_EQ(Content().transform().localPosition().x, speaker->m_maskWidth * 0.5f);

    // Rolling: each pass runs from the mask's right edge until the text has left its left edge.
    StepFrames(3);
    // The text has to travel the mask's width plus its own. With a mask of 400 and a text of 300
    // it runs from 200 to -200 - 300 = -500.
    const float target = -speaker->m_maskWidth * 0.5f - Content().preferredWidth();
    EXPECT_FLOAT_EQ(speaker->m_targetPos.x, target);
    float leftmost = Content().transform().localPosition().x;
    int passes = 0;
    float previous = leftmost;
    // The position is read before the running flag, so the jump back in the frame that ends the
    // message is still counted. That makes `passes` the number of finished passes.
    const bool finished = StepUntil(
        [&] {
            const float x = Content().transform().localPosition().x;
            if (x > previous + 1.0f) ++passes;  // jumped back to the start
            previous = x;
            leftmost = std::min(leftmost, x);
            return !mgr().IsRunningMsg();
        },
        25.0);
    ASSERT_TRUE(finished);
    // The last frame of a pass puts the text back at the start, so the lowest position seen is one frame
    // short.
    const float perFrame = (speaker->m_originPos.x - target) / (SpeakerMsg::kPassSeconds * 60.0f);
    EXPECT_NEAR(leftmost, target, perFrame * 1.1f);
    EXPECT_EQ(passes, 2) << "the table's loop count of 2 gives two passes";
    EXPECT_NEAR(Now() - start, 0.3 + 2 * SpeakerMsg::kPassSeconds, 0.1);
    EXPECT_EQ(mgr().CurMsgType(), SpeakerMsgType::Unknown);
    // The common pause is counted from the end of a message, not from its start. The kind's own
    // cool-down is stamped with the same time.
    EXPECT_NEAR(mgr().m_lastMsgTime, Now(), 0.05);
    EXPECT_FLOAT_EQ(mgr().m_lastMsgDict[SpeakerMsgType::MachineDamage], mgr().m_lastMsgTime);

    // Closing: the banner folds and the text is cleared when it has.
    StepSeconds(0.35);
    // The run is over for the manager before the banner has folded, so the scale and the text are
    // checked only after this extra wait.
    EXPECT_FLOAT_EQ(BannerScaleX(), 0.0f);
    EXPECT_EQ(Content().text, "");
}

TEST_F(SpeakerTest, FurnitureLevelUpPageHidesTheBannerButMessagesRunOn) {
    PastFirstPause();
    // The manager hears of pages through these events and compares the name, so no real page has
    // to be opened.
    QEventSystem::SendEvent(UIEvent::UIViewOpened, {engine::Value("UIFurnitureLevelUp")});
    EXPECT_FALSE(bannerObject->activeSelf());

    mgr().ShowSpeakerMsg(SpeakerMsgType::SpyAppearance);
    // The banner object is inactive here, yet the text must still be set and the run must still
    // end. If the run depended on an active object, the manager would stay busy and block the
    // queue.
    EXPECT_TRUE(StepUntil([this] { return !Content().text.empty(); }, 1.0)) << "no text while hidden";
    EXPECT_TRUE(StepUntil([this] { return !mgr().IsRunningMsg(); }, 12.0)) << "the roll stopped while hidden";

    // Closing a different page must not bring the banner back; only the page that hid it may.
    QEventSystem::SendEvent(UIEvent::UIViewClosed, {engine::Value("UIOtherPage")});
    EXPECT_FALSE(bannerObject->activeSelf());
    QEventSystem::SendEvent(UIEvent::UIViewClosed, {engine::Value("UIFurnitureLevelUp")});
    EXPECT_TRUE(bannerObject->activeSelf());
}

// ---- the queue ----------------------------------------------------------------------------------------

TEST_F(SpeakerTest, BusyBannerQueuesOnePerKindAndShowsThemInOrderFiveSecondsApart) {
    PastFirstPause();
    // This message occupies the banner, so whatever follows has to queue.
    mgr().ShowSpeakerMsg(SpeakerMsgType::TooManyTrash);
    ASSERT_TRUE(mgr().IsRunningMsg());

    QEventSystem::SendEvent(GameEvent::DepartmentDeviceError,
                            {engine::Value(DepartmentType::Poor), engine::Value(1)});
    QEventSystem::SendEvent(GameEvent::CreateSpy);
    EXPECT_EQ(Kinds(mgr().MsgQueue()), std::vector{SpeakerMsgType::MachineDamage})
        << "the spy comes a second later";
    // Slightly more than the spy's delay of one second, so its message has joined the queue.
    StepSeconds(1.05);
    // The kind is already waiting, so this second breakdown is dropped and the first department
    // stays. The direct spy message below is a repeat in the same way.
    QEventSystem::SendEvent(GameEvent::DepartmentDeviceError,
                            {engine::Value(DepartmentType::Phone), engine::Value(2)});
    mgr().ShowSpeakerMsg(SpeakerMsgType::SpyAppearance);

    EXPECT_EQ(Kinds(mgr().MsgQueue()),
              (std::vector{SpeakerMsgType::MachineDamage, SpeakerMsgType::SpyAppearance}));
    EXPECT_EQ(mgr().MsgQueue().front().param.AsEnum<DepartmentType>(), DepartmentType::Poor)
        << "a second breakdown replaced the queued department";

    // TooManyTrash ends at about 10.6 s after its start; each next one starts at least 5 s after.
    double lastEnd = 0;
    std::vector<SpeakerMsgType> shown;
    // Starts as true because the trash message is still on show. The first change seen is
    // therefore its end, which sets `lastEnd` before any start is compared with it.
    bool wasRunning = true;
    // Two more messages of roughly ten seconds, each after a pause of five, fit well within the
    // minute. The rest of it shows that nothing else follows.
    const double end = Now() + 60.0;
    while (Now() < end) {
        StepFrames(1);
        const bool running = mgr().IsRunningMsg();
        if (wasRunning && !running) lastEnd = Now();
        if (!wasRunning && running) {
            EXPECT_GE(Now() - lastEnd, 5.0)
                << engine::ToString(mgr().CurMsgType()) << " came without the pause";
            shown.push_back(mgr().CurMsgType());
        }
        wasRunning = running;
    }
    EXPECT_EQ(shown, (std::vector{SpeakerMsgType::MachineDamage, SpeakerMsgType::SpyAppearance}));
}

TEST_F(SpeakerTest, GuideQueuesMessagesSkipsChecksAndReleasesThemOneAtATime) {
    hospital.guide = true;
    // Five pieces are above the threshold of three, so the trash message would appear if the
    // checks ran.
    hospital.trash = 5;
    StepSeconds(12.0);
    EXPECT_TRUE(mgr().MsgQueue().empty()) << "the checks ran during the guide";

    // During a guide, messages from events and direct calls are still taken into the queue, one
    // per kind, though the common pause is long over.
    QEventSystem::SendEvent(GameEvent::DepartmentDeviceError,
                            {engine::Value(DepartmentType::OCD), engine::Value(0)});
    mgr().ShowSpeakerMsg(SpeakerMsgType::SpyAppearance);
    mgr().ShowSpeakerMsg(SpeakerMsgType::SpyAppearance);
    EXPECT_FALSE(mgr().IsRunningMsg());
    EXPECT_EQ(Kinds(mgr().MsgQueue()),
              (std::vector{SpeakerMsgType::MachineDamage, SpeakerMsgType::SpyAppearance}));
    StepSeconds(10.0);
    EXPECT_FALSE(mgr().IsRunningMsg());

    hospital.guide = false;
    // The litter goes together with the guide; otherwise the checks would resume and add a third
    // message to the two expected.
    hospital.trash = 0;
    const auto starts = RecordStarts(50.0);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].second, SpeakerMsgType::MachineDamage);
    EXPECT_EQ(starts[1].second, SpeakerMsgType::SpyAppearance);
    // The gap between two starts is the opening of 0.3 s, two full passes and the pause of five
    // seconds.
    EXPECT_GE(starts[1].first - starts[0].first, 0.3 + 2 * SpeakerMsg::kPassSeconds + 5.0);
}

TEST_F(SpeakerTest, QueueFilterDropsMessagesWhoseConditionFailedButKeepsBreakdowns) {
    PastFirstPause();
    hospital.canUnlock = {DepartmentType::Frog};
    // The spy starts at once and keeps the banner busy, which is why the next three messages end
    // up in the queue.
    mgr().ShowSpeakerMsg(SpeakerMsgType::SpyAppearance);
    mgr().ShowSpeakerMsg(SpeakerMsgType::UnlockDepart, engine::Value(DepartmentType::Frog));
    mgr().ShowSpeakerMsg(SpeakerMsgType::MachineDamage, engine::Value(DepartmentType::Frog));
    mgr().ShowSpeakerMsg(SpeakerMsgType::NoPatientQueue);
    ASSERT_EQ(mgr().MsgQueue().size(), 3u);

    // Department no longer unlockable, device repaired (nothing tells the banner).
    hospital.canUnlock.clear();
    // An empty line keeps the no-patient message valid, so the filter has to leave it in place.
    // Only the unlock message should go.
    hospital.waitingPatients = 0;
    StepSeconds(2.5);
    EXPECT_EQ(Kinds(mgr().MsgQueue()),
              (std::vector{SpeakerMsgType::MachineDamage, SpeakerMsgType::NoPatientQueue}));

    // The patient-queue message has no row: its turn comes, it is dropped, and it never shows.
    const auto starts = RecordStarts(45.0);
    // Guards the access to the first element below.
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts[0].second, SpeakerMsgType::MachineDamage);
    for (const auto& [at, kind] : starts)
        EXPECT_NE(kind, SpeakerMsgType::NoPatientQueue);
}

TEST_F(SpeakerTest, HospitalChecksRaiseTheirMessageFromTheThreshold) {
    // One row for each check: the state to set, the message to look for and whether it should
    // appear. Pairs just below and at the limit pin the threshold, for example two pieces of
    // litter against three.
    struct Case {
        const char* name;
        std::function<void(FakeHospital&)> set;
        SpeakerMsgType kind;
        bool raised;
    };
    const std::vector<Case> cases{
        {"one trophy", [](FakeHospital& h) { h.trophies = 1; }, SpeakerMsgType::TrophyReward, false},
        {"two trophies", [](FakeHospital& h) { h.trophies = 2; }, SpeakerMsgType::TrophyReward, true},
        {"two litter", [](FakeHospital& h) { h.trash = 2; }, SpeakerMsgType::TooManyTrash, false},
        {"three litter", [](FakeHospital& h) { h.trash = 3; }, SpeakerMsgType::TooManyTrash, true},
        {"two award cars", [](FakeHospital& h) { h.awardCars = 2; }, SpeakerMsgType::IllegalParking, false},
        {"three award cars", [](FakeHospital& h) { h.awardCars = 3; }, SpeakerMsgType::IllegalParking, true},
        {"no waiting patient", [](FakeHospital& h) { h.waitingPatients = 0; }, SpeakerMsgType::NoPatientQueue,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages left by the previous row would otherwise be counted again or block a new one of
        // the same kind.
        mgr().m_msgQueue.clear();
        mgr().m_lastMsgTime = static_cast<float>(Now());  // inside the common pause: raised means queued
        FakeHospital quiet;
        hospital = quiet;
        c.set(hospital);
        StepSeconds(3.5);  // at least one full cycle
        const auto kinds = Kinds(mgr().MsgQueue());
        // Other kinds in the queue are ignored. A check may run more than once in 3.5 s, so a
        // count of exactly one also shows that repeats are not queued.
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), c.kind), c.raised ? 1 : 0);
    }
}

// The mission message follows the main screen's mission marker: raised while it is lit, and
// dropped from the queue once the mission is claimed.
TEST_F(SpeakerTest, MissionRewardFollowsTheMissionMarker) {
    const auto queued = [this] {
        const auto kinds = Kinds(mgr().MsgQueue());
        return std::count(kinds.begin(), kinds.end(), SpeakerMsgType::MissionReward);
    };
    const auto oneCycle = [this] {
        // Each cycle renews the pause of five seconds and steps for only 3.5, so the message
        // cannot start and leave the queue in between. An empty queue then really means it was
        // dropped.
        mgr().m_lastMsgTime = static_cast<float>(Now());  // inside the common pause: raised means queued
        StepSeconds(3.5);
    };
    hospital.missionRedDot = false;
    oneCycle();
    EXPECT_EQ(queued(), 0) << "nothing to claim";

    hospital.missionRedDot = true;
    // Checks the marker itself first, so a failure there is not mistaken for a fault in the
    // banner.
    ASSERT_TRUE(RedDotMgr::GetInstance().GetRedDotResult(RedDotType::Mission)) << "a claimable mission";
    oneCycle();
    EXPECT_EQ(queued(), 1);
    hospital.missionRedDot = false;
    oneCycle();
    EXPECT_EQ(queued(), 0) << "claimed, the waiting message is dropped";
}

TEST_F(SpeakerTest, UnlockCheckNamesTheFirstLockedDepartment) {
    // The player can afford both departments, so the order of the table decides which one is
    // named, not the price.
    hospital.canUnlock = {DepartmentType::BigHead, DepartmentType::Frog};
    auto& areas = PlayerMgr::GetInstance().CurrentHospitalData().RegionDataDic.emplace();
    for (int32_t area = 1; area <= 4; ++area)
        areas[area].IsUnLock = true;
    DepartmentDataMgr::GetInstance().InitDepartmentData();  // the free departments open
    // Poor is opened by hand so that it cannot be the first locked department. The lookup is
    // dereferenced unchecked, so the department data has to be filled before this.
    PlayerMgr::GetInstance().CurrentHospitalData().DepartmentDataDic->Find(DepartmentType::Poor)->UnLock =
        true;
    StepSeconds(3.0);  // one cycle, inside the first pause: the message is queued
    ASSERT_EQ(Kinds(mgr().MsgQueue()), std::vector{SpeakerMsgType::UnlockDepart});
    EXPECT_EQ(mgr().MsgQueue().front().param.AsEnum<DepartmentType>(), DepartmentType::BigHead)
        << "the first locked department in table order";
}

// ---- cool-downs ----------------------------------------------------------------------------------------

TEST_F(SpeakerTest, KindWaitsForItsCoolDownWhileOthersGoAhead) {
    PastFirstPause();
    mgr().ShowSpeakerMsg(SpeakerMsgType::SpyAppearance);  // cool-down 2 minutes
    ASSERT_TRUE(StepUntil([this] { return !mgr().IsRunningMsg(); }, 12.0));
    const double spyEnd = Now();
    EXPECT_EQ(mgr().CurMsgType(), SpeakerMsgType::Unknown);

    // Just past the common pause, so the kind's own cool-down is the one thing left that can
    // refuse the message.
    StepSeconds(5.1);
    mgr().ShowSpeakerMsg(SpeakerMsgType::SpyAppearance);
    EXPECT_FALSE(mgr().IsRunningMsg()) << "a spy message started inside its cool-down";
    EXPECT_TRUE(mgr().MsgQueue().empty()) << "a refused start is dropped, not queued";

    mgr().ShowSpeakerMsg(SpeakerMsgType::TooManyTrash);  // another kind is free
    ASSERT_TRUE(mgr().IsRunningMsg());
    // A busy banner queues a message without asking for its cool-down; that is tested when its
    // turn comes.
    mgr().ShowSpeakerMsg(SpeakerMsgType::SpyAppearance);  // queued behind it
    ASSERT_TRUE(StepUntil([this] { return !mgr().IsRunningMsg(); }, 12.0));

    // The queued spy stays queued until its cool-down is over, then shows.
    StepSeconds(30.0);
    EXPECT_FALSE(mgr().IsRunningMsg());
    EXPECT_EQ(Kinds(mgr().MsgQueue()), std::vector{SpeakerMsgType::SpyAppearance});
    // Jumps to two seconds before the cool-down ends. If the spy ended at 16 and it is now 62, the
    // clock moves on by 16 + 120 - 62 - 2 = 72 to 134. The next second must stay quiet, and the
    // eight after it take in the end at 136.
    engine().AdvanceRealTime(spyEnd + 2 * 60.0 - Now() - 2.0);
    StepSeconds(1.0);
    EXPECT_FALSE(mgr().IsRunningMsg()) << "shown before the cool-down was over";
    const auto starts = RecordStarts(8.0);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].second, SpeakerMsgType::SpyAppearance);
    EXPECT_GE(starts[0].first, spyEnd + 120.0);
}

}  // namespace
