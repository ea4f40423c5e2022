/*
 * Checks the staff lounge from the points it lends out to the end of a rest, together with the
 * scolding of staff. A rest borrows a point from RestMgr, keeps it in the nurse's data and gives
 * it back when the state is left, so the number of points in use is the main thing watched. The
 * fixture records the events a rest sends, and the tests compare their order and count. Tests
 * clear that record before the part they measure and open the lounge before they expect a rest.
 */
#include <algorithm>

#include "core/GameMgr.h"
#include "core/PlayerMgr.h"
#include "engine/nav/NavMeshAgent.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "patients/PatientMoneyItem.h"
#include "staff/Nurse_ThinkState.h"
#include "staff/Nurse_WorkingState.h"
#include "staff/RestMgr.h"
#include "staff/StaffFixture.h"
#include "staff/StaffScoldedMgr.h"
#include "staff/Staff_RestState.h"
#include "staff/Staff_Scolded_State.h"

namespace {

// Registers one shared recorder for six events, so events() holds them in the order they were
// sent, whichever key they have.
class LoungeTest : public StaffTest {
  protected:
    LoungeTest() {
        for (GameEvent key :
             {GameEvent::RoleRestStart, GameEvent::RoleGotoWork, GameEvent::RoleRestFinish,
              GameEvent::StartStaffScolded, GameEvent::StaffScoldedFinish, GameEvent::HappyChanged})
            QEventSystem::RegisterEvent(key, &StaffTest::Record);
    }
    static std::vector<int32_t> Keys() {
        std::vector<int32_t> out;
        for (const Event& e : events())
            out.push_back(e.key);
        return out;
    }
    static int32_t Key(GameEvent key) { return static_cast<int32_t>(key); }
    static int64_t Count(GameEvent key) {
        const std::vector<int32_t> keys = Keys();
        return std::count(keys.begin(), keys.end(), Key(key));
    }
    static RestMgr& Lounge() { return RestMgr::GetInstance(); }
    // A missing agent and a disabled one both read as false.
    static bool AgentOn(Nurse& nurse) {
        const auto* agent = nurse.gameObject().GetComponent<engine::NavMeshAgent>();
        return agent && agent->enabled();
    }
    // Adds up the first argument of each HappyChanged event, so several small gains count the same
    // as one large one.
    static int32_t HappyGained() {
        int32_t sum = 0;
        for (const Event& e : events())
            if (e.key == Key(GameEvent::HappyChanged)) sum += e.args[0].AsInt();
        return sum;
    }
};

TEST_F(LoungeTest, AtMostFourPointsAreInUseAndOnlyWhileTheLoungeIsOpen) {
    for (int32_t i = 0; i < 3; ++i)
        world.Add(Kind::StaffRestPlay, DepartmentType::Lounge, {-14.0f - 2 * i, 0, -4});
    // Never offered: its kind is not a rest kind.
    RoleEventBehaviour& toBed = world.Add(Kind::StaffRestSleepToBed, DepartmentType::Lounge, {-8, 0, -6});
    Points();
    EXPECT_FALSE(Lounge().IsCanRest()) << "locked";
    EXPECT_EQ(Lounge().GetOneRestEvent(), nullptr);
    OpenLounge();
    std::vector<RoleEventBehaviour*> taken;
    // Each round expects room, draws one point and finds the count one higher, so the fourth draw
    // brings it to 4 and closes the lounge.
    for (int32_t inUse = 0; inUse < 4; ++inUse) {
        SCOPED_TRACE(inUse);
        EXPECT_TRUE(Lounge().IsCanRest());
        RoleEventBehaviour* point = Lounge().GetOneRestEvent();
        ASSERT_NE(point, nullptr);
        EXPECT_NE(point, &toBed);
        EXPECT_EQ(std::count(taken.begin(), taken.end(), point), 0) << "a point is handed out once";
        taken.push_back(point);
        EXPECT_EQ(Lounge().GetUseingCount(), inUse + 1);
    }
    // The two questions differ: one asks whether a free point exists, the other also applies the
    // limit of four.
    EXPECT_TRUE(Lounge().IsHaveCanRestEventBehaviour()) << "free points remain";
    EXPECT_FALSE(Lounge().IsCanRest()) << "but four are in use";
    EXPECT_EQ(Lounge().GetOneRestEvent(), nullptr);

    // Giving back null must change nothing, since staff may leave a rest without having got a
    // point.
    Lounge().RecycleRestEvent(nullptr);
    for (RoleEventBehaviour* point : taken)
        Lounge().RecycleRestEvent(point);
    Lounge().RecycleRestEvent(taken[0]);
    EXPECT_EQ(Lounge().GetUseingCount(), 0);
    // Given back twice, still listed once: four draws are four different points.
    std::vector<RoleEventBehaviour*> again;
    for (int32_t i = 0; i < 4; ++i)
        again.push_back(Lounge().GetOneRestEvent());
    // Sorting puts equal pointers side by side, so unique finds any point drawn twice. A single
    // null would pass that test, which is why nulls are counted separately.
    std::sort(again.begin(), again.end());
    EXPECT_EQ(std::unique(again.begin(), again.end()), again.end());
    EXPECT_EQ(std::count(again.begin(), again.end(), nullptr), 0);
}

TEST_F(LoungeTest, StaffAreSentToRestAtNineAfterATaskAndTwentyNineWhenIdle) {
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    // The qualified name calls NurseAI's own version directly and bypasses an override in the
    // test's brain, so the answer comes from the lounge itself.
    EXPECT_FALSE(Brain(nurse).NurseAI::LoungeHasRoom()) << "the lounge is locked";
    OpenLounge();
    EXPECT_TRUE(Brain(nurse).NurseAI::LoungeHasRoom()) << "the brain asks the lounge";
    Brain(nurse).loungeOpen = true;
    struct Case {
        int32_t physical;
        bool afterTask;
        bool rests;
    };
    // The limits depend on how she gets there: after a task 10 stays and 9 rests, when idle 30
    // stays and 29 rests.
    for (const Case c :
         {Case{10, true, false}, Case{9, true, true}, Case{30, false, false}, Case{29, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.physical << (c.afterTask ? " after a task" : " idle"));
        Change<Nurse_WorkingState>(nurse);
        StepFrames(2);
        events().clear();
        if (c.afterTask) {
            // One more is stored and then taken off, so the check sees exactly the value in the
            // table: for 9, it stores 10 and subtracts 1. The return value tells whether she was
            // sent to rest.
            Data(nurse).Physical(c.physical + 1);
            EXPECT_EQ(Brain(nurse).SubtractPhysical(1), c.rests);
        } else {
            Data(nurse).Physical(c.physical);
            // The idle limit is applied when she thinks, so entering that state is what triggers
            // the check.
            Change<Nurse_ThinkState>(nurse);
        }
        StepFrames(2);
        EXPECT_EQ(Count(GameEvent::RoleRestStart), c.rests ? 1 : 0) << Current(nurse);
        // Leaving the rest by force has to return the point as well, or the points in use would
        // add up from case to case.
        Change<Nurse_WorkingState>(nurse);
        StepFrames(2);
        EXPECT_EQ(Lounge().GetUseingCount(), 0) << "the point goes back when the rest is left";
    }
}

TEST_F(LoungeTest, ARestTakesOnePointEvenWhenForcedAgain) {
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    OpenLounge({&nurse});
    // The rest does not start at once, so a little over a second is stepped before it is checked.
    Brain(nurse).ForceToReset();
    StepSeconds(1.1);
    ASSERT_TRUE(Brain(nurse).IsRestState()) << Current(nurse);
    EXPECT_EQ(Lounge().GetUseingCount(), 1);
    RoleEventBehaviour* first = Data(nurse).RestEventBehaviour();
    // Forced again in the middle of a rest, she must keep the point she has. Drawing another would
    // lose track of the first, and it would stay in use for good.
    Brain(nurse).ForceToReset();
    StepSeconds(1.1);
    EXPECT_TRUE(Brain(nurse).IsRestState());
    EXPECT_EQ(Lounge().GetUseingCount(), 1) << "one point per rest";
    EXPECT_EQ(Data(nurse).RestEventBehaviour(), first);
}

TEST_F(LoungeTest, TheRestEndsRefreshedWithHappinessAndTheStaffBackAtWork) {
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    OpenLounge({&nurse});
    // Each kind of point in turn: the others are held while the nurse rests.
    for (int32_t round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        events().clear();
        // Far below the 100 she must have afterwards, so the gain is clearly the work of the rest.
        Data(nurse).Physical(3);
        Change<Staff_RestState>(nurse);
        StepFrames(2);
        RoleEventBehaviour* point = Data(nurse).RestEventBehaviour();
        ASSERT_NE(point, nullptr);
        const bool bed = point == loungeBed;
        SCOPED_TRACE(engine::ToString(point->GetSceneEventType()));
        if (bed) {
            // Her height tells that she is on the bed, since the walk there stays below 0.4. The
            // navigation agent is off meanwhile, as an active one would keep her on the walkable
            // ground.
            ASSERT_TRUE(StepUntil([&] { return nurse.transform().position().y > 0.4f; }, 30)) << "lies down";
            EXPECT_FALSE(AgentOn(nurse));
        }
        ASSERT_TRUE(StepUntil([&] { return !Brain(nurse).IsRestState(); }, 40)) << Current(nurse);
        StepFrames(2);
        std::vector<int32_t> order = Keys();
        // Happiness is left out of the order and checked by its sum below, so it may arrive at any
        // moment of the rest and in any number of parts.
        std::erase(order, Key(GameEvent::HappyChanged));
        EXPECT_EQ(order, (std::vector<int32_t>{Key(GameEvent::RoleRestStart), Key(GameEvent::RoleGotoWork),
                                               Key(GameEvent::RoleRestFinish)}));
        EXPECT_GE(Data(nurse).Physical(), 100);
        EXPECT_LE(Data(nurse).Physical(), 200);
        EXPECT_EQ(HappyGained(), 30);
        // Her own point is back and the test has kept one from each earlier round, so round 2
        // expects 2.
        EXPECT_EQ(Lounge().GetUseingCount(), round) << "only the points this test holds";
        if (bed) {
            // Getting up has to put her back beside the bed before the agent is switched on again,
            // or she could not walk to work.
            EXPECT_NEAR(engine::math::Distance(nurse.transform().position(), point->Pos()), 0, 0.3f)
                << "back off the bed";
            EXPECT_TRUE(AgentOn(nurse));
        }
        // Hold this point so the next round takes another kind.
        ASSERT_NE(Lounge().GetOneRestEvent(), nullptr);
    }
    // Every point held now: she comes straight back, stamina unchanged, and gives back nobody's
    // point (her data still names her last one).
    Data(nurse).Physical(3);
    // No point was given, so no rest may be announced, and neither a start nor a finish is
    // expected.
    events().clear();
    Change<Staff_RestState>(nurse);
    StepFrames(3);
    EXPECT_FALSE(Brain(nurse).IsRestState()) << Current(nurse);
    EXPECT_EQ(Data(nurse).Physical(), 3);
    EXPECT_EQ(Lounge().GetUseingCount(), 3);
    EXPECT_TRUE(events().empty());
}

TEST_F(LoungeTest, ScoldingNeedsADeanAndEndsOnlyForTheOneScolded) {
    Nurse& first = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    Nurse& second = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 2);
    StaffScoldedMgr& scolding = StaffScoldedMgr::GetInstance();
    EXPECT_FALSE(scolding.IsStaffCanScolded()) << "no dean";
    // Entering the state without a dean must lead out again by itself and must not leave her
    // registered as the one being scolded.
    Change<Staff_Scolded_State>(first);
    StepFrames(3);
    EXPECT_FALSE(Is<Staff_Scolded_State>(first)) << "back to think at once";
    EXPECT_EQ(scolding.Staff(), nullptr);

    events().clear();
    // Registered directly with the manager, which sends the start event without the state or a
    // dean.
    scolding.AddScoldedStaff(first);
    EXPECT_TRUE(scolding.IsScoldedIng());
    // The end is accepted only from the member on record. Otherwise a late finish from one nurse
    // would end the scolding of another.
    scolding.StaffScoldedFinish(second);
    EXPECT_EQ(scolding.Staff(), &first) << "a late end from another member is ignored";
    scolding.StaffScoldedFinish(first);
    EXPECT_FALSE(scolding.IsScoldedIng());
    // One start and one finish: the ignored end sent no event either.
    EXPECT_EQ(Keys(),
              (std::vector<int32_t>{Key(GameEvent::StartStaffScolded), Key(GameEvent::StaffScoldedFinish)}));
}

}  // namespace

