// Lines at points and desks, and the ward, recovery-room and pharmacy desks handing out their
// beds, machines and counters to the head of their line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "characters/RoleType.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "data/FurnitureDataMgr.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentDataMgr.h"
#include "patients/PharmacyWaitCtrl.h"
#include "patients/QueueFixture.h"
#include "patients/RecoveryWaitCtrl.h"
#include "patients/WardWaitCtrl.h"

namespace queue_test {
namespace {

// ---- a plain point (a vending machine) ----------------------------------------------------------

class PointLineTest : public QueueWorld {
  protected:
    PointLineTest() : QueueWorld(DepartmentType::Poor) {
        machine = &Point(Kind::buyCoke, {10, 0, 0}, 0, *root);
        Fill();
    }
    EventWaitCtrl& Line() { return target->GetEventWaitCtrl(*machine); }
    RoleEventBehaviour* machine;
};

// Places run backwards from the point: place 2 is at z = -2. The stranger's +1 is what the same
// rule gives for index -1, so it stands in front, clear of the line.
TEST_F(PointLineTest, StandsOneUnitAPlaceBehindThePointAndOneBeyondItWhenNotQueued) {
    std::vector<Waiter*> roles = Join(3, *machine);
    Waiter& stranger = NewWaiter();
    const struct {
        Waiter* role;
        Vector3 at;
        const char* what;
    } cases[] = {{roles[0], {10, 0, 0}, "the head on the point"},
                 {roles[2], {10, 0, -2}, "place 2 two units behind"},
                 {&stranger, {10, 0, 1}, "not queued: one unit past the point, where it faces"}};
    for (const auto& c : cases)
        ExpectAt(Line().GetQueuePos(*c.role), c.at, c.what);
}

TEST_F(PointLineTest, ALeaverStartsOneCallPerFrameFromTheHeadAndANewOneRestartsAtTheHead) {
    std::vector<Waiter*> roles = Join(4, *machine);
    Waiter& stranger = NewWaiter();
    target->QueueRemoveRole(machine, stranger);
    StepFrames(2);
    EXPECT_TRUE(log->empty()) << "someone who was not queued leaving calls nobody";

    // Leaving starts a telling by itself, with one call a frame. roles[2] and roles[3] have
    // already moved up to places 1 and 2 when it begins.
    target->QueueRemoveRole(machine, *roles[1]);
    StepFrames(1);
    EXPECT_EQ(*log, (std::vector<Told>{{roles[0]->GetID(), machine, 0}})) << "the head first, alone";
    Line().NoticeRoleQueueInfo();
    StepFrames(5);
    EXPECT_EQ(*log, (std::vector<Told>{{roles[0]->GetID(), machine, 0},
                                       {roles[0]->GetID(), machine, 0},
                                       {roles[2]->GetID(), machine, 1},
                                       {roles[3]->GetID(), machine, 2}}))
        << "the second telling starts again at the head";
}

// The telling skips its search for the gone while no character was destroyed since the line was
// last found whole: every way a dead entry can appear must still be caught.
TEST_F(PointLineTest, CharactersGoneDuringATellingOrJoiningGoneDropOutBeforeTheNextCall) {
    std::vector<Waiter*> roles = Join(5, *machine);
    std::vector<int32_t> id;
    for (const Waiter* role : roles)
        id.push_back(role->GetID());
    Line().NoticeRoleQueueInfo();
    StepFrames(2);
    engine::DestroyImmediate(&roles[1]->gameObject());  // told already
    engine::DestroyImmediate(&roles[3]->gameObject());  // not told yet
    // The telling goes by place, not by character. Places 0 and 1 were called when the line shrank
    // to roles 0, 2 and 4, so the next call is place 2, now held by roles[4]. roles[2] moved up to
    // place 1, which was already called, and is not called in this round.
    StepFrames(3);
    EXPECT_EQ(*log, (std::vector<Told>{{id[0], machine, 0}, {id[1], machine, 1}, {id[4], machine, 2}}))
        << "the gone leave the line in the frame after they went, and the rest are told their new places";
    EXPECT_EQ(Line().QueueLength(), 3);

    // Destroyed (deferred) and joining in the same frame: it holds an entry only until the next
    // telling, which calls nobody that is gone.
    log->clear();
    Waiter& late = NewWaiter();
    // Destroy is deferred, so late is still there to be queued by the next statement, and its
    // entry goes stale afterwards. It would have had place 3, but just the three others are
    // called.
    engine::Destroy(&late.gameObject());
    target->QueueAddRole(*machine, late);
    Line().NoticeRoleQueueInfo();
    StepFrames(5);
    EXPECT_EQ(*log, (std::vector<Told>{{id[0], machine, 0}, {id[2], machine, 1}, {id[4], machine, 2}}));
    EXPECT_EQ(Line().QueueLength(), 3);
}

// The limit is exclusive: exactly 2 units keeps the order, 2.01 loses it. 10 and 12 are exact as
// floats, so the first case tests the limit itself.
TEST_F(PointLineTest, OvertakesOnlyOneMoreThanTwoUnitsFromItsPlace) {
    const struct {
        float away;
        bool swapped;
    } cases[] = {{2.0f, false}, {2.01f, true}, {5.0f, true}};
    for (const auto& c : cases) {
        std::vector<Waiter*> roles = Join(3, *machine);
        Waiter& ahead = *roles[1];
        Waiter& behind = *roles[2];
        ahead.transform().SetPosition(Line().GetQueuePos(ahead) + Vector3{c.away, 0, 0});
        log->clear();
        Line().WaitCheckFront(behind);
        const std::string what = "ahead " + std::to_string(c.away) + " from its place";
        if (c.swapped) {
            EXPECT_EQ(Places(roles, *machine), (std::vector<int32_t>{0, 2, 1})) << what;
            // The overtaker now has place 1 but is told 0, while the one it passed is told its
            // true new place 2.
            EXPECT_EQ(*log, (std::vector<Told>{{behind.GetID(), machine, 0}, {ahead.GetID(), machine, 2}}))
                << what << ": the overtaker is called forward with place 0";
        } else {
            EXPECT_EQ(Places(roles, *machine), (std::vector<int32_t>{0, 1, 2})) << what;
            EXPECT_TRUE(log->empty()) << what;
        }
        for (Waiter* r : roles)
            target->ALLQueueRemoveRole(*r);
    }
}

// ---- the ward: beds for the head of the line ----------------------------------------------------

class WardLineTest : public QueueWorld {
  protected:
    WardLineTest() {
        // Scene order is not Index order; bed 2 is not bought yet.
        for (const int32_t index : {4, 2, 3, 1})
            beds[index] = &Spot(Kind::HospitalBed, index);
        SetUsable(*beds[2], false);
        Fill();
    }
    WardWaitCtrl& Ward() { return dynamic_cast<WardWaitCtrl&>(*line); }
    // More than a lookup: it hands a free bed to a role whose place entitles it to one, keeps
    // returning the same bed to a holder and gives null to the rest.
    RoleEventBehaviour* Bed(Waiter& role) { return target->GetDepartmentCure(DepartmentType::Ward, role); }
    RoleEventBehaviour* beds[5] = {};
};

// Three usable beds split the line: place p below 3 gets a bed, and from there on it stands p - 3
// units behind the idle point, so place 5 is at z = -4.
TEST_F(WardLineTest, TheFirstPlacesGetTheLowestUsableBedsAndTheRestWaitBehindTheIdlePoint) {
    ASSERT_NE(dynamic_cast<WardWaitCtrl*>(line), nullptr);
    EXPECT_EQ(Ward().DepartmentAllCureCanUseCount(), 3) << "the unbought bed does not count";
    std::vector<Waiter*> roles = Join(7, *desk);
    // The newcomer is eighth, at place 7, which would be four units behind the idle point. Joining
    // sends it to two behind instead, the spot of place 5.
    ExpectAt(target->QueueAddRole(*desk, NewWaiter()), BehindIdle(2), "a newcomer goes to the line's end");
    const struct {
        Vector3 at;
        const char* what;
    } cases[] = {{beds[1]->Pos(), "place 0: bed 1"},
                 {beds[3]->Pos(), "place 1: bed 3, bed 2 is not usable"},
                 {beds[4]->Pos(), "place 2: bed 4"},
                 {BehindIdle(0), "place 3: on the idle point"},
                 {BehindIdle(1), "place 4: one behind"},
                 {BehindIdle(2), "place 5: two behind"},
                 {BehindIdle(3), "place 6: three behind, off to stroll"}};
    for (size_t p = 0; p < 7; ++p)
        ExpectAt(target->GetQueuePos(*desk, *roles[p]), cases[p].at, cases[p].what);
    EXPECT_EQ(Bed(*roles[1]), beds[3]) << "a holder keeps its bed";
    EXPECT_EQ(Bed(*roles[3]), nullptr);
    // One less than the Index of its bed: bed 4 gives 3.
    EXPECT_EQ(Ward().GetCureEventIndex(*roles[2]), 3);
    EXPECT_EQ(target->GetCureEventRole(DepartmentType::Ward, 3), roles[1]) << "the holder of bed 3";
    // GetCureEventRole counts from 1. Without a bed of that Index it falls back to the line, where
    // 6 means place 5.
    EXPECT_EQ(target->GetCureEventRole(DepartmentType::Ward, 6), roles[5]) << "no bed 6: place 5";
    EXPECT_TRUE(target->GreaterMaxIdleQueueLenght(DepartmentType::Ward, *roles[6]));
    EXPECT_FALSE(target->GreaterMaxIdleQueueLenght(DepartmentType::Ward, *roles[5]));

    // Bed 3 given back (its patient is still in line) goes to the next who asks, in Index order.
    target->RecycleHospitalCure(DepartmentType::Ward, beds[3]);
    // The free bed alone is not enough: roles[3] was at place 3, outside the three served, and
    // moves to place 2 when roles[1] leaves.
    target->QueueRemoveRole(desk, *roles[1]);
    EXPECT_EQ(Bed(*roles[3]), beds[3]) << "now at place 2";
    // Bed 2 bought: the line gains a place and its bed.
    SetUsable(*beds[2], true);
    // Four usable beds now serve places 0 to 3, and roles[4] has moved up to place 3.
    EXPECT_EQ(Bed(*roles[4]), beds[2]);
}

TEST_F(WardLineTest, TellingSkipsHoldersAndNobodyPassesAHolder) {
    std::vector<Waiter*> roles = Join(5, *desk);
    // roles[0] and roles[1] take beds 1 and 3. roles[2] could have bed 4 but has not asked for it,
    // so it is still told its place.
    Bed(*roles[0]);
    Bed(*roles[1]);
    target->NoticeRoleQueueInfo(DepartmentType::Ward);
    StepFrames(6);
    EXPECT_EQ(*log,
              (std::vector<Told>{
                  {roles[2]->GetID(), desk, 2}, {roles[3]->GetID(), desk, 3}, {roles[4]->GetID(), desk, 4}}))
        << "holders are on their way to their beds";

    // Far enough to be overtaken in a plain line; the bed is what prevents it. The same distance
    // lets roles[4] pass roles[3], who holds none.
    roles[1]->transform().SetPosition({40, 0, 40});
    target->WaitCheckFront(*desk, *roles[2]);
    EXPECT_EQ(Places(roles, *desk), (std::vector<int32_t>{0, 1, 2, 3, 4})) << "the one ahead holds a bed";
    roles[3]->transform().SetPosition({40, 0, 40});
    target->WaitCheckFront(*desk, *roles[4]);
    EXPECT_EQ(Places(roles, *desk), (std::vector<int32_t>{0, 1, 2, 4, 3}));
}

// Recycling takes effect in the line at once, while a plain destruction is noticed when a bed is
// next asked for. After it roles[3] gets bed 3 and not the free bed 4, the lowest Index coming
// first.
TEST_F(WardLineTest, APatientThatIsGoneLeavesTheLineAndItsBed) {
    std::vector<Waiter*> roles = Join(4, *desk);
    ASSERT_EQ(Bed(*roles[0]), beds[1]);
    ASSERT_EQ(Bed(*roles[1]), beds[3]);
    // Recycled: out of every line, its bed free at once.
    RoleMgr::GetInstance().Recycle(roles[0]);
    EXPECT_EQ(target->GetRoleIndex(*desk, *roles[0]), -1);
    EXPECT_EQ(Bed(*roles[2]), beds[1]) << "the bed of the recycled patient is free again";
    // Destroyed without a word: its bed is free the next time beds are handed out.
    engine::DestroyImmediate(&roles[1]->gameObject());
    EXPECT_EQ(Bed(*roles[3]), beds[3]);
}

TEST_F(WardLineTest, ABedBoughtTellsTheLineAgain) {
    std::vector<Waiter*> roles = Join(4, *desk);
    const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    int32_t bedType = -1, otherType = -1;
    // The types are taken from the configuration and told apart by model name. If several match,
    // the last one stays, and the two asserts stop the test if either kind is lacking.
    for (const int32_t type : furniture.FurnitureConfigAllTypes(DepartmentType::Ward)) {
        const bool bed = furniture.GetDepartmentFurnitureLevelupCell(DepartmentType::Ward, type, 1)
                             .model()
                             .find("bingchuang") != std::string::npos;
        (bed ? bedType : otherType) = type;
    }
    ASSERT_NE(bedType, -1);
    ASSERT_NE(otherType, -1);
    // Each of the first three cases differs from the last in one respect: the type, the level or
    // the department. A telling needs all three to be right.
    const struct {
        DepartmentType department;
        int32_t type, level;
        bool told;
    } cases[] = {{DepartmentType::Ward, otherType, 1, false},
                 {DepartmentType::Ward, bedType, 2, false},
                 {DepartmentType::Poor, bedType, 1, false},
                 {DepartmentType::Ward, bedType, 1, true}};
    for (const auto& c : cases) {
        log->clear();
        QEventSystem::SendEvent(GameEvent::DepartmentUpdate,
                                {engine::Value(c.department), engine::Value(c.type), engine::Value(c.level)});
        StepFrames(5);
        EXPECT_EQ(log->size(), c.told ? 4u : 0u) << "furniture " << c.type << " level " << c.level;
    }
}

TEST_F(WardLineTest, WithoutAnIdlePointAPlaceFarBehindIsReported) {
    engine::DestroyImmediate(&idle->gameObject());
    line->IdleWaitEventBehaviour.Reset();
    std::vector<Waiter*> roles = Join(7, *desk);
    ExpectAt(target->GetQueuePos(*desk, *roles[5]), Vector3{0, 0, -2}, "two past the beds, behind the desk");
    // Must be announced before the call that reports it. Place 6 is 6 - 3 = 3 past the beds, and a
    // position still comes back.
    ExpectError("index = 3");
    ExpectAt(target->GetQueuePos(*desk, *roles[6]), Vector3{0, 0, -3}, "three past the beds");
}

// ---- recovery room and pharmacy ------------------------------------------------------------------

class RecoveryLineTest : public QueueWorld {
  protected:
    RecoveryLineTest() : QueueWorld(DepartmentType::Recovery) {
        walk = &Spot(Kind::WalkStepStart, 1);
        run = &Spot(Kind::RunningMachine, 2);
        Fill();
    }
    RoleEventBehaviour *walk, *run;
};

TEST_F(RecoveryLineTest, MachinesAndWalksAreHandedOutByIndex) {
    ASSERT_NE(dynamic_cast<RecoveryWaitCtrl*>(line), nullptr);
    std::vector<Waiter*> roles = Join(3, *desk);
    EXPECT_EQ(target->GetDepartmentCure(DepartmentType::Recovery, *roles[0]), walk);
    EXPECT_EQ(target->GetDepartmentCure(DepartmentType::Recovery, *roles[1]), run);
    EXPECT_EQ(target->GetDepartmentCure(DepartmentType::Recovery, *roles[2]), nullptr);
}

class PharmacyLineTest : public QueueWorld {
  protected:
    PharmacyLineTest() : QueueWorld(DepartmentType::Pharmacy) {
        for (int32_t index = 1; index <= 4; ++index)
            counters.push_back(&Spot(Kind::BuyMedicine, index));
        Fill();
    }
    // Writes to the department's data directly. emplace starts with an empty table, so earlier
    // hires are dropped, and slot 2 gets id 502.
    void HireNurses(int n) {
        auto& roles = DepartmentDataMgr::GetInstance().GetDepartmentData(DepartmentType::Pharmacy).RoleDic;
        roles.emplace();
        for (int32_t slot = 1; slot <= n; ++slot)
            (*roles)[RoleType::PharmacyNurse][slot] = 500 + slot;
    }
    std::vector<RoleEventBehaviour*> counters;
};

TEST_F(PharmacyLineTest, NoMoreCountersServeAtOnceThanNursesAreHired) {
    ASSERT_NE(dynamic_cast<PharmacyWaitCtrl*>(line), nullptr);
    std::vector<Waiter*> roles = Join(4, *desk);
    EXPECT_EQ(target->GetDepartmentCure(DepartmentType::Pharmacy, *roles[0]), nullptr) << "no nurse";
    // Hired after the line was built and had refused a counter, so the number of nurses is looked
    // up when a counter is asked for.
    HireNurses(2);
    std::vector<RoleEventBehaviour*> held;
    for (Waiter* r : roles)
        held.push_back(target->GetDepartmentCure(DepartmentType::Pharmacy, *r));
    EXPECT_EQ(held, (std::vector<RoleEventBehaviour*>{counters[0], counters[1], nullptr, nullptr}));

    // The first buyer leaves: the next in line gets its counter, never a third at once.
    target->QueueRemoveRole(desk, *roles[0]);
    // Two things are needed for roles[2] to be served: moving up from place 2 to place 1, and a
    // counter that is free. roles[3] is then at place 2, still beyond the two nurses.
    target->RecycleHospitalCure(DepartmentType::Pharmacy, counters[0]);
    EXPECT_EQ(target->GetDepartmentCure(DepartmentType::Pharmacy, *roles[2]), counters[0]);
    EXPECT_EQ(target->GetDepartmentCure(DepartmentType::Pharmacy, *roles[3]), nullptr);
}

// ---- a desk: seats and places in order of joining -----------------------------------------------

class DeskLineTest : public QueueWorld {
  protected:
    DeskLineTest() : QueueWorld(DepartmentType::Reception) {
        seat1 = &Point(Kind::sitWait, {5, 0, 0}, 0, desk->gameObject());
        seat2 = &Point(Kind::sitWait, {6, 0, 0}, 0, desk->gameObject());
        Fill();
    }
    RoleEventBehaviour *seat1, *seat2;
};

TEST_F(DeskLineTest, CharactersWhoMovedUpFromTheSeatsStandAndANewcomerJoinsBehindThem) {
    // The reception owns no device: its line stands closed up, place 1 on the idle point.
    std::vector<Waiter*> roles = Join(7, *desk);
    // Asking hands out the seat, so these two checks also reserve the seats for roles[4] and
    // roles[5].
    ASSERT_EQ(line->GetSitWaitEvent(*roles[4]), seat1);
    ASSERT_EQ(line->GetSitWaitEvent(*roles[5]), seat2);
    // After three leave, roles[3] is at the head, roles[4] to roles[6] hold places 1 to 3, and
    // late gets 4.
    for (int i = 0; i < 3; ++i)
        target->QueueRemoveRole(desk, *roles[static_cast<size_t>(i)]);
    // The two who sat are now at places 1 and 2 and have not stood up yet: the newcomer at place
    // 4 finds no seat and stands behind place 3, not in front of it.
    Waiter& late = NewWaiter();
    ExpectAt(target->QueueAddRole(*desk, late), BehindIdle(3), "the newcomer behind place 3");
    EXPECT_EQ(target->GetRoleIndex(*desk, late), 4);
    // Asked where to stand, the former sitters give their seats back, skipping place 3 or not.
    const char* what[] = {"place 1 stands", "place 2 stands", "place 3 stands"};
    // This loop must come before the next two checks, as asking for a position is what frees the
    // seats. Place 3 stands though both are free by then, while place 4 sits.
    for (size_t p = 0; p < 3; ++p)
        ExpectAt(target->GetQueuePos(*desk, *roles[4 + p]), BehindIdle(static_cast<float>(p)), what[p]);
    EXPECT_EQ(line->SeatNum(), 2) << "both seats free again";
    ExpectAt(target->GetQueuePos(*desk, late), seat1->Pos(), "the newcomer sits when it asks again");
}

}  // namespace
}  // namespace queue_test
