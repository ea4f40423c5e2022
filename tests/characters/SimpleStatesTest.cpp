// The scare, stroll and tap states, and what every shared state's deferred actions may not do
// once the state was left or the character's life ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/RoleAnimator.h"
#include "characters/Role_ClickRoleState.h"
#include "characters/SharedStateFixture.h"
#include "core/CSUtils.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "incidents/ChatMgr.h"
#include "incidents/FightMgr.h"

namespace {

using engine::Vector3;
using Stage = RoleAnimatorState;

class SimpleStatesTest : public SharedStateTest {
  protected:
    static Stage StageOf(RoleBase& role) { return role.GetAnimator()->Stage(); }
    // Seconds from now until the character thinks again; -1 when it does not within the limit.
    double SecondsToThink(RoleBase& role, double limit = 15) {
        // Gives 0 when the character is already thinking. The -1 for a missed limit falls outside
        // the ranges the callers accept, so a character that never thinks fails their checks too.
        const double from = Now();
        return StepUntil([&] { return Thinking(role); }, limit) ? Now() - from : -1;
    }
    // The extra frame lets the scare state start before a caller looks at the stage.
    void Scare(RoleBase& role, RoleBase& ghost) {
        role.GetRoleAI()->ChangeScary(&ghost);
        StepFrames(1);
    }
};

// The ghost stands at z = 3 and the character at z = 5, so facing the ghost means forward z = -1
// and fleeing means a growing z.
TEST_F(SimpleStatesTest, AScaredCharacterFlinchesRunsAwayFromTheGhostHoldsItsHeadAndThinks) {
    RoleBase& role = Character(1, {0, 0, 5});
    RoleBase& ghost = Character(2, {0, 0, 3});
    // Read before the scare as the yardstick for both speed checks: faster during the run, and
    // exactly this value again afterwards.
    const float speed = role.GetNavMeshAgent()->NavMeshAgent()->speed();
    Scare(role, ghost);
    EXPECT_EQ(StageOf(role), Stage::Ani_Terrify);
    EXPECT_NEAR(role.transform().forward().z, -1, 1e-3) << "it faces the ghost";
    ASSERT_TRUE(StepUntil([&] { return StageOf(role) == Stage::Ani_Run; }, 3));
    EXPECT_TRUE(State<Role_ScareState>(role).IsMove());
    EXPECT_GT(role.GetNavMeshAgent()->NavMeshAgent()->speed(), speed) << "it runs";
    // The limit stays under the five seconds after which a flight is given up, so holding its head
    // here can only come from arriving.
    ASSERT_TRUE(StepUntil([&] { return StageOf(role) == Stage::Ani_HoldHead; }, 4.9)) << "arrived before 5 s";
    // A spot 3 behind the character lies at z = 8; 6.5 is half of that way.
    EXPECT_GT(role.transform().position().z, 6.5f) << "away from the ghost";
    EXPECT_GT(SecondsToThink(role), 1.9);
    EXPECT_EQ(role.GetNavMeshAgent()->NavMeshAgent()->speed(), speed) << "normal speed once it left";
}

TEST_F(SimpleStatesTest, AScaredCharacterWithNowhereToRunHoldsItsHeadRightAfterFlinching) {
    // The lobby ends at z = 20: every spot 3 behind it is off the floor.
    RoleBase& role = Character(1, {0, 0, 19.5f});
    RoleBase& ghost = Character(2, {0, 0, 17});
    Scare(role, ghost);
    // Waits for whatever follows the flinch, not for the held head itself, so a run in between
    // would fail the next check.
    ASSERT_TRUE(StepUntil([&] { return StageOf(role) != Stage::Ani_Terrify; }, 3));
    EXPECT_EQ(StageOf(role), Stage::Ani_HoldHead);
    EXPECT_FALSE(State<Role_ScareState>(role).IsMove());
}

// With the speed at zero the character never arrives, which leaves the timer as the only way out
// of the run.
TEST_F(SimpleStatesTest, AFleeingCharacterThatCannotReachItsSpotStopsAfterFiveSeconds) {
    RoleBase& role = Character(1, {0, 0, 5});
    RoleBase& ghost = Character(2, {0, 0, 3});
    Scare(role, ghost);
    ASSERT_TRUE(StepUntil([&] { return StageOf(role) == Stage::Ani_Run; }, 3));
    const double ran = Now();
    // Set only once the run has begun, because fleeing changes the agent's speed and could
    // overwrite an earlier zero.
    role.GetNavMeshAgent()->SetSpeed(0);
    ASSERT_TRUE(StepUntil([&] { return StageOf(role) == Stage::Ani_HoldHead; }, 6));
    EXPECT_NEAR(Now() - ran, 5, 0.1);
    EXPECT_FALSE(role.GetNavMeshAgent()->RootState()->IsCurrentState<RoleNavMeshAgent_MovingState>())
        << "the flight was stopped";
}

// The first round lets the walk arrive, the second stops it after half a second. Both have to end
// in the same doubtful look and the same two seconds before thinking.
TEST_F(SimpleStatesTest, AStrollerLooksDoubtfulWhenItsWalkEndsArrivedOrNotThenThinks) {
    StrollPoints({{0, 0, 8}});
    for (const bool cutShort : {false, true}) {
        RoleBase& role = Character(cutShort ? 2 : 1, {0, 0, 0});
        Change<Role_StrollState>(role);
        StepFrames(2);
        EXPECT_EQ(StageOf(role), Stage::Ani_Move);
        if (cutShort) {
            StepSeconds(0.5);
            role.GetRoleAI()->StopMove();
        }
        ASSERT_TRUE(StepUntil([&] { return StageOf(role) == Stage::Ani_Doubt; }, 10)) << cutShort;
        if (!cutShort) {
            // The walk leads to a spot drawn around the stroll point, not to the point itself,
            // hence the generous distance.
            EXPECT_LT(CSUtils::NavMeshDistance(role.transform().position(), {0, 0, 8}), 1.2f);
        }
        EXPECT_NEAR(SecondsToThink(role), 2, 0.1) << cutShort;
    }
}

// Near the floor's edge many spots around the stroll point are off the floor. Each stroll here
// draws one just past the edge, farther from the floor than the arrival distance yet counted as
// reached by the patient's path: the walk still ends there, at the floor's edge.
TEST_F(SimpleStatesTest, AStrollNearTheFloorsEdgeEndsEachTimeAtASpotThePatientReaches) {
    const engine::Vector3 edge{29.6f, 0, 0};
    constexpr float kFloorEnd = 29.9f;  // the lobby's edge, less the agent's radius
    StrollPoints({edge});
    RoleBase& role = Character(1, {24, 0, 0});
    Role_StrollState& stroll = State<Role_StrollState>(role);
    for (int32_t round = 0; round < 3; ++round) {
        // Rehearses the draws of the coming stroll until they give a suitable spot. The shared
        // generator is saved, the point and the spot are drawn, and the generator is put back, so
        // that entering the state draws the same spot again. This holds only while
        // Role_StrollState makes these draws in this order and nothing else draws in between.
        for (;;) {
            const engine::Random before = engine::SharedRandom();
            stroll.RanRomStrollEventBehaviour();
            const Vector3 spot = CSUtils::GetRandomPos(edge, Role_StrollState::SpotRadius);
            engine::SharedRandom() = before;
            // The spot must lie beyond x = 29.9 + 0.15 + 0.01 = 30.06, which is at least 0.46 past
            // the stroll point at 29.6, and the agent must still accept it as a target.
            if (spot.x > kFloorEnd + 0.15f + 0.01f && role.GetNavMeshAgent()->IsCanMovePos(spot)) break;
            // Uses up one number, since the restored generator would otherwise repeat the rejected
            // spot for ever.
            CSUtils::RandomInt(0, 1);
        }
        Change<Role_StrollState>(role);
        StepFrames(2);
        ASSERT_TRUE(StepUntil([&] { return StageOf(role) == Stage::Ani_Doubt; }, 15))
            << "stroll " << round << " never ended";
        EXPECT_NEAR(role.transform().position().x, kFloorEnd, 0.05f) << round;
        // The next round has to enter the stroll from thinking, not from a stroll still running.
        ASSERT_TRUE(StepUntil([&] { return Thinking(role); }, 5)) << round;
    }
}

// At full speed the clip takes 2 s and beats the 3 s timer; at half speed it would take 4 s, so
// the timer wins. The first tap's leftover timer runs out about 1 s into the second tap, where it
// would cut the 3 s short if it still acted.
TEST_F(SimpleStatesTest, ATapEndsWithItsClipOrAfterThreeSecondsWhicheverComesFirst) {
    RoleBase& role = Character(1, {0, 0, 0});
    for (const auto& [clipSpeed, seconds] : {std::pair{1.0f, 2.0}, std::pair{0.5f, 3.0}}) {
        Change<Role_ClickRoleState>(role);
        StepFrames(1);
        role.GetAnimator()->Animator()->speed(clipSpeed);
        const Stage stage = StageOf(role);
        EXPECT_TRUE(stage == Stage::Ani_Terrify || stage == Stage::Ani_Scratched ||
                    stage == Stage::Ani_Doubt);
        EXPECT_NEAR(SecondsToThink(role), seconds, 0.1) << "clips at speed " << clipSpeed;
    }
    // Long enough for the slowed clip to end as well. Two taps must have asked for exactly two
    // thinks.
    StepSeconds(6);
    EXPECT_EQ(Brain(role).thinks, 2) << "the later of clip end and timer does nothing";
}

TEST_F(SimpleStatesTest, ASecondTapEndsWithItsOwnClipNotWithTheEndOfTheFirstTapsClip) {
    RoleBase& role = Character(1, {0, 0, 0});
    Change<Role_ClickRoleState>(role);
    StepFrames(1);
    const double tapped = Now();
    // A clip of 2 s takes 8 s at this speed, so the 3 s timer ends the tap while the clip is still
    // playing.
    role.GetAnimator()->Animator()->speed(0.25f);
    ASSERT_NEAR(SecondsToThink(role), 3, 0.1) << "the first tap's clip outlasts its timer";
    StepSeconds(1);
    // The second tap draws another clip than the first (the same one would play on, not anew),
    // played to last 2 s.
    const Stage first = StageOf(role);
    const std::vector<Stage> clips(Role_ClickRoleState::roleAnimators.begin(),
                                   Role_ClickRoleState::roleAnimators.end());
    const auto at = static_cast<int32_t>(std::find(clips.begin(), clips.end(), first) - clips.begin());
    // Looks ahead at the clip the next tap will draw: the number is drawn, the generator put back,
    // and the loop ends with the generator standing just before a draw that differs from the first
    // clip. Otherwise one number is used up to move the sequence on.
    for (;;) {
        const engine::Random before = engine::SharedRandom();
        const int32_t draw = CSUtils::RandomInt(0, static_cast<int32_t>(clips.size()) - 1);
        engine::SharedRandom() = before;
        if (draw != at) break;
        CSUtils::RandomInt(0, 1);
    }
    Change<Role_ClickRoleState>(role);
    StepFrames(1);
    const double second = Now();
    ASSERT_NE(StageOf(role), first);
    engine::Animator& animator = *role.GetAnimator()->Animator();
    const engine::AnimatorStateInfo clip = animator.GetCurrentAnimatorStateInfo(0);
    // A length of zero would set the animator's speed to zero below, and the clip would never end.
    ASSERT_GT(clip.length, 0);
    // Playing time is length / (clip speed * animator speed), so this speed makes it 2 s. A clip
    // of length 3 at clip speed 1 gets 1.5, and 3 / 1.5 = 2.
    animator.speed(clip.length / (2 * clip.speed));
    // The first tap's clip, replaced, ends by its own timer 5.5 s after it began.
    ASSERT_TRUE(StepUntil([&] { return Now() - tapped > 5.6; }, 3));
    // The second tap starts about 4 s after the first (3 s to think, 1 s more) and ends at about 6
    // s. At 5.6 s the first clip's end has passed while the second tap is still due to run.
    EXPECT_FALSE(Thinking(role)) << "the end of the first tap's clip ended the second tap";
    ASSERT_TRUE(StepUntil([&] { return Thinking(role); }, 3));
    EXPECT_NEAR(Now() - second, 2, 0.1) << "at the end of its own clip";
}

// Each state is left after one second, with its timers, walk or search still open, and then gets
// half a minute in which anything left over could act.
TEST_F(SimpleStatesTest, ADeferredActionOfAStateThatWasLeftDoesNothing) {
    StrollPoints({{0, 0, 8}});
    struct Case {
        const char* state;
        std::function<void(RoleBase&)> enter;
    };
    const Case cases[] = {
        {"tap", [](RoleBase& r) { Change<Role_ClickRoleState>(r); }},
        {"scare",
         [&](RoleBase& r) {
             // The ghost's id 99 stays clear of the ids counted up from 1 for the tested
             // characters.
             r.GetRoleAI()->ChangeScary(&Character(99, {0, 0, -2}));
         }},
        {"stroll", [](RoleBase& r) { Change<Role_StrollState>(r); }},
        {"chat", [](RoleBase& r) { Change<Role_ChatState>(r); }},
        {"fight", [](RoleBase& r) { Change<Role_FightState>(r); }},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        RoleBase& role = Character(id++, {0, 0, 0});
        c.enter(role);
        StepSeconds(1);
        // A test state of the root machine that is neither thinking nor the shared state.
        Change<Patient_TalkState>(role);
        // Far longer than the waits of 2 to 5 s that the scare, stroll and tap states use.
        StepSeconds(30);
        EXPECT_TRUE(Is<Patient_TalkState>(role)) << c.state << ": a stale action changed the state";
        // Checked besides the state, because the count also catches a request to think that left
        // no other trace.
        EXPECT_EQ(Brain(role).thinks, 0) << c.state << ": a stale action asked the brain to think";
        EXPECT_FALSE(ChatMgr::GetInstance().IsHaveChatList(&role)) << c.state;
    }
}

// Here the old states never get an Exit to clean up in, so their timers and event handlers have to
// be harmless on their own once Init has run again.
TEST_F(SimpleStatesTest, APooledCharactersNextLifeSeesNoCallbackOfItsLastOne) {
    StrollPoints({{0, 0, 8}});
    struct Case {
        const char* state;
        std::function<void(RoleBase&)> enter;
    };
    const Case cases[] = {
        {"tap", [](RoleBase& r) { Change<Role_ClickRoleState>(r); }},
        {"stroll", [](RoleBase& r) { Change<Role_StrollState>(r); }},
        {"chat", [](RoleBase& r) { Change<Role_ChatState>(r); }},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        RoleBase& role = Character(id, {0, 0, 0});
        // The seeker plays the partner a chat would find. Its ids, 51 to 53, do not meet those of
        // the tested characters.
        RoleBase& seeker = Character(id + 50, {0, 0, 3});
        ++id;
        c.enter(role);
        StepSeconds(0.5);
        // A new life without a goodbye: nothing of the old states' Exit ran.
        role.Init(role.GetID(), 1000 + role.GetID());
        Change<Patient_TalkState>(role);
        StepFrames(1);
        // Sent by hand to both events a chat deals with. A handler left from the old life would
        // take the seeker as partner on the first, or react to the quit on the second.
        QEventSystem::SendEvent(GameEvent::FindChatRoleSucceed,
                                {engine::Value(&role), engine::Value(&seeker)});
        QEventSystem::SendEvent(GameEvent::ChatRoleQuit,
                                {engine::Value(&seeker), engine::Value(&role), engine::Value(false)});
        StepSeconds(30);
        EXPECT_TRUE(Is<Patient_TalkState>(role)) << c.state;
        EXPECT_EQ(Brain(role).thinks, 0) << c.state;
        EXPECT_EQ(role.GetRoleData()->ChatRole(), nullptr) << c.state << ": an old handler took the partner";
        // Asks for a partner on the seeker's behalf; null means that the old life no longer stands
        // in the waiting list.
        EXPECT_EQ(ChatMgr::GetInstance().GetChatRole(&seeker, RoleType::NULL_), nullptr)
            << c.state << ": the old life is still waiting to chat";
        // The manager is shared by all cases, so its entries are dropped before the next character
        // starts.
        ChatMgr::GetInstance().Clear();
    }
}

}  // namespace

