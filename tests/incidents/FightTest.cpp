// Fights: admission and the minute between fights, pairing, the argument and the 15 bouts, both
// outcomes, and fighters or candidates that leave the hospital.
#include "incidents/FightFixture.h"

#include <glm/geometric.hpp>

#include "engine/scene/Time.h"

namespace {

using enum RoleAnimatorState;
using FightState = FightCtrl::FightState;

// What each fighter plays in a bout, by the first fighter's bout state.
std::pair<RoleAnimatorState, RoleAnimatorState> BoutAnis(FightState state) {
    // The pose of both fighters follows from the first one's state alone: when he strikes, the
    // other takes the same kind of blow, and the other way round. Boxing, for example, gives
    // {Ani_Boxing, Ani_TakeBoxing}.
    switch (state) {
        case FightState::Boxing:
            return {Ani_Boxing, Ani_TakeBoxing};
        case FightState::TakeBoxing:
            return {Ani_TakeBoxing, Ani_Boxing};
        case FightState::Kicking:
            return {Ani_Kicking, Ani_TakeKicking};
        case FightState::TakeKicking:
            return {Ani_TakeKicking, Ani_Kicking};
        default:
            return {Ani_Idle, Ani_Idle};
    }
}

TEST_F(FightTest, AFightArguesFiveSecondsFightsFifteenBoutsAndEndsByItsOutcome) {
    struct Case {
        const char* what;
        bool deadly;
        // Seconds between the end of the bouts, 35 s after staging, and the FightFinish event: a
        // harmless fight closes at 35.1 s, a deadly one at 37.5 s.
        double closingDelay;
    };
    int32_t id = 1;
    for (const Case c : {Case{"harmless", false, 0.1}, Case{"deadly", true, 2.5}}) {
        events().clear();
        RoleBase& a = Fighter(id++, {0, 0, 0});
        // Starts 5 units from the first fighter, so the position check below passes only if
        // staging really moved this one to within 1.1 units of him.
        RoleBase& b = Fighter(id++, {4, 0, 3});
        // Stage seeds the outcome just before the two arrive. The shared pointer keeps the fight
        // readable here after the manager has dropped it.
        const std::shared_ptr<FightCtrl> fight = Stage(a, b, c.deadly);
        ASSERT_NE(fight, nullptr) << c.what;
        ASSERT_EQ(EventsOf(GameEvent::StartFight).size(), 1u) << c.what;
        EXPECT_EQ(RoleArg(EventsOf(GameEvent::StartFight)[0].args, 0), &a)
            << c.what << ": the one who waited first";
        ASSERT_TRUE(fight->IsStaged()) << c.what;
        EXPECT_EQ(fight->IsDeadly(), c.deadly) << c.what;
        // No frame has run since the second fighter became ready, so the manager's recorded time
        // can be compared exactly. Every later moment in this case is measured from here.
        const double start = engine::Time::GameTime();
        EXPECT_EQ(FightMgr::GetInstance().LastFightTime(), start) << c.what;
        EXPECT_EQ(Ani(a), Ani_ChaoJia) << c.what;
        EXPECT_EQ(Ani(b), Ani_ChaoJia) << c.what;
        const engine::Vector3 front = a.transform().position() + a.transform().forward() * 1.1f;
        EXPECT_LT(glm::distance(b.transform().position(), front), 0.01f)
            << c.what << ": the second stands before the first";
        // Both vectors have length 1, so the product is the cosine of the angle between them;
        // above 0.99 means within about 8 degrees.
        EXPECT_GT(glm::dot(b.transform().forward(),
                           glm::normalize(a.transform().position() - b.transform().position())),
                  0.99f)
            << c.what << ": they face each other";

        // A tenth of a second before the first bout is due at 5 s, so no bout may have been
        // counted yet.
        StepSeconds(4.9);
        EXPECT_EQ(fight->BoutsLeft(), 15) << c.what << ": still arguing";
        FightState previous = FightState::Null;
        for (int32_t bout = 1; bout <= 15; ++bout) {
            // Each bout begins 5 + 2 (bout - 1) s after the fight was staged.
            StepSeconds(bout == 1 ? 0.2 : 2.0);
            // Checked 0.1 s into each bout: at 5.1 s, 7.1 s and so on up to 33.1 s for the
            // fifteenth. A wrong count ends the test, as the later checks would look at the wrong
            // bout.
            ASSERT_EQ(fight->BoutsLeft(), 15 - bout) << c.what << ", bout " << bout;
            const FightState state = fight->Role1FightState();
            if (bout < 15) {
                EXPECT_TRUE(state == FightState::Boxing || state == FightState::TakeBoxing) << c.what;
                previous = state;
            } else {
                // When the last bout is deadly the first fighter is the one who kicks, which is
                // why the result below names him as the prisoner and the second as the one killed.
                EXPECT_EQ(state, c.deadly ? FightState::Kicking : previous)
                    << c.what << ": the last bout kicks when deadly and repeats the last otherwise";
            }
            // The second fighter's own state stays Null throughout, so his pose has to be derived
            // from the first one's state.
            EXPECT_EQ(fight->Role2FightState(), FightState::Null);
            const auto [first, second] = BoutAnis(state);
            EXPECT_EQ(Ani(a), first) << c.what << ", bout " << bout;
            EXPECT_EQ(Ani(b), second) << c.what << ", bout " << bout;
        }
        EXPECT_EQ(a.GetRoleData()->FightRole(), &b) << c.what;
        // Reaches about 35.05 s: past the tick that ends the fight and parts the two, but still
        // before the earlier of the two closing times, 35.1 s. That is why FightFinish must not
        // have been sent yet in either case.
        StepSeconds(1.95);  // the tick after the last bout finishes the fight
        EXPECT_EQ(a.GetRoleData()->FightRole(), nullptr) << c.what;
        EXPECT_EQ(b.GetRoleData()->FightRole(), nullptr) << c.what;
        EXPECT_TRUE(EventsOf(GameEvent::FightFinish).empty()) << c.what;

        // Three seconds cover the longer closing delay of 2.5 s.
        ASSERT_TRUE(StepUntil([&] { return !EventsOf(GameEvent::FightResult).empty(); }, 3)) << c.what;
        const auto finish = EventsOf(GameEvent::FightFinish);
        ASSERT_EQ(finish.size(), 1u) << c.what;
        // The tolerance of 0.05 s is three frames at 60 a second.
        EXPECT_NEAR(finish[0].at - start, 35 + c.closingDelay, 0.05) << c.what;
        EXPECT_EQ(finish[0].args[0].AsInt(), fight->GetFightID()) << c.what;
        const auto result = EventsOf(GameEvent::FightResult)[0].args;
        EXPECT_EQ(RoleArg(result, 0), c.deadly ? &a : nullptr) << c.what << ": the prisoner";
        EXPECT_EQ(RoleArg(result, 1), c.deadly ? &b : nullptr) << c.what << ": the one killed";
        EXPECT_TRUE(FightMgr::GetInstance().FightInfos().empty()) << c.what;
        // This hospital has no police points: nobody could come, so the prisoner is let go
        // rather than held for good.
        EXPECT_FALSE(FightMgr::GetInstance().IsPrisoner(&a)) << c.what;
        // LogLines counts over all captured lines, and the cases do not clear the log between
        // them. The harmless case therefore has to run first: it expects 0, the deadly one then 1.
        EXPECT_EQ(LogLines("no police officer could come"), c.deadly ? 1 : 0) << c.what;
        FightMgr::GetInstance().Clear();
    }
}

// One continuous run: each step builds on the state the one before left behind, so the order of
// the blocks cannot be changed freely.
TEST_F(FightTest, NoFightStartsWhileOneRunsWhileAPrisonerWaitsOrWithinAMinuteOfTheLast) {
    FightMgr& fights = FightMgr::GetInstance();
    RoleBase& a = Fighter(1, {0, 0, 0});
    RoleBase& b = Fighter(2, {2, 0, 0});
    EXPECT_TRUE(fights.IsCanFight()) << "idle";
    fights.AddFightList(&a);
    EXPECT_TRUE(fights.IsCanFight()) << "one waits for an opponent";
    fights.AddFightList(&a);
    EXPECT_TRUE(EventsOf(GameEvent::StartFight).empty()) << "one candidate listed twice is no pair";
    fights.AddFightList(&b);
    EXPECT_FALSE(fights.IsCanFight()) << "a fight runs";
    // A harmless fight names no prisoner, so what keeps fights closed after it is the time since
    // it began.
    NextFightDeadly(false);
    fights.ReadyFight(&a);
    fights.ReadyFight(&a);
    EXPECT_FALSE(fights.FightInfos().begin()->second->IsStaged())
        << "one fighter ready twice is counted once";
    fights.ReadyFight(&b);
    // The fight takes about 35.1 s, which leaves roughly 25 s of the minute for the next wait; the
    // limits of 40 and 30 s leave room for both.
    ASSERT_TRUE(StepUntil([&] { return fights.FightInfos().empty(); }, 40));
    EXPECT_FALSE(fights.IsCanFight()) << "the last fight began less than a minute ago";
    ASSERT_TRUE(StepUntil([&] { return fights.IsCanFight(); }, 30));
    const double gap = engine::Time::GameTime() - *fights.LastFightTime();
    EXPECT_GT(gap, FightMgr::FightCD) << "not at a minute exactly";
    // StepUntil tests before each frame of 1/60 s, so the opening is noticed within a frame; two
    // frames allow for rounding.
    EXPECT_LT(gap, FightMgr::FightCD + 2.0 / 60) << "but the first moment after";

    RoleBase& c = Fighter(3, {4, 0, 0});
    // Makes the character a prisoner directly, without a fight behind it. The minute is already
    // over, so the prisoner alone closes the gate, and removing him opens it at once.
    fights.FinishFight(-1, &c);
    EXPECT_FALSE(fights.IsCanFight()) << "a prisoner waits";
    EXPECT_EQ(fights.GetPrisoner(), &c);
    EXPECT_TRUE(fights.RemovePrisoner(&c));
    EXPECT_FALSE(fights.RemovePrisoner(&c)) << "no longer there";
    EXPECT_TRUE(fights.IsCanFight());
    EXPECT_EQ(fights.GetPrisoner(), nullptr);
}

// Candidates and prisoners are held in the life they were taken in: one that leaves the hospital
// is neither paired nor waited for.
TEST_F(FightTest, ACandidateOrPrisonerThatLeavesIsNoLongerWaitedFor) {
    struct Case {
        const char* what;
        bool leavesHospital;
    };
    int32_t id = 1;
    for (const Case c : {Case{"left the hospital", true}, Case{"stopped waiting", false}}) {
        events().clear();
        FightMgr& fights = FightMgr::GetInstance();
        RoleBase& gone = Fighter(id++, {0, 0, 0});
        fights.AddFightList(&gone);
        if (c.leavesHospital)
            Leave(gone);
        else
            fights.RomeFightList(&gone);
        // Asked before the next character is made, because a recycled object is back in its pool
        // and could be handed out again.
        EXPECT_FALSE(fights.IsHaveFightList(&gone)) << c.what;
        RoleBase& b = Fighter(id++, {2, 0, 0});
        RoleBase& d = Fighter(id++, {4, 0, 0});
        fights.AddFightList(&b);
        EXPECT_TRUE(EventsOf(GameEvent::StartFight).empty()) << c.what << ": paired with one who is gone";
        fights.AddFightList(&d);
        ASSERT_EQ(EventsOf(GameEvent::StartFight).size(), 1u) << c.what;
        // The pair must consist of the two later arrivals, with the one who waited longer named
        // first.
        EXPECT_EQ(RoleArg(EventsOf(GameEvent::StartFight)[0].args, 0), &b) << c.what;
        fights.Clear();
    }
    RoleBase& prisoner = Fighter(id++, {0, 0, 0});
    FightMgr::GetInstance().FinishFight(-1, &prisoner);
    Leave(prisoner);
    // The pairs above never became ready, so no fight has begun and no waiting time can be what
    // closes the gate.
    EXPECT_TRUE(FightMgr::GetInstance().IsCanFight()) << "a prisoner who left holds fights closed";
}

// A fighter who leaves during a staged fight is neither killed nor held; clearing the fights
// stops what is running.
TEST_F(FightTest, AStagedFightWhoseFighterLeavesNamesNobodyAndAClearStopsIt) {
    struct Case {
        const char* what;
        int32_t leaver;  // 1 or 2; 0: the fights are cleared
    };
    int32_t id = 1;
    for (const Case c : {Case{"the first leaves", 1}, Case{"the second leaves", 2}, Case{"cleared", 0}}) {
        events().clear();
        RoleBase& a = Fighter(id++, {0, 0, 0});
        RoleBase& b = Fighter(id++, {2, 0, 0});
        // Deadly on purpose: a harmless fight names nobody anyway, so the empty result below would
        // prove nothing.
        ASSERT_NE(Stage(a, b, true), nullptr) << c.what;
        // Falls between the third bout at 9 s and the fourth at 11 s.
        StepSeconds(10);
        if (c.leaver == 0)
            FightMgr::GetInstance().Clear();
        else
            Leave(c.leaver == 1 ? a : b);
        // Ends 50 s after staging, well past the 37.5 s at which a deadly fight closes.
        StepSeconds(40);
        const auto results = EventsOf(GameEvent::FightResult);
        // A fight that loses a fighter still reports one result, with both roles empty; a cleared
        // fight reports none.
        ASSERT_EQ(results.size(), c.leaver == 0 ? 0u : 1u) << c.what;
        if (c.leaver != 0) {
            EXPECT_EQ(RoleArg(results[0].args, 0), nullptr) << c.what;
            EXPECT_EQ(RoleArg(results[0].args, 1), nullptr) << c.what;
        }
        EXPECT_EQ(FightMgr::GetInstance().GetPrisoner(), nullptr) << c.what;
        EXPECT_TRUE(FightMgr::GetInstance().FightInfos().empty()) << c.what;
        FightMgr::GetInstance().Clear();
    }
}

TEST_F(FightTest, TwoReadyFightersWhoAreNotPairedAreAnError) {
    RoleBase& a = Fighter(1, {0, 0, 0});
    RoleBase& b = Fighter(2, {2, 0, 0});
    // The expected error is announced before the calls that raise it. Neither character was put on
    // the candidate list, so the lookup of their fight gives -1.
    ExpectError("no have fightID = -1");
    FightMgr::GetInstance().ReadyFight(&a);
    FightMgr::GetInstance().ReadyFight(&b);
    EXPECT_FALSE(FightMgr::GetInstance().LastFightTime().has_value()) << "no fight began";
}

}  // namespace