namespace {

// A draw of 30 or less drops the rest's coin, 200 and the lounge's bonus rounded up; a bonus that
// takes it to nothing drops none. Rests in a row drop a coin of that value, or none, at the
// rested one's feet.
TEST_F(LoungeTest, AFinishedRestDropsACoinOnADrawOfThirtyOrLess) {
    // Traced through the rule: draw 30 with bonus 0.5 gives 200.5, rounded up to 201; draw 12 with
    // -250 gives -50, which drops nothing; draw 50 is over the limit, so its bonus of 100 does not
    // matter.
    struct Case {
        int32_t draw;
        float bonus;
        int32_t coin;
    } cases[] = {
        {0, 0, 200}, {30, 0, 200}, {31, 0, 0}, {100, 0, 0}, {30, 0.5f, 201}, {12, -250, 0}, {50, 100, 0},
    };
    for (const Case& c : cases) {
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Lounge, PowerUpType::StaffRestAddMoney,
                                                       c.bonus);
        EXPECT_EQ(Staff_Rest_Exit_State::RestCoin(c.draw), c.coin)
            << "draw " << c.draw << " bonus " << c.bonus;
    }
    // The manager is shared, so the last bonus of the table would still apply to the rests below,
    // which expect coins of exactly 200.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Lounge, PowerUpType::StaffRestAddMoney, 0);

    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    OpenLounge({&nurse});
    int32_t withCoin = 0, without = 0;
    // The draw is random, so it rests until both outcomes have been seen, with 30 rests as the
    // limit.
    for (int32_t round = 0; round < 30 && (withCoin == 0 || without == 0); ++round) {
        Data(nurse).Physical(3);
        Change<Staff_RestState>(nurse);
        // The start is awaited first; without it the next wait could succeed before the rest had
        // even begun.
        ASSERT_TRUE(StepUntil([&] { return Brain(nurse).IsRestState(); }, 1));
        ASSERT_TRUE(StepUntil([&] { return !Brain(nurse).IsRestState(); }, 40)) << Current(nurse);
        StepFrames(1);
        std::vector<const engine::GameObject*> coins;
        // Inactive children are skipped, so a collected coin that is kept for reuse is not taken
        // for a new one.
        for (engine::Transform* t : GameMgr::GetInstance().MoneyParent().transform().children())
            if (const auto* item = t->gameObject().GetComponent<PatientMoneyItem>();
                item && t->gameObject().activeSelf()) {
                EXPECT_EQ(item->Money(), 200);
                coins.push_back(&t->gameObject());
            }
        ASSERT_LE(coins.size(), 1u) << "one draw per rest";
        (coins.empty() ? without : withCoin) += 1;
        StepSeconds(11);  // the coin is collected before the next rest ends
    }
    EXPECT_GT(withCoin, 0) << "some rests drop a coin";
    EXPECT_GT(without, 0) << "not every rest does";
}

}  // namespace
