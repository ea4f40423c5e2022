// A new player's first minutes through the real start-up: the welcome, the cleaning lesson, the
// first fee and the hiring lesson, played by taps on what each step highlights and nothing else.
// Then a player who leaves during the cleaning lesson: the opening comes again until the first
// patient exists, and not after.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/EnumNames.h"
#include "engine/platform/Platform.h"
#include "support/BusRecorder.h"
#include "support/OpeningPlayer.h"
#include "tutorial/GuideFingerMgr.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/RecruitNurseGuideHandler.h"
#include "tutorial/UIPlotDialogue.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"

namespace {

using testing_support::OpeningPlayer;

struct Opening {
    GuideType type;
    int steps;
};
constexpr Opening kOpening[] = {{GuideType::WelcomeNew, 2},
                                {GuideType::CleanTrash, 6},
                                {GuideType::CuredFirstPatient, 2},
                                {GuideType::RecruitNurse, 8}};

using Recorder = testing_support::BusRecorder<struct OpeningScenarioTag>;

std::string Line(std::string_view what, GuideType type, int step = -1) {
    return step < 0 ? fmt::format("{} {}", what, engine::ToString(type))
                    : fmt::format("{} {} {}", what, engine::ToString(type), step);
}

class OpeningScenarioTest : public HospitalRestartTest {
  protected:
    OpeningScenarioTest() {
        tutorials().Set(true);
        Recorder::events().clear();
    }
    // Heard from the start of the game on.
    static void Listen() {
        for (GameEvent e : {GameEvent::StartGuide, GameEvent::StartGuideStep, GameEvent::EndGuideStep,
                            GameEvent::EndGuide, GameEvent::GetCureReward})
            QEventSystem::RegisterEvent(e, &Recorder::Record);
    }
    // "StartGuideStep CleanTrash 2" for each tutorial event heard.
    static std::vector<std::string> GuideEvents() {
        std::vector<std::string> out;
        for (const Recorder::Event& e : Recorder::events()) {
            const auto key = static_cast<GameEvent>(e.key);
            if (key == GameEvent::GetCureReward) continue;
            out.push_back(Line(engine::ToString(key), e.args[0].AsEnum<GuideType>(),
                               e.args.size() > 1 ? e.args[1].AsInt() : -1));
        }
        return out;
    }
    static int32_t CurePay() {
        int32_t pay = 0;
        for (const Recorder::Event& e : Recorder::EventsOf(GameEvent::GetCureReward))
            pay += e.args[0].AsInt();
        return pay;
    }
    static std::string Where() {
        const GuideMgr& guide = GuideMgr::GetInstance();
        return Line("stalled at", guide.GetCurrentGuideType(), guide.GetCurrentGuideStep());
    }
    // Waits for the step within its frame budget and taps its target.
    void Play(GuideType type, int step, int budget = OpeningPlayer::kStepBudgetFrames) {
        ASSERT_GE(player.WaitShown(type, step, budget), 0)
            << Line("waiting for", type, step) << ", " << Where();
        ASSERT_TRUE(player.PlayStep()) << Line("nothing to tap at", type, step);
    }
    // The finished guides' analytics ids, in order.
    static std::vector<std::string> FinishedGuideIds() {
        std::vector<std::string> ids;
        for (const engine::AnalyticsRecord& r : engine::Platform::Get().analytics().Records())
            if (r.call == engine::AnalyticsCall::Track && r.name == "finish_guide")
                if (const engine::Value* id = r.properties.Find("guideid")) ids.push_back(id->AsString());
        return ids;
    }
    static bool AnyFinger() {
        const engine::Transform* band = UIManager::GetInstance().GetBandCanvas(PageType::Guide);
        for (const engine::Transform* child : band->children())
            if (child->gameObject().name().starts_with(GuideFingerMgr::kFingerName) &&
                child->gameObject().activeInHierarchy())
                return true;
        return false;
    }

