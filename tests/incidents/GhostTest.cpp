// Ghosts: rising, flying and laughing, scaring, the player's hammer, the catch sphere and the
// handymen who hunt them with the vacuum.
#include <algorithm>
#include <cmath>
#include <set>

#include "GhostFixture.h"
#include "characters/RoleAnimator.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_ScareState.h"
#include "core/GameMgr.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/platform/Platform.h"
#include "hospital/DepartmentMgr.h"
#include "incidents/BeatHammerItem.h"
#include "incidents/GhostAnimator.h"
#include "incidents/Ghost_CaughtState.h"
#include "incidents/Ghost_ClickRoleState.h"
#include "incidents/Ghost_ScaryRoleState.h"
#include "incidents/Ghost_ThinkState.h"
#include "incidents/Ghost_WaitGuideState.h"
#include "incidents/Ghost_WanderState.h"
#include "patients/Patient.h"
#include "staff/CasualtyNurse.h"
#include "staff/CleanerNavMeshAgent.h"
#include "staff/Cleaner_CatchGhostState.h"
#include "staff/Cleaner_FixState.h"
#include "staff/CureDoctor.h"
#include "staff/Doctor.h"

namespace {

RoleAnimatorState Stage(Ghost& ghost) {
    return ghost.GetAnimator()->Stage();
}

// Looks the hammer up by name on each call and gives null when there is none, so the tests can
// check both its arrival and its disappearance. Don't keep the pointer across frames: the object
// goes away when its clip ends.
engine::GameObject* Hammer() {
    engine::Transform* t = GameMgr::GetInstance().MoneyParent().transform().Find("hammer");
    return t ? &t->gameObject() : nullptr;
}

// The hunt is one state of the handyman's root machine and holds a smaller machine of its own.
// This returns that outer state, whose RootCatchState() gives the nested steps.
const Cleaner_CatchGhostState& Hunt(Cleaner& c) {
    return *c.GetRoleAI()->RootState()->GetState<Cleaner_CatchGhostState>();
}

// True while the handyman is in a hunt and its nested machine stands at step T. The outer check
// comes first, so the nested machine is not asked when he is doing something else.
template <class T>
bool Hunting(Cleaner& c) {
    return c.IsCatchingGhost() && Hunt(c).RootCatchState().IsCurrentState<T>();
}

// ---- rising, flying, laughing -----------------------------------------------------------------

TEST_F(GhostTest, ARisenGhostGrowsOutOfNothingAndFloatsStraightToThePointsOfItsArea) {
    // The first checks run before a frame is stepped, so they see the ghost exactly as it was
    // created: listed, free and still at scale zero.
    Ghost& ghost = Rise({0, 0, 2});
    ASSERT_EQ(EventsOf(GameEvent::CreateGhost).size(), 1u);
    EXPECT_EQ(GhostMgr::GetInstance().GhostCount(), 1);
    EXPECT_TRUE(GhostMgr::GetInstance().IsNoCleanerCaughtGhost()) << "a new ghost is free";
    EXPECT_EQ(ghost.RoleType(), RoleType::Ghost);
    EXPECT_EQ(ghost.gameObject().layer(), engine::LayerMask::NameToLayer("Ghost"));
    ASSERT_NE(ghost.ClickObj(), nullptr);
    EXPECT_EQ(ghost.ClickObj()->gameObject().layer(), engine::LayerMask::NameToLayer("Role"))
        << "the tap box is where the scene's taps look";
    const auto* box = ghost.ClickObj()->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger());
    EXPECT_EQ(ghost.GetNavMeshAgent()->NavMeshAgent(), nullptr) << "no navigation agent";
    EXPECT_EQ(ghost.gameObject().GetComponent<engine::CharacterController>(), nullptr);
    EXPECT_FLOAT_EQ(ghost.transform().localScale().x, 0);
    // The catch radius follows the flights left, 0.2 for each plus 0.2: three flights give 0.8,
    // two 0.6, one 0.4 and none 0.2. Later tests read the radius to learn which count is in force.
    EXPECT_FLOAT_EQ(CatchRadius(ghost), 0.8f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(ghost.transform().localScale().x, 9) << "grown in half a second";

    GhostNavMeshAgent& agent = *ghost.GhostNavMeshAgent();
    ASSERT_TRUE(
        StepUntil([&] { return agent.IsMoving() && Stage(ghost) == RoleAnimatorState::Ani_Move; }, 1));
    // Two frames let the move get under way, so that the next single frame measures a full step.
    StepFrames(2);
    const engine::Vector3 before = ghost.transform().position();
    StepFrames(1);
    // At 60 frames a second, 0.05 a frame comes to 3 units a second. The tolerance absorbs float
    // rounding only.
    EXPECT_NEAR(glm::length(ghost.transform().position() - before), 0.05f, 1e-4f)
        << "a fixed distance every frame while wandering";

    // Collects the wander points seen as move targets. Being a set, it counts a point once however
    // often the ghost returns to it.
    std::set<const RoleEventBehaviour*> visited;
    int32_t laughs = 0;
    // Runs 2400 passes, at least 40 seconds of play. The frames stepped inside the laugh branch
    // come on top, so the real time is longer.
    for (int32_t i = 0; i < 60 * 40; ++i) {
        auto* moving = agent.MoveState()->GetState<Ghost_RoleNavMeshAgent_MovingState>();
        // The moving state gives its target as a position, so a point is recognised by lying
        // within a thousandth of a unit of it. The point of the other area is among the candidates
        // so that a wrong choice would be noticed.
        if (agent.IsMoving())
            for (const RoleEventBehaviour* p : {wander[0], wander[1], wander[2], otherArea})
                if (glm::length(moving->TargetPos() - p->Pos()) < 1e-3f) visited.insert(p);
        // The branch steps on until the laugh is over before the loop looks again, so one laugh is
        // counted once and not once a frame.
        if (Stage(ghost) == RoleAnimatorState::Ani_Risus) {
            ++laughs;
            const engine::Vector3 at = ghost.transform().position();
            StepFrames(30);
            EXPECT_FALSE(agent.IsMoving());
            // Compared exactly, without a tolerance: half a second of laughing must not move the
            // ghost at all.
            EXPECT_EQ(ghost.transform().position(), at) << "a laughing ghost stands still";
            StepUntil([&] { return Stage(ghost) != RoleAnimatorState::Ani_Risus; }, 3);
        }
        StepFrames(1);
    }
    EXPECT_GE(laughs, 3) << "it laughs at every point it reaches";
    // Two of the three points are enough, since the test does not fix which point the ghost picks
    // next.
    EXPECT_GE(visited.size(), 2u);
    EXPECT_EQ(visited.count(otherArea), 0u) << "never a point of another area";
}

// Sets the stages directly on the animator and reads back the integer "Action" that drives its
// clips. The ghost's own states are left out of it, and no frame passes between setting a stage
// and reading its value.
TEST_F(GhostTest, TheAnimatorPlaysOnlyTheGhostsOwnStages) {
    Ghost& ghost = Rise();
    StepFrames(2);
    GhostAnimator& animator = *ghost.GhostAnimator();
    engine::Animator& clips = *animator.Animator();
    // One stage and the "Action" value it must produce.
    struct Case {
        RoleAnimatorState stage;
        int32_t value;
    };
    for (const Case c : {Case{RoleAnimatorState::Ani_Move, 1}, Case{RoleAnimatorState::Ani_Idle, 0},
                         Case{RoleAnimatorState::Ani_Terrify, 2}, Case{RoleAnimatorState::Ani_Risus, 3},
                         Case{RoleAnimatorState::Ani_Run, 4}, Case{RoleAnimatorState::Ani_Die, 5},
                         Case{RoleAnimatorState::Ani_Beaten, 6}, Case{RoleAnimatorState::Ani_Faint, 7},
                         Case{RoleAnimatorState::Ani_Awake, 8}}) {
        animator.SetStage(c.stage, {});
        EXPECT_EQ(clips.GetInteger("Action"), c.value) << engine::ToString(c.stage);
    }
    bool called = false;
    // The stage before this was Ani_Awake with value 8, so an untouched animator still shows 8
    // afterwards. Stage() changes all the same, which means that a recorded stage does not prove
    // that a clip is playing.
    animator.SetStage(RoleAnimatorState::Ani_Sit, [&] { called = true; });
    EXPECT_EQ(clips.GetInteger("Action"), 8) << "an unmapped stage leaves the animator alone";
    EXPECT_EQ(animator.Stage(), RoleAnimatorState::Ani_Sit) << "but is recorded";
    // Six seconds give a completion callback time to arrive if one had been queued.
    StepSeconds(6);
    EXPECT_FALSE(called) << "and its completion never runs";
}

// ---- scaring ----------------------------------------------------------------------------------

TEST_F(GhostTest, AWanderingGhostScaresOnlyStaffAndPatientsOutsideTheRoomsOncePerCooldown) {
    // Each case puts a fresh visitor right on top of the wandering ghost, looks for a scare and
    // sends the visitor far away again.
    Ghost& ghost = Rise({0, 0, 2});
    StepSeconds(1);
    ASSERT_TRUE(Is<Ghost_WanderState>(ghost));
    // canScare is what the visitor's brain answers, inRoom puts it in a clinic first, and scared
    // is the outcome expected.
    struct Case {
        const char* who;
        RoleType kind;
        bool canScare;
        bool inRoom;
        bool scared;
    };
    // The frightened case comes last: after it the ghost waits before scaring again.
    for (const Case c : {Case{"a handyman", RoleType::Cleaners, true, false, false},
                         Case{"a sweeper", RoleType::RealCleaners, true, false, false},
                         Case{"the dean", RoleType::Dean, true, false, false},
                         Case{"the spy", RoleType::Spy, true, false, false},
                         Case{"a busy nurse", RoleType::Nurse, false, false, false},
                         Case{"a patient in a clinic", RoleType::Patient, true, true, false},
                         Case{"a doctor", RoleType::Doctor, true, false, true}}) {
        // A new visitor for each case starts with zero scares, so the count checked below belongs
        // to this case alone.
        RoleBase& role = Visitor(c.kind);
        // Being in a clinic is a matter of the department entered, not of position: this patient
        // is still placed on the ghost, out on the floor.
        if (c.inRoom) role.EnterDepartment(DepartmentType::Poor);
        Fright(role).canScare = c.canScare;
        // Scares start from wandering, so the case waits for that state. Without the wait, a
        // missing scare could just mean that the ghost was busy.
        ASSERT_TRUE(StepUntil([&] { return Is<Ghost_WanderState>(ghost); }, 5));
        role.transform().SetPosition(ghost.transform().position());
        // A few frames for the moved body to meet the scare sphere and for the ghost to change
        // state.
        StepFrames(3);
        EXPECT_EQ(Fright(role).scares, c.scared ? 1 : 0) << c.who;
        EXPECT_EQ(Is<Ghost_ScaryRoleState>(ghost), c.scared) << c.who;
        // Takes the visitor out of reach, so that it cannot be the one frightened during the next
        // case.
        role.transform().SetPosition(Far);
    }
    ASSERT_TRUE(StepUntil([&] { return !Is<Ghost_ScaryRoleState>(ghost); }, 5));
    // Read on the first frame after the scare state, because the cooldown is expected to count
    // from the end of the scare and not from its start.
    const double scareEnd = Now();
    EXPECT_NEAR(Data(ghost).lastScaryRole, scareEnd, 0.05) << "the cooldown counts from the scare's end";
    RoleBase& soon = Visitor(RoleType::Patient);
    // The wait is kept to a second so that this visitor still arrives within the cooldown.
    ASSERT_TRUE(StepUntil([&] { return Is<Ghost_WanderState>(ghost); }, 1));
    soon.transform().SetPosition(ghost.transform().position());
    StepFrames(3);
    EXPECT_EQ(Fright(soon).scares, 0) << "within Ghost_cd of the last scare";
    soon.transform().SetPosition(Far);
    // Steps only what is left of 3.5 seconds since the scare ended. If 0.5 seconds have gone by
    // already, 3 more are stepped, however long the checks above took.
    StepSeconds(3.5 - (Now() - scareEnd));
    RoleBase& later = Visitor(RoleType::Patient);
    ASSERT_TRUE(StepUntil([&] { return Is<Ghost_WanderState>(ghost); }, 3));
    later.transform().SetPosition(ghost.transform().position());
    StepFrames(3);
    EXPECT_EQ(Fright(later).scares, 1) << "once Ghost_cd has passed";
    EXPECT_EQ(Fright(later).scaredBy.Get(), &ghost);
}

TEST_F(GhostTest, EveryKindTheGhostFrightensHasAScareToRunInWhenItSaysItCanBeScared) {
    Ghost& ghost = Rise();
    const auto row = [](DepartmentType department, RoleType kind) {
        return StaffConfigDataMgr::GetInstance().GetStaffID(department, kind, 1, 1);
    };
    // T appears in no parameter, so it cannot be deduced and the calls below have to name it
    // through operator(). The ids start at 701 and stay clear of the 750 and 751 used further
    // down.
    const auto staff = [&]<class T>(DepartmentType department, RoleType kind) -> RoleBase& {
        T& member = engine::GameObject::Create(engine::ToString(kind)).AddComponent<T>();
        member.Init(700 + ++visitors, row(department, kind), department);
        return member;
    };
    std::vector<std::pair<const char*, RoleBase*>> kinds{
        {"a nurse", &staff.operator()<Nurse>(DepartmentType::Poor, RoleType::Nurse)},
        {"a doctor", &staff.operator()<Doctor>(DepartmentType::Poor, RoleType::Doctor)},
        {"an emergency nurse",
         &staff.operator()<CasualtyNurse>(DepartmentType::Casualty, RoleType::CasualtyNurse)}};
    CureDoctor& cureDoctor = engine::GameObject::Create("CureDoctor").AddComponent<CureDoctor>();
    // A cure doctor's row comes from the role table rather than the staff table, so the helper
    // above does not fit him.
    cureDoctor.Init(750, RoleConfigDataMgr::GetInstance().GetCureDoctorID(DepartmentType::Frog),
                    DepartmentType::Frog, 1);
    kinds.emplace_back("a cure doctor", &cureDoctor);
    Patient& patient = engine::GameObject::Create("Patient").AddComponent<Patient>();
    patient.Init(751, 0, PatientCarState::Null);
    kinds.emplace_back("a patient", &patient);
    for (const auto& [who, role] : kinds) {
        ASSERT_TRUE(GhostAI::IsScaredKind(role->RoleType())) << who;
        // A break at the vending machine is one every one of them may be frightened out of.
        role->GetRoleAI()->RootState()->ChangeState<Role_CokeState>();
        // ChangeScary is called directly below, without the ghost's sphere, so the question the
        // ghost would ask first is asked here by hand.
        ASSERT_TRUE(role->IsCanScary()) << who;
        role->ChangeScary(&ghost);
        // No frame is stepped in between: the change of state must happen within the call.
        EXPECT_TRUE(role->GetRoleAI()->IsCurrentState<Role_ScareState>()) << who << " runs from the ghost";
    }
}

// Catches the ghost at the start of a turn, frightens someone at a right angle to its path, and
// checks that it ends up facing that person and not its old target.
TEST_F(GhostTest, AGhostThatStopsMidTurnToScareFacesWhomItScares) {
    Ghost& ghost = Rise({0, 0, 2});
    StepSeconds(1);
    GhostNavMeshAgent& agent = *ghost.GhostNavMeshAgent();
    // First a laugh, then the next move: the ghost has just reached a point and is setting off for
    // another, which is when it has to turn.
    ASSERT_TRUE(StepUntil([&] { return Stage(ghost) == RoleAnimatorState::Ani_Risus; }, 10));
    ASSERT_TRUE(StepUntil([&] { return agent.IsMoving(); }, 5));
    StepFrames(2);
    // Its turn toward the next point has just begun: a doctor off to one side is frightened.
    const engine::Vector3 at = ghost.transform().position();
    const engine::Vector3 heading =
        agent.MoveState()->GetState<Ghost_RoleNavMeshAgent_MovingState>()->TargetPos() - at;
    // Swapping x and z and negating one gives a level vector at a right angle to the heading: (1,
    // 0, 0) becomes (0, 0, 1). Normalised, it puts the doctor one unit to the side, so a ghost
    // still facing its target would score about 0 in the last check.
    const engine::Vector3 side = glm::normalize(engine::Vector3(-heading.z, 0, heading.x));
    RoleBase& doctor = Visitor(RoleType::Doctor, at + side);
    ASSERT_TRUE(StepUntil([&] { return Is<Ghost_ScaryRoleState>(ghost); }, 0.1));
    // Half a second leaves room for a leftover turn to show itself before the direction is
    // measured.
    StepSeconds(0.5);
    ASSERT_TRUE(Is<Ghost_ScaryRoleState>(ghost));
    engine::Vector3 toDoctor = doctor.transform().position() - ghost.transform().position();
    // Only the direction on the floor counts, so a difference in height is dropped before
    // normalising.
    toDoctor.y = 0;
    // A dot product above 0.99 means within about 8 degrees.
    EXPECT_GT(glm::dot(glm::normalize(toDoctor), ghost.transform().forward()), 0.99f)
        << "the turn of the move it broke off must not swing it away";
}

// ---- the player's tap and the hammer ----------------------------------------------------------

TEST_F(GhostTest, ATapBringsTheHammerDownAndTheStunnedGhostBlinksDeafToTapsForAWhile) {
    // Follows one tap through its whole course: strike, faint, waking, blink and wandering again.
    // Each wait begins where the last one ended, so a stage that is skipped or comes out of order
    // makes its wait run out.
    Ghost& ghost = Rise();
    StepSeconds(1);
    // Vibrations are kept as a growing list, so the number before the tap is noted and later
    // checked for growth.
    const size_t shakes = engine::Platform::Get().vibration().Records().size();
    ghost.ClickRole();
    StepFrames(2);
    ASSERT_TRUE(Is<Ghost_ClickRoleState>(ghost));
    EXPECT_FALSE(ghost.GhostNavMeshAgent()->IsMoving()) << "it stops where it was tapped";
    // The small radius belongs to the stun. The ghost's own count is untouched and shows again
    // once it wanders.
    EXPECT_FLOAT_EQ(CatchRadius(ghost), 0.4f) << "stunned: one flight left";
    engine::GameObject* hammer = Hammer();
    ASSERT_NE(hammer, nullptr) << "the hammer under MoneyParent";
    EXPECT_EQ(hammer->layer(), engine::LayerMask::NameToLayer("Money"));
    ASSERT_NE(hammer->GetComponent<BeatHammerItem>(), nullptr);
    EXPECT_NE(hammer->GetComponent<BeatHammerItem>()->EffectHammer(), nullptr) << "the hammer model";

    ASSERT_TRUE(StepUntil([&] { return Stage(ghost) == RoleAnimatorState::Ani_Beaten; }, 1)) << "the strike";
    ASSERT_TRUE(StepUntil([&] { return Stage(ghost) == RoleAnimatorState::Ani_Faint; }, 3));
    ASSERT_NE(ghost.DizzyEffect(), nullptr);
    EXPECT_TRUE(ghost.DizzyEffect()->activeSelf()) << "the stars while it faints";
    EXPECT_GT(engine::Platform::Get().vibration().Records().size(), shakes)
        << "the ground hit vibrates without a ground callback";
    EXPECT_EQ(Hammer(), nullptr) << "the hammer is gone once its clip ended";
    // Timed from the frame on which the faint is first seen. The tolerance of 0.05 seconds allows
    // for about three frames.
    const double fainted = Now();
    ASSERT_TRUE(StepUntil([&] { return Stage(ghost) == RoleAnimatorState::Ani_Awake; }, 3));
    EXPECT_NEAR(Now() - fainted, 2.0, 0.05) << "Ghost_dizzy_time";
    EXPECT_FALSE(ghost.DizzyEffect()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return ghost.IsFlashing(); }, 3));
    // Taken as soon as the blink is seen, before the wait for wandering, so that wait is part of
    // the five seconds measured below.
    const double blinkStart = Now();
    ASSERT_TRUE(StepUntil([&] { return Is<Ghost_WanderState>(ghost); }, 1));
    EXPECT_FLOAT_EQ(CatchRadius(ghost), 0.8f) << "nobody reached it: its own count again";
    EXPECT_EQ(Data(ghost).FlightCount(), 3);

    bool dimmed = false;
    // The limit of 6 seconds ends the loop even if the blink does not. Each pass taps, steps and
    // then checks, so the tap has had its frame to take effect.
    while (ghost.IsFlashing() && Now() - blinkStart < 6) {
        ghost.ClickRole();
        StepFrames(1);
        EXPECT_FALSE(Is<Ghost_ClickRoleState>(ghost)) << "a tap while blinking does nothing";
        // The colour swings between dark and normal, so one dark frame anywhere in the blink is
        // enough and the flag keeps it.
        dimmed = dimmed || ghost.GhostMaterial()->color().r < 0.5f;
    }
    EXPECT_TRUE(dimmed) << "the body blinks to black and back";
    EXPECT_NEAR(Now() - blinkStart, 5.0, 0.05) << "Ghost_inv_time";
    // The colour must be fully restored at the end, not left at some point of the swing.
    EXPECT_EQ(ghost.GhostMaterial()->color(), ghost.OriginColor());
    ghost.ClickRole();
    StepFrames(1);
    EXPECT_TRUE(Is<Ghost_ClickRoleState>(ghost)) << "after the blink a tap works again";
}

