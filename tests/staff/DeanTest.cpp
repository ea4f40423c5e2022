// The dean: what his think roll picks, his turn at the desk, when a member of staff may come to
// be scolded, his anger on the way to the desk and what a tap does to him.

#include <string>
#include <vector>

#include "characters/RoleAnimator.h"
#include "characters/Role_ChatState.h"
#include "characters/Role_ClickRoleState.h"
#include "incidents/ChatMgr.h"
#include "staff/Dean.h"
#include "staff/DeanAI.h"
#include "staff/Dean_Drinking_State.h"
#include "staff/Dean_FindStaffScolded_State.h"
#include "staff/Dean_Find_State.h"
#include "staff/Dean_MovingState.h"
#include "staff/Dean_Sofa_State.h"
#include "staff/Dean_StaffScolded_State.h"
#include "staff/Dean_ThinkState.h"
#include "staff/Dean_WorkingState.h"
#include "staff/Nurse_WorkingState.h"
#include "staff/StaffFixture.h"
#include "staff/StaffScoldedMgr.h"
#include "staff/Staff_Scolded_State.h"

namespace {

// The office with its desk, and the sofa, water and find points unless the test leaves them out.
template <bool WithVisitPoints>
class DeanFixture : public StaffTest {
  protected:
    // Points() is left to Hire and not called here, so a derived fixture or a test can still add
    // points of its own before the registry takes them over.
    DeanFixture() {
        // The choice is a template argument because TEST_F builds its fixture without constructor
        // arguments.
        if (!WithVisitPoints) return;
        world.Add(Kind::DeanSofa, DepartmentType::DeanOffice, {-2, 0, 4});
        world.Add(Kind::DeanDrinking, DepartmentType::DeanOffice, {-8, 0, 4});
        world.Add(Kind::DeanFind, DepartmentType::DeanOffice, {-4, 0, 4});
    }
    // Hired by the registry at his desk, at work a frame after his brain starts.
    Dean& Hire() {
        Points();
        auto* dean = dynamic_cast<Dean*>(RoleMgr::GetInstance().CreatStaff(
            DepartmentType::DeanOffice, Row(DepartmentType::DeanOffice, RoleType::Dean, 1)));
        if (!dean) throw std::runtime_error("no dean");
        StepFrames(2);
        return *dean;
    }
    static DeanAI& Ai(Dean& dean) { return *dean.DeanAi(); }
    static RoleAnimatorState Clip(Dean& dean) { return dean.GetAnimator()->Stage(); }
    // At the desk he draws one of two clips, so the tests accept either.
    static bool AtDesk(RoleAnimatorState clip) {
        return clip == RoleAnimatorState::Ani_SitCallPhone || clip == RoleAnimatorState::Ani_Book;
    }
};
using DeanTest = DeanFixture<true>;
using BareDeanOfficeTest = DeanFixture<false>;

TEST_F(BareDeanOfficeTest, AVisitWithoutItsPointSendsHimBackToThinking) {
    struct Case {
        std::string state;
        // Points to the base fixture's Change for one state. It takes a Nurse&, and the dean is
        // passed as one.
        void (*change)(Nurse&);
    };
    const Case cases[] = {
        {"sofa", &Change<Dean_Sofa_State>},
        {"drinking", &Change<Dean_Drinking_State>},
        {"find", &Change<Dean_Find_State>},
    };
    Dean& dean = Hire();
    for (const Case& c : cases) {
        std::vector<std::string> changes;
        // The callback notes the states in the order he enters them: changes[0] is the visit
        // forced below, changes[1] is where he goes by himself.
        Ai(dean).RootState()->SetChangeStateAction([&](const std::string& name) { changes.push_back(name); });
        c.change(dean);
        StepFrames(1);
        // The callback holds a reference to the vector of this round, so it has to be taken off
        // before the vector goes out of scope.
        Ai(dean).RootState()->SetChangeStateAction({});
        ASSERT_GE(changes.size(), 2u) << c.state;
        // Read from the list and not from the current state, because thinking may already have
        // sent him on somewhere else.
        EXPECT_EQ(changes[1], StateBase::ClassName<Dean_ThinkState>()) << c.state;
        // Starts the next case from the desk, so nothing of the visit carries over.
        Change<Dean_WorkingState>(dean);
    }
}

TEST_F(DeanTest, TheThinkRollRedrawsOnlyAQuarrelWithNobodyIdling) {
    struct Case {
        int32_t roll;
        bool someoneIdles;
        bool chosen;
        std::string next;
    };
    // Rolls 4 and 5 can both leave him at his desk, and the return value tells them apart: 5
    // chooses the desk, while 4 with nobody idling is refused and changes nothing.
    const Case cases[] = {
        {1, false, true, StateBase::ClassName<Dean_Sofa_State>()},
        {2, false, true, StateBase::ClassName<Dean_Drinking_State>()},
        {3, false, true, StateBase::ClassName<Dean_Find_State>()},
        {4, false, false, StateBase::ClassName<Dean_WorkingState>()},
        {4, true, true, StateBase::ClassName<Dean_FindStaffScolded_State>()},
        {5, false, true, StateBase::ClassName<Dean_WorkingState>()},
    };
    Dean& dean = Hire();
    auto& idler = engine::GameObject::Create("idler").AddComponent<RoleBase>();
    for (const Case& c : cases) {
        ChatMgr::GetInstance().Clear();
        if (c.someoneIdles) ChatMgr::GetInstance().AddChatList(&idler);
        // A refused roll leaves him where he was, so each case needs the same known state to start
        // from.
        Change<Dean_WorkingState>(dean);
        // Called on the think state without entering it, so the roll is the one from the table and
        // not a random one.
        const bool chosen = Ai(dean).RootState()->GetState<Dean_ThinkState>()->ChooseNext(c.roll);
        EXPECT_EQ(chosen, c.chosen) << "roll " << c.roll;
        EXPECT_EQ(Current(dean), c.next) << "roll " << c.roll;
    }
    // Takes the idler out of the shared list, so that a later test does not find a partner that
    // belongs to this one.
    ChatMgr::GetInstance().Clear();
}

TEST_F(DeanTest, AtHisDeskHeWorksTwentySecondsDrawingOneMoreDeskClipAfterSix) {
    Dean& dean = Hire();
    ASSERT_TRUE(dean.IsWorking());
    // Measured from here, though he began work shortly before, when he was hired. The 0.1 s
    // allowed for the second clip covers that difference.
    const double start = Now();
    EXPECT_TRUE(AtDesk(Clip(dean)));
    // Puts him by hand into a clip that is not a desk clip, so AtDesk turns true again only when
    // his state draws a new one.
    dean.GetAnimator()->SetStage(RoleAnimatorState::Ani_Idle);
    ASSERT_TRUE(StepUntil([&] { return AtDesk(Clip(dean)); }, 7));
    EXPECT_NEAR(Now() - start, 6, 0.1) << "the second desk clip";
    // The same trick once more. If the idle clip is still there near the end, no third desk clip
    // was drawn.
    dean.GetAnimator()->SetStage(RoleAnimatorState::Ani_Idle);
    std::vector<std::string> changes;
    Ai(dean).RootState()->SetChangeStateAction([&](const std::string& name) { changes.push_back(name); });
    // Steps to 0.3 s before the end of his turn: with about 6 s gone, 20 - 0.3 - 6 = 13.7 s. The
    // half second stepped after the checks carries him over the border to about 20.2 s.
    StepSeconds(20 - 0.3 - (Now() - start));
    EXPECT_TRUE(changes.empty()) << "still at his desk before 20 s, now " << Current(dean);
    EXPECT_EQ(Clip(dean), RoleAnimatorState::Ani_Idle) << "only one more desk clip";
    StepSeconds(0.5);
    Ai(dean).RootState()->SetChangeStateAction({});
    // His roll may send him straight back to his desk: what counts is that he thought.
    ASSERT_FALSE(changes.empty()) << "thinks again after 20 s";
    EXPECT_EQ(changes[0], "Dean_ThinkState");
}

TEST_F(DeanTest, StaffMayComeToBeScoldedOnlyWhileHeWorksOrVisits) {
    struct Case {
        std::string state;
        void (*change)(Nurse&);
        bool canScold;
    };
    const Case cases[] = {
        {"working", &Change<Dean_WorkingState>, true},
        {"sofa", &Change<Dean_Sofa_State>, true},
        {"drinking", &Change<Dean_Drinking_State>, true},
        {"find", &Change<Dean_Find_State>, true},
        {"walking", &Change<Dean_MovingState>, false},
        {"thinking", &Change<Dean_ThinkState>, false},
        {"scolding", &Change<Dean_StaffScolded_State>, false},
        {"quarrelling", &Change<Dean_FindStaffScolded_State>, false},
        {"tapped", &Change<Role_ClickRoleState>, false},
    };
    Dean& dean = Hire();
    for (const Case& c : cases) {
        // No frame is stepped between the change and the question, since several of these states
        // soon move on by themselves.
        c.change(dean);
        EXPECT_EQ(dean.IsCanStaffScolded(), c.canScold) << c.state;
    }
}

TEST_F(DeanTest, TheScoldedOneArrivingFirstAngersHimOnHisWayToTheDesk) {
    Dean& dean = Hire();
    // To the sofa: no scolding walk, so the call is not his.
    Change<Dean_Sofa_State>(dean);
    // A visit begins with a walk: the sofa state hands over to the moving state and has him back,
    // sitting, on arrival.
    ASSERT_TRUE(StepUntil([&] { return Is<Dean_MovingState>(dean); }, 1));
    // Sent by hand in place of a member of staff who reaches the spot.
    QEventSystem::SendEvent(GameEvent::DeanCanCurseStaff);
    EXPECT_FALSE(dean.IsShowAngry()) << "walking to the sofa";
    ASSERT_TRUE(StepUntil(
        [&] { return Is<Dean_Sofa_State>(dean) && Clip(dean) == RoleAnimatorState::Ani_DefaultSit; }, 6))
        << Current(dean);
    QEventSystem::SendEvent(GameEvent::StartStaffScolded);
    // The walk to the sofa and the walk to the desk use the same moving state. IsScoldingWalk
    // tells them apart and decides whether the call makes him angry.
    ASSERT_TRUE(StepUntil([&] { return Is<Dean_MovingState>(dean) && Ai(dean).IsScoldingWalk(); }, 1))
        << Current(dean);
    QEventSystem::SendEvent(GameEvent::DeanCanCurseStaff);
    EXPECT_TRUE(dean.IsShowAngry()) << "walking to the desk to scold";
    EXPECT_EQ(Clip(dean), RoleAnimatorState::Ani_Fuck);
    // A tap on the way ends the walk and the anger with it.
    dean.ClickRole();
    EXPECT_TRUE(Is<Role_ClickRoleState>(dean));
    EXPECT_FALSE(dean.IsShowAngry());
    QEventSystem::SendEvent(GameEvent::DeanCanCurseStaff);
    EXPECT_FALSE(dean.IsShowAngry()) << "no longer on the way to scold";
}

// A scolding walk that cannot get to its spot (here on the island off the lobby) calls the
// scolding off: neither the one scolded nor the dean is held by it.
TEST_F(DeanTest, AScoldingWalkThatEndsShortCallsTheScoldingOff) {
    world.Add(Kind::StaffScolded, DepartmentType::DeanOffice, {42, 0, 2});
    // Comes after the spot is added, because hiring is what hands the points to the registry.
    Hire();
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    StaffScoldedMgr& scolding = StaffScoldedMgr::GetInstance();
    ASSERT_TRUE(scolding.IsStaffCanScolded());
    Change<Staff_Scolded_State>(nurse);
    StepFrames(2);
    ASSERT_TRUE(scolding.IsScoldedIng());
    // Waits on the manager and not on the nurse, because its record is shared. Left set, it would
    // turn away the next member of staff who wants to be scolded.
    EXPECT_TRUE(StepUntil([&] { return !scolding.IsScoldedIng(); }, 30)) << Current(nurse);
    EXPECT_FALSE(Is<Staff_Scolded_State>(nurse));
}

TEST_F(DeanTest, ATapReachesHimOnlyWhileHeWalksAndHeThinksAfterIt) {
    struct Case {
        std::string state;
        void (*change)(Nurse&);
    };
    const Case ignored[] = {
        {"working", &Change<Dean_WorkingState>},        {"sofa", &Change<Dean_Sofa_State>},
        {"drinking", &Change<Dean_Drinking_State>},     {"find", &Change<Dean_Find_State>},
        {"scolding", &Change<Dean_StaffScolded_State>}, {"quarrelling", &Change<Dean_FindStaffScolded_State>},
    };
    Dean& dean = Hire();
    for (const Case& c : ignored) {
        c.change(dean);
        // At the desk, on a visit, while scolding or in a quarrel the tap must change nothing, and
        // IsCanScary has to give the same answer as the tap itself.
        dean.ClickRole();
        EXPECT_FALSE(Is<Role_ClickRoleState>(dean)) << c.state;
        EXPECT_FALSE(dean.IsCanScary()) << c.state;
    }
    Change<Dean_Sofa_State>(dean);
    // The sofa visit is used to get him walking, which is when a tap may reach him.
    ASSERT_TRUE(StepUntil([&] { return Is<Dean_MovingState>(dean); }, 1));
    EXPECT_TRUE(dean.IsCanScary());
    std::vector<std::string> changes;
    // Set only once he walks, so changes[0] is the reaction to the tap and changes[1] the state
    // after it.
    Ai(dean).RootState()->SetChangeStateAction([&](const std::string& name) { changes.push_back(name); });
    dean.ClickRole();
    ASSERT_TRUE(Is<Role_ClickRoleState>(dean));
    // The reaction has an upper length of its own, and the extra second is slack for the steps.
    EXPECT_TRUE(
        StepUntil([&] { return !Is<Role_ClickRoleState>(dean); }, Role_ClickRoleState::MaxSeconds + 1));
    Ai(dean).RootState()->SetChangeStateAction({});
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[1], StateBase::ClassName<Dean_ThinkState>()) << "after the tap reaction";
}