    OpeningPlayer player;
};

TEST_F(OpeningScenarioTest, ANewPlayerIsLedThroughTheOpeningByTapsOnTheHighlightedTargetsOnly) {
    Listen();
    Boot();
    GuideMgr& guide = GuideMgr::GetInstance();
    ASSERT_TRUE(guide.IsCurrentGuideType(GuideType::WelcomeNew)) << "a new save starts the welcome";
    EXPECT_EQ(RoleMgr::GetInstance().PatientCount(), 0) << "arrivals wait for the tutorial";
    PlayerMgr& gold = PlayerMgr::GetInstance();
    const int32_t startGold = gold.Gold();

    std::vector<std::string> expected;
    std::vector<std::string> ids;
    int32_t purchases = 0;
    int32_t litter = 0;
    for (const Opening& o : kOpening) {
        expected.push_back(Line("StartGuide", o.type));
        for (int step = 0; step < o.steps; ++step) {
            SCOPED_TRACE(Line("at", o.type, step));
            expected.push_back(Line("StartGuideStep", o.type, step));
            expected.push_back(Line("EndGuideStep", o.type, step));
            ids.push_back(fmt::format("{}_{:02}", engine::ToString(o.type), step + 1));
            const int budget = o.type == GuideType::CuredFirstPatient && step == 0
                                   ? OpeningPlayer::kFirstCureBudgetFrames
                                   : OpeningPlayer::kStepBudgetFrames;
            if (o.type == GuideType::RecruitNurse && (step == 2 || step == 4 || step == 6)) {
                ASSERT_GE(player.WaitShown(o.type, step), 0) << Where();
                purchases += UIManager::GetInstance().GetPage<UIFurnitureLevelUp>()->GetUnlockMoney();
            }
            const int32_t before = gold.Gold();
            Play(o.type, step, budget);
            if (o.type == GuideType::CleanTrash && step < 3) {
                StepFrames(2);  // the piece is cleaned a frame after the tap, with its reward
                litter += gold.Gold() - before;
            }
        }
        expected.push_back(Line("EndGuide", o.type));
    }
    StepSeconds(6);  // the completion's save comes within the store's spacing

    EXPECT_FALSE(guide.IsGuide());
    EXPECT_EQ(GuideEvents(), expected);
    EXPECT_EQ(FinishedGuideIds(), ids);
    for (const Opening& o : kOpening) {
        const bool* done = gold.GetData().guideDict.Find(o.type);
        EXPECT_TRUE(done && *done) << engine::ToString(o.type);
    }
    const std::string saved = engine::Platform::Get().store().GetString(PlayerMgr::kStoreKey);
    EXPECT_NE(
        saved.find(
            R"("guideDict":{"WelcomeNew":true,"CleanTrash":true,"CuredFirstPatient":true,"RecruitNurse":true})"),
        std::string::npos)
        << "saved by name";
    EXPECT_GT(CurePay(), 0) << "the first fee";
    EXPECT_EQ(gold.Gold(), startGold + litter + RecruitNurseGuideHandler::kStartGold + CurePay() - purchases)
        << "start + litter + 1000 + pay - hire - buy - upgrade";
    EXPECT_GT(purchases, 0);
    EXPECT_FALSE(UIManager::GetInstance().IsLocking()) << "no lock left";
    EXPECT_FALSE(AnyFinger());
    EXPECT_FALSE(UIManager::GetInstance().IsActive<UIPlotDialogue>()) << "the dialogue closed";
    EXPECT_FALSE(UIManager::GetInstance().IsActive<UIFurnitureLevelUp>()) << "the upgrade closed its page";
}

// Plays up to the step, saves as the quit path does, and starts a second run from the store.
class LeavingTheOpeningTest : public OpeningScenarioTest {
  protected:
    void LeaveAt(int leftAt) {
        Boot();
        Play(GuideType::WelcomeNew, 0);
        Play(GuideType::WelcomeNew, 1);
        for (int step = 0; step < leftAt; ++step)
            Play(GuideType::CleanTrash, step);
        ASSERT_GE(player.WaitShown(GuideType::CleanTrash, leftAt), 0) << Where();
        PlayerMgr::GetInstance().SaveData();
        StepSeconds(6);
        Restart();
    }
};

// Left before the third litter piece: nothing of the lesson was kept and no patient came yet, so the
// next start greets the player again, its flags cleared.
TEST_F(LeavingTheOpeningTest, BeforeTheFirstPatientTheNextStartReplaysTheWelcome) {
    LeaveAt(2);
    const GuideMgr& guide = GuideMgr::GetInstance();
    EXPECT_TRUE(guide.IsCurrentGuideType(GuideType::WelcomeNew));
    EXPECT_EQ(guide.GetCurrentGuideStep(), 0);
    EXPECT_FALSE(guide.IsGuideFinished(GuideType::WelcomeNew)) << "the flags are cleared";
}

// Left once the lesson's patient exists: the opening is not replayed; the lesson left unfinished
// waits for its own start, and patients arrive.
TEST_F(LeavingTheOpeningTest, AfterTheFirstPatientTheNextStartDoesNotReplayIt) {
    LeaveAt(4);
    const GuideMgr& guide = GuideMgr::GetInstance();
    EXPECT_FALSE(guide.IsGuide());
    EXPECT_TRUE(guide.IsGuideFinished(GuideType::WelcomeNew));
    EXPECT_FALSE(guide.IsGuideFinished(GuideType::CleanTrash));
    HospitalRestartTest::Play(30);
    EXPECT_GT(RoleMgr::GetInstance().PatientCount(), 0) << "arrivals run";
    EXPECT_FALSE(guide.IsCurrentGuideType(GuideType::WelcomeNew) ||
                 guide.IsCurrentGuideType(GuideType::CleanTrash));
}

}  // namespace