TEST_F(GhostTest, TapsOnAGhostThatIsScaringFleeingOrDyingAreIgnored) {
    Ghost& ghost = Rise();
    StepSeconds(1);
    // The carrier stands far away and is not running, so the contact comes from Touch alone and
    // not from bodies meeting in the scene.
    Cleaner& carrier = Bystander(Far);
    carrier.ShowVacuum(true);
    Touch(ghost, carrier);
    StepFrames(1);
    ASSERT_TRUE(Is<Ghost_FlightState>(ghost));
    ghost.ClickRole();
    StepFrames(1);
    EXPECT_TRUE(Is<Ghost_FlightState>(ghost)) << "fleeing";
    // Fleeing ends by itself in wandering, the state needed for the scare that follows.
    ASSERT_TRUE(StepUntil([&] { return Is<Ghost_WanderState>(ghost); }, 10));
    RoleBase& doctor = Visitor(RoleType::Doctor);
    doctor.transform().SetPosition(ghost.transform().position());
    StepFrames(3);
    ASSERT_TRUE(Is<Ghost_ScaryRoleState>(ghost));
    ghost.ClickRole();
    StepFrames(1);
    EXPECT_TRUE(Is<Ghost_ScaryRoleState>(ghost)) << "scaring";
    // A tap that is ignored must not drop a hammer either.
    EXPECT_EQ(Hammer(), nullptr);
}

