// Chatting: pairing through the matchmaker, one chat length per pair, the end of a chat told once,
// and a partner that leaves.
#include <gtest/gtest.h>

#include <set>

#include "characters/SharedStateFixture.h"
#include "core/CSUtils.h"
#include "incidents/ChatMgr.h"

namespace {

using engine::Vector3;

// Drives pairs of characters through Role_ChatState and checks their inner state, their partner
// links and the matchmaker's records together. The usual path is that one character enters the
// state and is put on the waiting list, a second enters and is given the first, and the two walk
// up and chat for a length stored for the pair. The order matters: the first gets a few frames to
// reach the list before the second starts looking. Endings are judged by the ChatRoleQuit events,
// whose arguments are the side that ended it, its partner and whether the chat was cut short.
class ChatStatesTest : public SharedStateTest {
  protected:
    // Strolling needs somewhere to go, so stroll points are laid out before any character exists.
    ChatStatesTest() { StrollPoints({{-8, 0, 6}, {8, 0, 6}, {0, 0, 12}}); }
    // Role_ChatState runs a state machine of its own. The outer state stays the same during a
    // chat, so progress has to be read from this inner one.
    static FSMState& Chat(RoleBase& role) { return State<Role_ChatState>(role).RootChatState(); }
    static bool Chatting(RoleBase& role) { return Chat(role).IsCurrentState<Role_ChatingState>(); }
};

TEST_F(ChatStatesTest, TheFirstWaitsStrollingTheSecondFindsItAndBothChatTheSameTimeThenThink) {
    RoleBase& a = Character(1, {-4, 0, 0});
    RoleBase& b = Character(2, {4, 0, 0});
    Change<Role_ChatState>(a);
    // Entering the state and then its inner states takes some frames, so the checks wait for
    // three.
    StepFrames(3);
    EXPECT_TRUE(Chat(a).IsCurrentState<Role_ChatStrollState>()) << "nobody waits: the first strolls";
    EXPECT_TRUE(ChatMgr::GetInstance().IsHaveChatList(&a));

    Change<Role_ChatState>(b);
    StepFrames(3);
    EXPECT_EQ(a.GetRoleData()->ChatRole(), &b);
    EXPECT_EQ(b.GetRoleData()->ChatRole(), &a);
    EXPECT_FALSE(ChatMgr::GetInstance().IsHaveChatList(&a)) << "the found one is taken off the list";
    EXPECT_TRUE(Chat(b).IsCurrentState<Role_MovingChatState>());

    ASSERT_TRUE(StepUntil([&] { return Chatting(a) && Chatting(b); }, 10)) << "both walk up and chat";
    EXPECT_LT(CSUtils::NavMeshDistance(a.transform().position(), b.transform().position()), 2.2f);
    // The clock is read once both are chatting, so the walk is not counted in the chat's length.
    const double started = Now();
    ASSERT_TRUE(ChatMgr::GetInstance().HasChatTime(&a, &b));
    // Asked with the pair reversed, then compared with the other order below: both sides must get
    // one value or they would stop at different times.
    const float length = ChatMgr::GetInstance().GetChatTime(&b, &a);
    EXPECT_EQ(ChatMgr::GetInstance().GetChatTime(&a, &b), length) << "one length for the pair, either order";
    EXPECT_GE(length, 10.0f);
    EXPECT_LT(length, 25.0f);

    // Lengths lie between 10 and 25 s, so 30 s is enough for the longest.
    ASSERT_TRUE(StepUntil([&] { return Thinking(a) && Thinking(b); }, 30));
    EXPECT_NEAR(Now() - started, length, 0.2) << "the chat lasts the pair's length";
    const auto quits = EventsOf(GameEvent::ChatRoleQuit);
    ASSERT_EQ(quits.size(), 1u) << "only the side that finishes first tells the end";
    EXPECT_FALSE(quits[0].args[2].AsBool()) << "a chat that ran its length is not cut short";
    // The record goes with the chat. If it stayed, the same two would reuse the old length at
    // their next meeting.
    EXPECT_FALSE(ChatMgr::GetInstance().HasChatTime(&a, &b));
    EXPECT_EQ(a.GetRoleData()->ChatRole(), nullptr);
    EXPECT_EQ(b.GetRoleData()->ChatRole(), nullptr);
    EXPECT_EQ(Brain(a).thinks, 1);
    EXPECT_EQ(Brain(b).thinks, 1);
}

TEST_F(ChatStatesTest, APartnerThatLeavesMidChatSendsTheOtherBackToThinkingAtOnce) {
    RoleBase& a = Character(1, {-1, 0, 0});
    RoleBase& b = Character(2, {1, 0, 0});
    Change<Role_ChatState>(a);
    StepFrames(3);
    Change<Role_ChatState>(b);
    ASSERT_TRUE(StepUntil([&] { return Chatting(a) && Chatting(b); }, 10));
    // One second is far below the shortest chat of 10 s, so the chat is certainly still running
    // when one side leaves.
    StepSeconds(1);

    Change<Role_ClickRoleState>(b);
    // Checked before any frame is stepped: the partner is told inside the state change itself, not
    // at its own next update.
    EXPECT_TRUE(Thinking(a)) << "told in the same frame";
    const auto quits = EventsOf(GameEvent::ChatRoleQuit);
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(RoleArg(quits[0].args, 0), &b);
    EXPECT_EQ(RoleArg(quits[0].args, 1), &a);
    EXPECT_TRUE(quits[0].args[2].AsBool()) << "cut short";
    // 30 s is longer than the longest chat, so a timer left over on either side would have run out
    // and raised a second event.
    StepSeconds(30);
    EXPECT_EQ(EventsOf(GameEvent::ChatRoleQuit).size(), 1u) << "the chat timers of both are gone";
    EXPECT_EQ(Brain(a).thinks, 1);
}

TEST_F(ChatStatesTest, AWalkerWhosePartnerLeftBeforeTheChatGoesBackToFinding) {
    // The two start 16 apart, so after three frames they are still walking and no chat has begun.
    RoleBase& a = Character(1, {-8, 0, 0});
    RoleBase& b = Character(2, {8, 0, 0});
    Change<Role_ChatState>(a);
    StepFrames(3);
    Change<Role_ChatState>(b);
    StepFrames(3);
    ASSERT_TRUE(Chat(b).IsCurrentState<Role_MovingChatState>());
    Change<SharedStates_ThinkState>(a);
    // Leaving clears the leaver's own link. The walker still points at it and has to notice by
    // itself that the link is no longer mutual, which is why half a second is allowed below.
    StepFrames(1);
    EXPECT_EQ(a.GetRoleData()->ChatRole(), nullptr) << "the leaver forgets its partner";
    EXPECT_TRUE(EventsOf(GameEvent::ChatRoleQuit).empty()) << "no chat had begun";
    StepSeconds(0.5);
    EXPECT_FALSE(Chat(b).IsCurrentState<Role_MovingChatState>()) << "no longer mutual: finding again";
    EXPECT_TRUE(ChatMgr::GetInstance().IsHaveChatList(&b)) << "and waiting for another";
    // The leaver must not be on the list, or the walker could be matched with somebody who has
    // stopped looking.
    EXPECT_FALSE(ChatMgr::GetInstance().IsHaveChatList(&a));
}

TEST_F(ChatStatesTest, AStrollCutShortLeavesTheWaiterWaitingWhereItStopped) {
    RoleBase& a = Character(1, {0, 0, -8});
    Change<Role_ChatState>(a);
    StepFrames(3);
    ASSERT_TRUE(Chat(a).IsCurrentState<Role_ChatStrollState>());
    StepSeconds(0.5);
    // Stops the walk without an arrival. The stroll state must neither pick a new point nor leave,
    // and the character can still be found by a partner.
    a.GetRoleAI()->StopMove();
    StepSeconds(5);
    EXPECT_TRUE(Chat(a).IsCurrentState<Role_ChatStrollState>()) << "only an arrival walks on";
    EXPECT_TRUE(ChatMgr::GetInstance().IsHaveChatList(&a));
}

TEST_F(ChatStatesTest, AMemberOfStaffScoldedByTheDeanApologisesAfterEveryClipUntilTheChatEnds) {
    RoleBase& staff = Character(1, {0, 0, 0});
    RoleBase& dean = Character(2, {1, 0, 0});
    dean.GetRoleData()->RoleType(RoleType::Dean);
    // The pair is linked by hand on both sides, so the matchmaker is not involved. The dean never
    // enters the chat state: the staff member's side runs the whole chat.
    staff.GetRoleData()->ChatRole(&dean);
    dean.GetRoleData()->ChatRole(&staff);
    Change<Role_ChatState>(staff);
    ASSERT_TRUE(StepUntil([&] { return Chatting(staff); }, 3));
    StepFrames(1);
    // The length is drawn on the first request and kept, so asking here gives the value that the
    // running chat uses.
    const float length = ChatMgr::GetInstance().GetChatTime(&staff, &dean);
    std::set<RoleAnimatorState> played;
    const bool ended = StepUntil(
        [&] {
            // Collects the animator stage at each check, so a clip that differs from the apology
            // even briefly would show up in the set.
            played.insert(staff.GetAnimator()->Stage());
            return Thinking(staff);
        },
        length + 1);
    EXPECT_TRUE(ended);
    // Idle may appear between clips and says nothing about the choice of clip, so it is left out
    // of the comparison.
    played.erase(RoleAnimatorState::Ani_Idle);
    EXPECT_EQ(played, std::set{RoleAnimatorState::Ani_Daoqian}) << "only apologies, however many clips";
    EXPECT_EQ(EventsOf(GameEvent::ChatRoleQuit).size(), 1u);
}

// Chat lengths are drawn once per pair: pairs whose ids have the same product, or whose 32-bit
// products wrap to the same value, keep lengths of their own.
TEST_F(ChatStatesTest, ChatLengthsAreKeptPerPairNotPerProductOfIds) {
    struct Pairing {
        int32_t a, b, c, d;
    };
    // 2 x 6 and 3 x 4 are both 12. 65536 x 131072 is 2 to the power 33, which wraps to 0 in 32
    // bits, the same as 0 x 7. A key made from the product would mix up the pairs in both rounds.
    for (const Pairing p : {Pairing{2, 6, 3, 4}, Pairing{65536, 131072, 0, 7}}) {
        RoleBase& a = Spawn(p.a);
        RoleBase& b = Spawn(p.b);
        RoleBase& c = Spawn(p.c);
        RoleBase& d = Spawn(p.d);
        ChatMgr& chats = ChatMgr::GetInstance();
        const float first = chats.GetChatTime(&a, &b);
        EXPECT_EQ(chats.GetChatTime(&b, &a), first);
        EXPECT_FALSE(chats.HasChatTime(&c, &d)) << p.c << "," << p.d << " has no length of its own yet";
        const float second = chats.GetChatTime(&c, &d);
        EXPECT_NE(second, first) << p.c << "," << p.d << " drew its own length";
        chats.ChatFinish(&c, &d, false);
        EXPECT_TRUE(chats.HasChatTime(&a, &b)) << "finishing one pair leaves the other's chat";
        EXPECT_EQ(chats.GetChatTime(&a, &b), first);
        chats.ChatFinish(&a, &b, false);
        // The same pair is finished again in the other order. Its record is already gone, so this
        // adds no event, and two rounds of two pairs give the four expected below.
        chats.ChatFinish(&b, &a, true);
        for (RoleBase* role : {&a, &b, &c, &d})
            role->gameObject().SetActive(false);
    }
    EXPECT_EQ(EventsOf(GameEvent::ChatRoleQuit).size(), 4u) << "one end per pair";
}

TEST_F(ChatStatesTest, TheMatchmakerGivesAWaitingPartnerOrPutsTheSeekerOnTheList) {
    RoleBase& seeker = Spawn(1);
    RoleBase& spy = Spawn(2);
    RoleBase& waiter = Spawn(3);
    ChatMgr& chats = ChatMgr::GetInstance();
    EXPECT_EQ(chats.GetChatRole(&spy, RoleType::Spy), nullptr);
    EXPECT_FALSE(chats.IsHaveChatList(&spy)) << "a spy never waits";
    EXPECT_EQ(chats.GetChatRole(&seeker, RoleType::NULL_), nullptr);
    EXPECT_TRUE(chats.IsHaveChatList(&seeker)) << "nobody waited: the seeker waits";
    // The seeker is the one entry on the list at this point, so the search has to pass over it.
    EXPECT_EQ(chats.GetChatRole(&seeker, RoleType::NULL_), nullptr) << "never itself";
    // Added a second time while already waiting. A duplicate entry would remain after the match
    // and fail the check that the seeker is off the list.
    chats.AddChatList(&seeker);
    EXPECT_EQ(chats.GetChatRole(&waiter, RoleType::NULL_), &seeker);
    EXPECT_FALSE(chats.IsHaveChatList(&seeker));
    // A character that finds a partner at once never goes on the list itself.
    EXPECT_FALSE(chats.IsHaveChatList(&waiter));

    chats.AddChatList(&waiter);
    // Init starts a new life under the same id and on the same object, so neither of these can
    // tell the lives apart: the waiting entry has to go.
    waiter.Init(3, 1003);
    EXPECT_EQ(chats.GetChatRole(&seeker, RoleType::NULL_), nullptr)
        << "a pooled character's new life is not found waiting because its last one was";
}

}  // namespace