TEST_F(DeanTest, AQuarrelWithAnIdlerEndsByTimeOrWhenThePartnerGoesAndHeThinksAgain) {
    enum class End { ChatTime, PartnerLeavesOnTheWay, PartnerLeavesTheQuarrel };
    struct Case {
        std::string name;
        End end;
    };
    const Case cases[] = {
        {"the chat time runs out", End::ChatTime},
        {"the partner leaves while he walks up", End::PartnerLeavesOnTheWay},
        {"the partner leaves the quarrel", End::PartnerLeavesTheQuarrel},
    };
    Dean& dean = Hire();
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    // The quarrel runs steps of its own below the outer state. The reference is kept over the
    // cases, so it relies on this inner root staying the same object when the quarrel is left and
    // entered again.
    FSMState& quarrel = Ai(dean).RootState()->GetState<Dean_FindStaffScolded_State>()->RootChatState();
    for (const Case& c : cases) {
        ChatMgr::GetInstance().Clear();
        Change<Role_ChatState>(nurse);
        // Chatting is what puts the nurse on the list of idlers. He has to be sent only after
        // that, or he would find nobody to quarrel with.
        ASSERT_TRUE(StepUntil([&] { return ChatMgr::GetInstance().IsHaveChatStaff(); }, 1)) << c.name;
        Change<Dean_FindStaffScolded_State>(dean);
        StepFrames(2);
        ASSERT_EQ(dean.GetRoleData()->ChatRole(), &nurse) << c.name << ": he takes the idler";
        // The cases part here. One partner leaves while he is still walking up. In the others the
        // quarrel clip has to play first, and then the partner leaves or the time runs out.
        if (c.end == End::PartnerLeavesOnTheWay) {
            ASSERT_TRUE(quarrel.IsCurrentState<Dean_FindStaffScolded_MovingState>()) << c.name;
            Change<Nurse_WorkingState>(nurse);
        } else {
            // The clip shows that he has reached the partner and the quarrel proper has begun.
            ASSERT_TRUE(StepUntil([&] { return Clip(dean) == RoleAnimatorState::Ani_ChaoJia; }, 15))
                << c.name;
            EXPECT_TRUE(dean.IsShowAngry()) << c.name;
            EXPECT_TRUE(Is<Dean_FindStaffScolded_State>(dean)) << c.name;
            if (c.end == End::PartnerLeavesTheQuarrel) Change<Nurse_WorkingState>(nurse);
        }
        // A quarrel left to its time gets up to 26 s, while a partner who walks off has to end it
        // within half a second.
        const double limit = c.end == End::ChatTime ? 26 : 0.5;
        EXPECT_TRUE(StepUntil([&] { return !Is<Dean_FindStaffScolded_State>(dean); }, limit))
            << c.name << ": " << Current(dean);
        EXPECT_FALSE(dean.IsShowAngry()) << c.name;
        EXPECT_EQ(dean.GetRoleData()->ChatRole(), nullptr) << c.name;
        // Both ends of the link are checked. His must be empty, while hers may already name
        // another partner, just not him.
        EXPECT_NE(nurse.GetRoleData()->ChatRole(), &dean) << c.name << ": the partner's chat ends with his";
        // Puts both back to work and steps two frames, so that the next case does not begin inside
        // the end of this one.
        Change<Dean_WorkingState>(dean);
        Change<Nurse_WorkingState>(nurse);
        StepFrames(2);
    }
}

}  // namespace