// The hammer works on its own clock after the tap. Here the ghost is moved out of the tapped state
// while the hammer is still falling, and the late strike must find nothing to do.
TEST_F(GhostTest, AHammerFallingOnAGhostThatHasLeftItsTappedStateLeavesItAlone) {
    Ghost& ghost = Rise();
    StepSeconds(1);
    ghost.ClickRole();
    StepFrames(2);
    ASSERT_NE(Hammer(), nullptr);
    ghost.GetRoleAI()->RootState()->ChangeState<Ghost_WanderState>();
    bool struck = false;
    // Looks at the stage on each frame for three seconds, because a beaten or fainting stage could
    // come and go between two wider checks.
    for (int32_t i = 0; i < 60 * 3; ++i) {
        StepFrames(1);
        struck = struck || Stage(ghost) == RoleAnimatorState::Ani_Beaten ||
                 Stage(ghost) == RoleAnimatorState::Ani_Faint;
    }
    EXPECT_EQ(Hammer(), nullptr) << "the hammer still falls and goes";
    EXPECT_FALSE(struck);
    // The stars do not exist until a ghost first faints, so null here shows that no stun began.
    EXPECT_EQ(ghost.DizzyEffect(), nullptr);
    EXPECT_TRUE(Is<Ghost_WanderState>(ghost));
}