namespace {

// A character pooled mid-chat leaves its partner chatting on record; when that partner ends the
// old chat, the character's next life, chatting with someone else by then, chats on.
TEST_F(ChatStatesTest, TheEndOfALastLifesChatDoesNotEndTheNextLifesChat) {
    RoleBase& pooled = Character(1, {-1, 0, 0});
    RoleBase& old = Character(2, {1, 0, 0});
    Change<Role_ChatState>(pooled);
    StepFrames(3);
    Change<Role_ChatState>(old);
    ASSERT_TRUE(StepUntil([&] { return Chatting(pooled) && Chatting(old); }, 10));

    // Initialised again in mid-chat, without leaving the state first. The old partner is not told
    // and stays in its chatting state, still linked to this object.
    pooled.Init(pooled.GetID(), 1001);
    // Placed close by, so that the new pair is chatting before the old partner reaches the end of
    // its clip.
    RoleBase& next = Character(3, {-1, 0, 2});
    Change<Role_ChatState>(pooled);
    StepFrames(3);
    Change<Role_ChatState>(next);
    ASSERT_TRUE(StepUntil([&] { return Chatting(pooled) && Chatting(next); }, 10));
    ASSERT_TRUE(Chatting(old)) << "the old partner's clip has not ended yet";

    // What the old partner does once it sees the pair broken.
    ChatMgr::GetInstance().ChatFinish(&old, &pooled, false);
    // Ending a chat must check that the partner still belongs to the pair. The object is the same
    // as before, but its partner is now another character.
    EXPECT_TRUE(Chatting(pooled)) << "the old chat's end ended the new one";
    EXPECT_TRUE(Chatting(next));
}

}  // namespace