namespace {

// Adds the spot for the scolding and records the three events that pass between the two sides: the
// start when a member of staff takes the turn, the call to curse on reaching the spot, and the
// finish.
class DeanScoldingTest : public DeanTest {
  protected:
    DeanScoldingTest() {
        spot = &world.Add(Kind::StaffScolded, DepartmentType::DeanOffice, {-4, 0, 8});
        for (GameEvent key :
             {GameEvent::StartStaffScolded, GameEvent::DeanCanCurseStaff, GameEvent::StaffScoldedFinish})
            QEventSystem::RegisterEvent(key, &StaffTest::Record);
    }
    static int32_t Count(GameEvent key) {
        int32_t n = 0;
        for (const Event& e : events())
            n += e.key == static_cast<int32_t>(key);
        return n;
    }
    RoleEventBehaviour* spot = nullptr;
};

// A member of staff chooses to be scolded: the dean takes his desk, the member walks to the spot and
// apologises for 10 s from its arrival while the dean curses; a second one meanwhile is sent back to
// think; when the first leaves the dean thinks again within a second.
TEST_F(DeanScoldingTest, TheScoldingRunsFromTheChoiceToTheDeansNextThought) {
    Dean& dean = Hire();
    ASSERT_TRUE(StepUntil([&] { return dean.IsCanStaffScolded(); }, 5)) << Current(dean);
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    Nurse& other = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 2);
    // Asked again because he follows his own round while the nurses are made, and he has to be
    // free at the moment one of them chooses.
    ASSERT_TRUE(StepUntil([&] { return dean.IsCanStaffScolded(); }, 30)) << Current(dean);
    // What is counted below starts with this scolding.
    events().clear();
    StaffScoldedMgr& scolding = StaffScoldedMgr::GetInstance();