// ---- the catch sphere -------------------------------------------------------------------------

TEST_F(GhostTest, AVacuumMakesTheGhostFleeThreeTimesWithAShrinkingSphereAndOnlyAChaserCatchesIt) {
    // Two motionless handymen, one with the vacuum and one without, are brought into contact by
    // hand. This tests the sphere's rules apart from any hunting.
    Ghost& ghost = Rise();
    StepSeconds(1);
    Cleaner& empty = Bystander(Far);
    Cleaner& carrier = Bystander(Far);
    carrier.ShowVacuum(true);
    Touch(ghost, empty);
    StepFrames(1);
    EXPECT_EQ(Data(ghost).FlightCount(), 3) << "a handyman without the vacuum passes through";
    EXPECT_TRUE(Is<Ghost_WanderState>(ghost));

    // The radius after each flight as the count goes 3 to 2, 2 to 1 and 1 to 0.
    for (const float radius : {0.6f, 0.4f, 0.2f}) {
        // A contact counts again only after the last flight is over, so the ghost must be
        // wandering before the next one.
        ASSERT_TRUE(StepUntil([&] { return Is<Ghost_WanderState>(ghost); }, 10));
        Touch(ghost, carrier);
        StepFrames(1);
        ASSERT_TRUE(Is<Ghost_FlightState>(ghost));
        EXPECT_FLOAT_EQ(CatchRadius(ghost), radius);
        const int32_t left = Data(ghost).FlightCount();
        // A second contact during the same flight must leave the count alone. Otherwise one long
        // brush with the vacuum would use up several flights.
        Touch(ghost, carrier);
        EXPECT_EQ(Data(ghost).FlightCount(), left) << "a contact while fleeing does not count";
    }
    ASSERT_TRUE(StepUntil([&] { return Is<Ghost_WanderState>(ghost); }, 10));
    EXPECT_EQ(Data(ghost).flightCount, 0);
    // With no flights left the next contact is a catch, but only for a handyman in a chase. This
    // one merely holds the vacuum, so neither the caught state nor its event may follow.
    Touch(ghost, carrier);
    StepFrames(2);
    EXPECT_FALSE(Is<Ghost_CaughtState>(ghost)) << "a handyman who is not chasing cannot catch";
    EXPECT_TRUE(EventsOf(GameEvent::StartCatchGhost).empty());
}