namespace {

// A patient chatting or strolling while it waits for its desk is called by the desk's queue.
TEST_F(SimpleStatesTest, ACalledPatientLeavesItsSharedStateToTalkAtItsRoutePoint) {
    // The stroll case needs a point to walk to; the desk made below is a talk point and not one of
    // these.
    StrollPoints({{0, 0, 8}});
    engine::GameObject& deskObj = engine::GameObject::Create("Desk");
    RoleEventBehaviour& desk = deskObj.AddComponent<RoleEventBehaviour>();
    desk.sceneEventType = SceneEventType::talk;
    desk.departmentType = DepartmentType::Poor;
    struct Case {
        const char* state;
        std::function<void(RoleBase&)> enter, call;
    };
    const Case cases[] = {
        {"chat", [](RoleBase& r) { Change<Role_ChatState>(r); },
         [](RoleBase& r) { State<Role_ChatState>(r).CallQueueIndex(); }},
        {"stroll", [](RoleBase& r) { Change<Role_StrollState>(r); },
         [](RoleBase& r) { State<Role_StrollState>(r).CallQueueIndex(); }},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        RoleBase& role = Character(id++, {0, 0, 0});
        c.enter(role);
        StepFrames(2);
        c.call(role);
        // The route list is still empty at the first call, which must neither change to the talk
        // state nor break the state that is running.
        EXPECT_FALSE(Is<Patient_TalkState>(role))
            << c.state << ": without a route point the patient carries on";
        // With the desk on the route, the same call now has a place to send the patient to, and
        // the talk state must take over this very desk.
        role.GetRoleData()->RoleEventBehaviourList.emplace_back(&desk);
        c.call(role);
        ASSERT_TRUE(Is<Patient_TalkState>(role)) << c.state;
        EXPECT_EQ(State<Patient_TalkState>(role).TalkEventBehaviour(), &desk) << c.state;
        // Gives leftover timers and walks of the chat or stroll time to act, had leaving not ended
        // them.
        StepSeconds(10);
        EXPECT_TRUE(Is<Patient_TalkState>(role))
            << c.state << ": nothing of the shared state is left running";
        EXPECT_FALSE(ChatMgr::GetInstance().IsHaveChatList(&role)) << c.state;
    }
}

}  // namespace