    Change<Staff_Scolded_State>(nurse);
    StepFrames(1);
    ASSERT_TRUE(Is<Staff_Scolded_State>(nurse)) << Current(nurse);
    EXPECT_EQ(scolding.Staff(), &nurse);
    EXPECT_EQ(Count(GameEvent::StartStaffScolded), 1);
    // The first frame takes the turn and sends the start, this one gives the dean time to answer
    // it.
    StepFrames(1);
    // Either state is right: away from his desk he walks there first, otherwise he can start
    // scolding at once.
    EXPECT_TRUE(Is<Dean_StaffScolded_State>(dean) || Is<Dean_MovingState>(dean)) << Current(dean);

    // Enters the same state while the turn is taken, so the manager must keep the first nurse and
    // the state must let this one go.
    Change<Staff_Scolded_State>(other);
    StepFrames(2);
    EXPECT_FALSE(Is<Staff_Scolded_State>(other)) << "one at a time";
    EXPECT_EQ(scolding.Staff(), &nurse);

    ASSERT_TRUE(StepUntil([&] { return Count(GameEvent::DeanCanCurseStaff) == 1; }, 30)) << Current(nurse);
    // Taken when the call to curse goes out, so the 10 s checked below do not include the walk to
    // the spot.
    const double arrived = Now();
    EXPECT_NEAR(engine::math::Distance(nurse.transform().position(), spot->Pos()), 0, 0.5f);
    EXPECT_EQ(nurse.GetAnimator()->Stage(), RoleAnimatorState::Ani_Daoqian) << "apologises";
    EXPECT_TRUE(dean.IsShowAngry()) << "the dean curses";
    EXPECT_EQ(Clip(dean), RoleAnimatorState::Ani_Fuck);