// The stun changes what FlightCount() answers but not the stored flightCount. The two are read
// separately here because they differ while the ghost is stunned.
TEST_F(GhostTest, AContactWhileStunnedIsTheLastFlightWhateverTheCountWas) {
    Ghost& ghost = Rise();
    StepSeconds(1);
    Cleaner& carrier = Bystander(Far);
    carrier.ShowVacuum(true);
    ghost.ClickRole();
    StepFrames(2);
    // The stunned ghost answers 1 although 3 is stored.
    ASSERT_EQ(Data(ghost).FlightCount(), 1);
    Touch(ghost, carrier);
    StepFrames(1);
    ASSERT_TRUE(Is<Ghost_FlightState>(ghost));
    // The contact takes one from the answer of 1 and stores 0, so the two flights it still had are
    // lost.
    EXPECT_EQ(Data(ghost).flightCount, 0) << "from 3 straight to none";
    ASSERT_TRUE(StepUntil([&] { return Is<Ghost_WanderState>(ghost); }, 10));
    EXPECT_EQ(Data(ghost).FlightCount(), 0) << "the next contact catches it";
    EXPECT_FLOAT_EQ(CatchRadius(ghost), 0.2f);
}

// ---- the hunt ---------------------------------------------------------------------------------

TEST_F(GhostTest, AHandymanFetchesTheVacuumChasesTheGhostThroughThreeFlightsCatchesItAndTakesTheVacuumBack) {
    Cleaner& h = Hire();
    StepFrames(3);
    // Noted before the ghost rises, so that the cost of the catch can be worked out at the end.
    const int32_t stamina = h.CleanerData()->Physical();
    Ghost& ghost = Rise({6, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return h.IsCatchingGhost(); }, 1)) << "a new ghost pulls him into the hunt";
    ASSERT_TRUE(StepUntil([&] { return Hunting<Cleaner_GetVacuumState>(h); }, 1));
    // Claiming comes before fetching, so that two handymen do not both set out for the same ghost.
    EXPECT_EQ(GhostMgr::GetInstance().GetCleanerCaughtGhost(&h), &ghost) << "claimed before the vacuum";
    EXPECT_TRUE(h.CleanerNavMeshAgent()->IsCatchGhostSpeed()) << "the hunt runs at the raised speed";
    ASSERT_TRUE(StepUntil([&] { return h.CleanerData()->IsHaveVacuum(); }, 30));
    ASSERT_TRUE(StepUntil([&] { return Hunting<Cleaner_TraceGhostState>(h); }, 1));
    EXPECT_TRUE(h.IsCanCatchGhost());

    // A value is added only when it differs from the last, so the list shows the order of the
    // counts and not how long each lasted.
    std::vector<int32_t> counts;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The count is noted before the event is looked for, so the final 0 is in the list
            // even on the frame of the catch.
            if (counts.empty() || counts.back() != Data(ghost).flightCount)
                counts.push_back(Data(ghost).flightCount);
            return !EventsOf(GameEvent::StartCatchGhost).empty();
        },
        300))
        << "caught within five minutes";
    // An exact match shows that no flight was skipped or repeated on the way down.
    EXPECT_EQ(counts, (std::vector<int32_t>{3, 2, 1, 0})) << "three flights, then the catch";
    const auto caught = EventsOf(GameEvent::StartCatchGhost).front();
    EXPECT_EQ(RoleArg(caught.args, 0), &h);
    EXPECT_EQ(RoleArg(caught.args, 1), &ghost);
    EXPECT_TRUE(Hunting<Cleaner_CatchingState>(h));
    ASSERT_TRUE(StepUntil([&] { return !EventsOf(GameEvent::RemoveGhost).empty(); }, 5));
    EXPECT_EQ(RoleArg(EventsOf(GameEvent::RemoveGhost).front().args, 0), &h);
    StepFrames(3);
    EXPECT_EQ(GhostMgr::GetInstance().GhostCount(), 0) << "recycled and out of the registry";
    // The reference is still good after recycling: the ghost object is switched off and kept for
    // reuse, not destroyed.
    EXPECT_FALSE(ghost.gameObject().activeSelf());

    ASSERT_TRUE(StepUntil([&] { return !h.IsCatchingGhost(); }, 60)) << "the hunt ends";
    EXPECT_FALSE(h.CleanerData()->IsHaveVacuum()) << "the vacuum went back to the tool point";
    EXPECT_FALSE(h.CleanerNavMeshAgent()->IsCatchGhostSpeed());
    // The cost is worked out from the number of catch events, 10 stamina for each, so one catch
    // takes him from stamina to stamina minus 10.
    const int32_t catches = static_cast<int32_t>(EventsOf(GameEvent::StartCatchGhost).size());
    EXPECT_EQ(h.CleanerData()->Physical(), stamina - 10 * catches) << "each catch costs Rest_enery_ghost";
}