namespace {

// A character that starts a new life while paired (no goodbye: its states' Exit never ran) is
// nobody's partner in it, and the partner it left does not wait for it.
TEST_F(SimpleStatesTest, ACharacterPooledWhilePairedIsNobodysPartnerInItsNextLife) {
    // Three pairings are broken by starting a new life for one side. Each time the new life must
    // have no partner, the one left behind must get back to thinking, and the managers must be
    // free again.
    StrollPoints({{0, 0, 8}});
    struct Case {
        const char* state;
        std::function<void(RoleBase&)> enter;
        std::function<RoleBase*(RoleBase&)> partnerOf;
        // Each of the two stands this far from the middle, so 1 puts them 2 apart and 5 puts them
        // 10 apart.
        float apart;                       // close enough to chat; too far to fight
        bool partnerWaitsAtFight = false;  // ready, it hears of it at the next sign-up
    };
    const auto fight = [](RoleBase& r) { Change<Role_FightState>(r); };
    const auto opponent = [](RoleBase& r) { return r.GetRoleData()->FightRole(); };
    const Case cases[] = {
        {"chat", [](RoleBase& r) { Change<Role_ChatState>(r); },
         [](RoleBase& r) { return r.GetRoleData()->ChatRole(); }, 1},
        {"fight, walking up", fight, opponent, 5},
        {"fight, waiting at the fight", fight, opponent, 5, true},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        RoleBase& pooled = Character(id++, {-c.apart, 0, 0});
        RoleBase& partner = Character(id++, {c.apart, 0, 0});
        // Neither walks: the pair stays as it is until one of them goes.
        for (RoleBase* role : {&pooled, &partner})
            role->GetNavMeshAgent()->SetSpeed(0);
        c.enter(pooled);
        // The pooled one enters first and has a few frames to sign up, so it is already waiting
        // when the partner comes.
        StepFrames(3);
        c.enter(partner);
        StepSeconds(1);
        // Makes sure that the pair really formed; without it the checks below would pass for two
        // characters that never met.
        ASSERT_EQ(c.partnerOf(partner), &pooled) << c.state;
        if (c.partnerWaitsAtFight) {
            // The inner fight machine is pushed on by hand, since at speed zero the partner could
            // not walk to the fight.
            State<Role_FightState>(partner).RootFightState().ChangeState<Role_FightingState>();
            StepFrames(1);
        }

        pooled.Init(pooled.GetID(), 1000 + pooled.GetID());
        StepFrames(1);
        if (c.partnerWaitsAtFight) {
            // A third character signs up for a fight, which is when the waiting partner learns
            // that its opponent is gone. It goes back to thinking after one frame, so that it does
            // not keep the fight occupied itself.
            RoleBase& next = Character(id++, {0, 0, 4});
            Change<Role_FightState>(next);
            StepFrames(1);
            Change<SharedStates_ThinkState>(next);
        }
        EXPECT_EQ(c.partnerOf(pooled), nullptr) << c.state << ": the new life took the last one's partner";
        EXPECT_TRUE(StepUntil([&] { return Thinking(partner); }, 8)) << c.state << ": the partner waits";
        // A fight that still counted the vanished character would block every later one, so the
        // manager must accept a new fight.
        EXPECT_TRUE(FightMgr::GetInstance().IsCanFight()) << c.state << ": fighting stays closed";
        // No chat time may remain on record for the broken pair.
        EXPECT_FALSE(ChatMgr::GetInstance().HasChatTime(&pooled, &partner)) << c.state;
    }
}

}  // namespace