    ASSERT_TRUE(StepUntil([&] { return !Is<Staff_Scolded_State>(nurse); }, 12));
    EXPECT_NEAR(Now() - arrived, 10.0, 0.1) << "10 s from the arrival";
    EXPECT_EQ(Count(GameEvent::StaffScoldedFinish), 1);
    EXPECT_EQ(scolding.Staff(), nullptr);
    // He looks once a second whether the scolding is over, so 1.1 s covers a full interval and a
    // little slack.
    ASSERT_TRUE(StepUntil([&] { return !Is<Dean_StaffScolded_State>(dean); }, 1.1)) << "his poll ends it";
    EXPECT_FALSE(dean.IsShowAngry());
}

// Called back by its line on the way to the spot, the member of staff ends the scolding at once.
TEST_F(DeanScoldingTest, AQueueCallOnTheWayToTheSpotEndsTheScolding) {
    Dean& dean = Hire();
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    ASSERT_TRUE(StepUntil([&] { return dean.IsCanStaffScolded(); }, 30)) << Current(dean);
    Change<Staff_Scolded_State>(nurse);
    StepFrames(2);
    ASSERT_EQ(StaffScoldedMgr::GetInstance().Staff(), &nurse);
    // Clears the start event, so the counts below cover only what the call brings about.
    events().clear();
    // Comes two frames after the choice, with the nurse still on the way. The later check for no
    // call to curse shows that the spot was not reached.
    nurse.CallWork(-1);
    StepFrames(1);
    EXPECT_FALSE(Is<Staff_Scolded_State>(nurse)) << Current(nurse);
    // A scolding that is cut short still has to report its end, and just once.
    EXPECT_EQ(Count(GameEvent::StaffScoldedFinish), 1);
    EXPECT_EQ(Count(GameEvent::DeanCanCurseStaff), 0) << "never arrived";
    // Rules out both states, because he may still be walking to his desk when the scolding is
    // over.
    EXPECT_TRUE(
        StepUntil([&] { return !Is<Dean_StaffScolded_State>(dean) && !Is<Dean_MovingState>(dean); }, 30))
        << Current(dean);
}

}  // namespace