// Idle handymen all react to the new ghost, but the registry lets one claim it. The rest must drop
// out before they go for the vacuum.
TEST_F(GhostTest, OneGhostIsHuntedByOneHandymanAndTheOthersLeaveWithoutTheVacuum) {
    std::vector<Cleaner*> crew{&Hire(), &Hire(), &Hire()};
    StepFrames(3);
    Rise({6, 0, 0});
    StepFrames(2);
    for (Cleaner* c : crew)
        EXPECT_TRUE(c->IsCatchingGhost()) << "every idle handyman starts a hunt";
    bool fetchedByOthers = false;
    // Watched on each frame, since a short trip towards the vacuum would not show in a look at the
    // end. The claimant is left out by asking the registry again each time.
    for (int32_t i = 0; i < 60 * 5; ++i) {
        StepFrames(1);
        for (Cleaner* c : crew)
            if (!GhostMgr::GetInstance().GhostActive(c))
                fetchedByOthers = fetchedByOthers || c->CleanerData()->IsHaveVacuum() ||
                                  Hunting<Cleaner_GetVacuumState>(*c);
    }
    const auto paired = std::count_if(crew.begin(), crew.end(),
                                      [](Cleaner* c) { return GhostMgr::GetInstance().GhostActive(c); });
    EXPECT_EQ(paired, 1);
    EXPECT_FALSE(fetchedByOthers) << "the others never go for the vacuum";
    // Compares both ways at once: the handyman with the ghost must still be hunting, and those
    // without one must have stopped.
    for (Cleaner* c : crew)
        EXPECT_EQ(c->IsCatchingGhost(), GhostMgr::GetInstance().GhostActive(c))
            << "only the claimant hunts on";
}

// A device breaks down in the middle of a chase. The handyman must switch to the repair and give
// back all that the hunt gave him: his claim, the raised speed and the vacuum.
TEST_F(GhostTest, RepairsComeBeforeGhostsAndABreakdownEndsAChase) {
    Cleaner& h = Hire();
    StepFrames(3);
    Ghost& ghost = Rise({6, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return Hunting<Cleaner_TraceGhostState>(h); }, 40));
    DepartmentDataMgr::GetInstance().SetDepartmentDeviceError(DepartmentType::Poor, 1);
    StepFrames(2);
    EXPECT_TRUE(h.CleanerAi()->IsFixState()) << "the breakdown takes him off the chase";
    // Letting go of the claim matters as much as leaving the chase: a ghost still paired with him
    // would not be free for another handyman.
    EXPECT_FALSE(GhostMgr::GetInstance().GhostActive(&h));
    EXPECT_TRUE(GhostMgr::GetInstance().IsNoCleanerCaughtGhost()) << "his ghost is free again";
    EXPECT_FALSE(h.CleanerNavMeshAgent()->IsCatchGhostSpeed());
    ASSERT_TRUE(StepUntil([&] { return h.CleanerData()->IsHaveTool(); }, 30));
    EXPECT_FALSE(h.CleanerData()->IsHaveVacuum()) << "the wrench replaces the vacuum";
    EXPECT_EQ(GhostMgr::GetInstance().GhostCount(), 1);
    // The registry is keyed by role id. With one ghost listed, its first key must be that of the
    // ghost he was chasing.
    EXPECT_EQ(ghost.GetID(), GhostMgr::GetInstance().Ghosts().begin()->first);
    // A new ghost while he repairs changes nothing.
    Rise({-6, 0, 0});
    // Gives the ghost just risen a few frames in which it could wrongly pull him away.
    StepFrames(3);
    EXPECT_TRUE(h.CleanerAi()->IsFixState());
}

// The raised speed has two sources, a tap on the repair button for 2 seconds and the hunt for as
// long as it runs. The end of the shorter one must not cancel the other.
TEST_F(GhostTest, ARepairTapsBurstRunningOutDuringAHuntLeavesHimAtTheHuntsRaisedSpeed) {
    Cleaner& h = Hire();
    StepFrames(3);
    DepartmentDataMgr::GetInstance().SetDepartmentDeviceError(DepartmentType::Poor, 1);
    // Waits until he is walking, so that the tap reaches him on his way to the tool.
    ASSERT_TRUE(StepUntil([&] { return h.GetAnimator()->Stage() == RoleAnimatorState::Ani_Move; }, 2))
        << "he walks for the wrench";
    QEventSystem::SendEvent(GameEvent::ClickRepairBtn, {});
    ASSERT_TRUE(h.CleanerNavMeshAgent()->IsCatchGhostSpeed()) << "the tap's burst";
    // The ghost rises while he is still on the repair, so the hunt starts only once the repair
    // falls away.
    Rise({6, 0, 0});
    // Repaired by somebody else before he holds the wrench: out of the repair and into the hunt.
    DepartmentDataMgr::GetInstance().DepartmentDeviceFix(DepartmentType::Poor, nullptr, 1);
    // Half a second is well inside the burst, so the burst is still running when the hunt begins
    // and runs out during it.
    ASSERT_TRUE(StepUntil([&] { return h.IsCatchingGhost(); }, 0.5));
    StepSeconds(2 + 0.5);  // past the tap's 2 s burst
    ASSERT_TRUE(h.IsCatchingGhost());
    EXPECT_TRUE(h.CleanerNavMeshAgent()->IsCatchGhostSpeed()) << "the raised speed lasts the whole hunt";
    // The flag alone would not show a wrong speed, so the agent's own figure is checked too: 2
    // times 1.3 is 2.6.
    EXPECT_FLOAT_EQ(h.CleanerNavMeshAgent()->NavMeshAgent()->speed(), 2 * 1.3f) << "1.3 times his speed of 2";
}

TEST_F(GhostTest, AHandymanWhoseGhostIsGoneTakesTheVacuumBackAndLeavesTheHunt) {
    Cleaner& h = Hire();
    StepFrames(3);
    Ghost& ghost = Rise({6, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return Hunting<Cleaner_TraceGhostState>(h); }, 40));
    // Recycled behind his back, without a catch. The pairing is gone at once, while he finds out
    // only at his next step.
    ghost.Recycle();
    EXPECT_FALSE(GhostMgr::GetInstance().GhostActive(&h));
    ASSERT_TRUE(StepUntil([&] { return Hunting<Cleaner_BackVacuumState>(h); }, 2))
        << "the next chase step finds no ghost";
    // He still has to walk back to the tool point with the vacuum, hence the long limit.
    ASSERT_TRUE(StepUntil([&] { return !h.IsCatchingGhost(); }, 40));
    EXPECT_FALSE(h.CleanerData()->IsHaveVacuum());
}

// Works on the registry alone with handymen who do nothing. No frame is stepped, so each answer
// must be right straight after the call before it.
TEST_F(GhostTest, TheRegistryPairsEachGhostWithOneHandymanByRoleId) {
    Ghost& first = Rise({-6, 0, 0});
    Ghost& second = Rise({6, 0, 0});
    Cleaner& a = Bystander(Far);
    Cleaner& b = Bystander(Far);
    Cleaner& idle = Bystander(Far);
    GhostMgr& ghosts = GhostMgr::GetInstance();
    EXPECT_EQ(ghosts.GetNoCleanerCaughtGhost(&a), &first) << "the first free ghost, in rising order";
    // Asking twice must not claim twice. A second claim would take the other ghost from the next
    // handyman.
    EXPECT_EQ(ghosts.GetNoCleanerCaughtGhost(&a), &first) << "his own ghost again, not a second one";
    EXPECT_EQ(ghosts.GetNoCleanerCaughtGhost(&b), &second);
    EXPECT_FALSE(ghosts.IsNoCleanerCaughtGhost());
    EXPECT_EQ(ghosts.GetNoCleanerCaughtGhost(&idle), nullptr) << "none is free";
    EXPECT_FALSE(ghosts.GhostActive(&idle)) << "never assigned, while others hunt";
    // Removal goes by role id, and a handyman's id is not among the ghosts, so both ghosts stay
    // listed.
    ghosts.RemoGhost(&a);
    EXPECT_EQ(ghosts.GhostCount(), 2) << "a handyman is no ghost";
    // Cancelling frees the ghost without removing it, so the idle handyman who got null before now
    // receives this same ghost.
    ghosts.CleanerCancelCaughtGhost(&a);
    EXPECT_FALSE(ghosts.GhostActive(&a));
    EXPECT_EQ(ghosts.GhostCount(), 2) << "a released ghost stays listed, free";
    EXPECT_EQ(ghosts.GetNoCleanerCaughtGhost(&idle), &first);
    // Recycling does both: it takes the ghost off the list and ends its pairing, which leaves one
    // ghost.
    second.Recycle();
    EXPECT_FALSE(ghosts.GhostActive(&b)) << "his ghost was recycled";
    EXPECT_EQ(ghosts.GhostCount(), 1);
}

// Ghosts are pooled, so state left over from one life would show up in the next. This recycles one
// in the middle of its stun and checks that it comes back as new.
TEST_F(GhostTest, AGhostRecycledWhileStunnedRisesAgainWithItsFullCountAndNoBlink) {
    Ghost& ghost = Rise();
    StepSeconds(1);
    ghost.ClickRole();
    // The stars are null until the first faint, so the pointer is tested before it is used.
    ASSERT_TRUE(StepUntil([&] { return ghost.DizzyEffect() && ghost.DizzyEffect()->activeSelf(); }, 3));
    ghost.Recycle();
    StepFrames(2);
    Ghost& again = Rise({4, 0, 4});
    // The same address proves that the pool was used. With a fresh object the checks below would
    // pass without showing anything.
    ASSERT_EQ(&again, &ghost) << "the pooled ghost is used again";
    EXPECT_EQ(Data(again).FlightCount(), 3) << "the last life's stun is not carried over";
    EXPECT_FLOAT_EQ(CatchRadius(again), 0.8f);
    EXPECT_FALSE(again.IsFlashing());
    // The stars made in the last life are still attached to the ghost, so they must be hidden and
    // not missing.
    EXPECT_FALSE(again.DizzyEffect()->activeSelf());
    EXPECT_EQ(again.GhostMaterial()->color(), again.OriginColor());
    // Longer than the 2 seconds of fainting, so a timer left from the last life would have run out
    // and shown itself.
    StepSeconds(5);
    EXPECT_FALSE(Is<Ghost_ClickRoleState>(again)) << "nothing of the last life's stun runs on";
    EXPECT_EQ(again.gameObject().layer(), engine::LayerMask::NameToLayer("Ghost"));
}

// The ghost carries two wide spheres and a tap box. The spheres must stay out of the way of taps,
// which is checked by their settings first and then by real rays.
TEST_F(GhostTest, TheGhostsSpheresAreTriggersOnTheLayerTapsPassThrough) {
    Ghost& ghost = Rise();
    const int32_t ghostLayer = engine::LayerMask::NameToLayer("Ghost");
    for (const engine::SphereCollider* sphere :
         {ghost.GhostNavMeshAgent()->CatchSphere(), ghost.GhostNavMeshAgent()->ScareSphere()}) {
        ASSERT_NE(sphere, nullptr);
        EXPECT_TRUE(sphere->isTrigger());
        EXPECT_EQ(sphere->gameObject().layer(), ghostLayer) << sphere->gameObject().name();
    }
    EXPECT_FLOAT_EQ(ghost.GhostNavMeshAgent()->ScareSphere()->radius(), 0.3f);

    // A tap looks past the ghost's layer: straight down onto the ghost it finds the tap box, and
    // beside the ghost, still inside its scare sphere, nothing of the ghost.
    StepSeconds(0.6);
    // The mask names the two layers to skip and is then inverted, so the ray can hit whatever lies
    // on the others.
    const int32_t tapMask = ~engine::LayerMask::GetMask({"DoorBox", "Ghost"});
    const engine::Vector3 at = ghost.transform().position();
    // Starts 20 units above the ghost and reaches 40 down, so it passes through the ghost and on
    // to what lies below it.
    const auto onGhost =
        engine::Physics::Raycast(engine::Ray(at + engine::Vector3(0, 20, 0), {0, -1, 0}), 40, tapMask);
    ASSERT_TRUE(onGhost.has_value());
    EXPECT_EQ(onGhost->gameObject(), &ghost.ClickObj()->gameObject());
    // At the grown scale of 9 the scare radius of 0.3 reaches 2.7 units, so a ray 2 units to the
    // side goes through that sphere.
    const auto beside =
        engine::Physics::Raycast(engine::Ray(at + engine::Vector3(2, 20, 0), {0, -1, 0}), 40, tapMask);
    // The ray may hit the floor or nothing at all. What it must not hit is an object directly
    // under the ghost.
    EXPECT_TRUE(!beside || beside->gameObject()->transform().parent() != &ghost.transform())
        << "the scare sphere does not catch taps meant for what stands near the ghost";
}

// Two handymen each chase a ghost of their own. One catches his, and then the other touches the
// same ghost while it is dying.
TEST_F(GhostTest, AChaserReachingAGhostAlreadyDyingIsToldHeCaughtItButItDiesOnce) {
    std::vector<Cleaner*> crew{&Hire(), &Hire()};
    StepFrames(3);
    Ghost& first = Rise({-6, 0, 0});
    Ghost& second = Rise({6, 0, 6});
    ASSERT_TRUE(StepUntil(
        [&] {
            return Hunting<Cleaner_TraceGhostState>(*crew[0]) && Hunting<Cleaner_TraceGhostState>(*crew[1]);
        },
        60));
    // Which handyman claimed which ghost is not fixed, so it is looked up: own is the one paired
    // with the first ghost, and other is the one left.
    Cleaner& own = *crew[GhostMgr::GetInstance().GetCleanerCaughtGhost(crew[0]) == &first ? 0 : 1];
    Cleaner& other = *crew[&own == crew[0] ? 1 : 0];
    // With no flights left, the next touch by a chaser is the catch and the three flights need not
    // be played out.
    Data(first).FlightCount(0);
    Touch(first, own);
    StepFrames(1);
    ASSERT_TRUE(Is<Ghost_CaughtState>(first));
    ASSERT_TRUE(other.IsCanCatchGhost());
    // The other handyman is chasing and has the vacuum, so his touch counts as a catch for him
    // although this ghost is not his.
    Touch(first, other);
    const auto told = EventsOf(GameEvent::StartCatchGhost);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(RoleArg(told[1].args, 0), &other);
    // He got his event, but the dying ghost keeps its first catcher.
    EXPECT_EQ(first.GetRoleAI()->RootState()->GetState<Ghost_CaughtState>()->Catcher(), &own)
        << "no second catch";
    // His own pairing is untouched, so he can go on after the second ghost.
    EXPECT_EQ(&second, GhostMgr::GetInstance().GetCleanerCaughtGhost(&other));
}

// Records the steps of a hunt for two ghosts as a list of state names, then checks the order of
// fetching, catching and returning instead of exact times.
TEST_F(GhostTest, AfterACatchTheHandymanChasesTheNextFreeGhostWithTheVacuumHeHolds) {
    Cleaner& h = Hire();
    StepFrames(3);
    Ghost& first = Rise({-6, 0, 0});
    Ghost& second = Rise({6, 0, 6});
    // Both ghosts start with no flights left, so a single touch catches each and the hunt stays
    // short.
    Data(first).FlightCount(0);
    Data(second).FlightCount(0);
    std::vector<std::string> steps;
    // Adds the name of the nested step when it changes and "out" when he is not hunting. The
    // nested machine is read only during a hunt.
    const auto note = [&] {
        const StateBase* nested = h.IsCatchingGhost() ? Hunt(h).RootCatchState().GetCurrentState() : nullptr;
        const std::string name = nested ? nested->StateName() : "out";
        if (steps.empty() || steps.back() != name) steps.push_back(name);
    };
    ASSERT_TRUE(StepUntil(
        [&] {
            note();
            // Both conditions are needed: the second ghost is removed before he has brought the
            // vacuum back.
            return EventsOf(GameEvent::RemoveGhost).size() == 2 && !h.IsCatchingGhost();
        },
        240));
    // Which ghost he meets first and whether he touches the second on his way depend on where
    // they wander; the order of the vacuum's trips does not.
    const auto count = [&](const char* name) { return std::count(steps.begin(), steps.end(), name); };
    EXPECT_EQ(count("Cleaner_GetVacuumState"), 1) << "the vacuum is fetched once";
    EXPECT_EQ(count("Cleaner_BackVacuumState"), 1) << "the vacuum goes back once";
    EXPECT_GE(count("Cleaner_CatchingState"), 2) << "each ghost is caught";
    const auto fetched = std::find(steps.begin(), steps.end(), "Cleaner_GetVacuumState");
    const auto back = std::find(steps.begin(), steps.end(), "Cleaner_BackVacuumState");
    // Searching backwards finds the last catch, and base() points one place after it, hence the
    // minus one. In fetch, chase, catch, chase, catch, back it gives the fifth entry.
    const auto lastCatch = std::find(steps.rbegin(), steps.rend(), "Cleaner_CatchingState").base() - 1;
    EXPECT_TRUE(fetched < lastCatch && lastCatch < back)
        << "the second ghost is chased with the vacuum he holds; it goes back after the last catch";
    const std::vector<std::string> end{"Cleaner_BackVacuumState", "Cleaner_CatchGhostThinkState",
                                       "Cleaner_CatchGhostExitState", "out"};
    // The comparison below starts counting from the end of the list, so the list must be at least
    // as long as the expected ending.
    ASSERT_GE(steps.size(), end.size());
    EXPECT_TRUE(std::equal(end.begin(), end.end(), steps.end() - static_cast<std::ptrdiff_t>(end.size())))
        << "the hunt ends with the vacuum returned";
    EXPECT_FALSE(h.CleanerData()->IsHaveVacuum());
    EXPECT_EQ(GhostMgr::GetInstance().GhostCount(), 0);
}

// The tutorial state is entered by hand. It is left only through the GuideGhostWaitFinish event,
// not through a tap.
TEST_F(GhostTest, AGhostHeldForTheTutorialStandsDeafToTapsUntilTheLessonLetsItGo) {
    Ghost& ghost = Rise();
    StepSeconds(1);
    ghost.GetRoleAI()->RootState()->ChangeState<Ghost_WaitGuideState>();
    StepFrames(2);
    EXPECT_FALSE(ghost.GhostNavMeshAgent()->IsMoving());
    // Here too the answer depends on the state: held, the ghost reports no flights left, and its
    // radius shrinks to the 0.2 that goes with that.
    EXPECT_EQ(Data(ghost).FlightCount(), 0) << "held, the first contact catches it";
    EXPECT_FLOAT_EQ(CatchRadius(ghost), 0.2f);
    ghost.ClickRole();
    StepFrames(1);
    EXPECT_TRUE(Is<Ghost_WaitGuideState>(ghost));
    // One frame after the event the ghost is expected to be wandering like any other.
    QEventSystem::SendEvent(GameEvent::GuideGhostWaitFinish, {});
    StepFrames(1);
    EXPECT_TRUE(Is<Ghost_WanderState>(ghost));
}

}  // namespace
