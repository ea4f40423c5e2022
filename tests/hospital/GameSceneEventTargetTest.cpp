// The registry of the scene's points: filing by kind, the reserved pools, the fixed points of
// each department, random picks and the vending machine with the shortest line.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "core/PlayerMgr.h"
#include "core/RegisterAllTypes.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/DepartmentWaitCtrl.h"
#include "hospital/GameSceneEventTarget.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using Kind = SceneEventType;

// Describes one point for Add to place. The field order matters: besides designated initialisers,
// the tests use positional ones, so {Kind::Cure, DepartmentType::Unkown, 1} means kind,
// department, index. The default department is Poor, the same as the fixture's room, so most tests
// leave it out.
struct Placed {
    Kind kind;
    DepartmentType department = DepartmentType::Poor;
    int32_t index = 0;
    RoleSex sex = RoleSex::Null;
    int32_t region = 0;
    // False makes Add name the inactive "Locked" object as the one that unlocks the point. The
    // point's own object stays active, so it is still filed and only its usability changes.
    bool usable = true;
};

// The smallest scene: a root that is also the Poor clinic's room, with an unbought piece of
// furniture "Locked" that makes points naming it unusable.
class PointsTest : public testing_support::EngineTest {
  protected:
    // Leaves the root inactive while a test places its points; Fill activates it once everything
    // is there.
    PointsTest() {
        root = &GameObject::Create("scene1");
        root->SetActive(false);
        auto& room = root->AddComponent<DepartmentTransformMono>();
        room.MDepartmentType = DepartmentType::Poor;
        room.Init();  // as the department manager's scene set-up does
        GameObject::Create("Locked", &root->transform()).SetActive(false);
    }

    // Places one point under the root, or under another point when a parent is given. The parent
    // is part of what is tested: a wait or cure point belongs to the desk it hangs under. Points
    // have to be added before Fill, which sets the registry going.
    RoleEventBehaviour& Add(const Placed& s, GameObject* parent = nullptr) {
        // Names run P1, P2 and so on in order of creation. GoogleTest builds a new fixture for
        // each test, so the count starts again every time.
        const std::string name = fmt::format("P{}", ++made);
        GameObject& go = GameObject::Create(name, &(parent ? *parent : *root).transform());
        auto& p = go.AddComponent<RoleEventBehaviour>();
        p.sceneEventType = s.kind;
        p.departmentType = s.department;
        p.index = s.index;
        p.roleSex = s.sex;
        p.region = s.region;
        if (!s.usable) p.unLockObjName = "Locked";
        return p;
    }
    // Places n identical points directly under the root and returns them in creation order, so the
    // result can be compared with the registry's lists position by position.
    std::vector<RoleEventBehaviour*> AddMany(int n, const Placed& s) {
        std::vector<RoleEventBehaviour*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(&Add(s));
        return out;
    }
    // Adds the registry while the root is still inactive and then activates the root, so the
    // registry starts with the whole set of points below it. Call it after the last Add, and
    // announce any expected error before it, since filling errors are logged in here.
    GameSceneEventTarget& Fill() {
        auto& target = root->AddComponent<GameSceneEventTarget>();
        root->SetActive(true);
        return target;
    }
    // Characters are created without a parent, so they stand outside the scene root and do not mix
    // with its points.
    RoleBase& Character() { return GameObject::Create("Role").AddComponent<RoleBase>(); }

    // Unwraps the registry's references to plain pointers, so that one comparison checks a list's
    // members, their order and the absence of extras.
    static std::vector<RoleEventBehaviour*> Raw(const GameSceneEventTarget::PointList& list) {
        std::vector<RoleEventBehaviour*> out;
        for (const auto& p : list)
            out.push_back(p.Get());
        return out;
    }

    GameObject* root = nullptr;
    int made = 0;
};

TEST_F(PointsTest, FilesEveryActivePointByKindInSceneOrderButNeverAWaitPoint) {
    // s1 and s2 share index 2 on purpose: the lookup by index further down has to choose between
    // them and returns s1, the earlier one.
    RoleEventBehaviour& s1 = Add({.kind = Kind::stroll, .index = 2});
    RoleEventBehaviour& desk = Add({Kind::talk});
    // Hung under the desk, this point is found through the desk's line control as its
    // IdleWaitEventBehaviour instead of through a kind list.
    RoleEventBehaviour& wait = Add({Kind::wait}, &desk.gameObject());
    RoleEventBehaviour& s2 = Add({.kind = Kind::stroll, .index = 2});
    Add({Kind::stroll}).gameObject().SetActive(false);
    RoleEventBehaviour& seat = Add({Kind::PublicSit});
    GameSceneEventTarget& target = Fill();

    EXPECT_EQ(GameSceneEventTarget::GetInstance(), &target);
    ASSERT_NE(target.GetSceneEventPos(Kind::stroll), nullptr);
    EXPECT_EQ(Raw(*target.GetSceneEventPos(Kind::stroll)), (std::vector{&s1, &s2}))
        << "inactive points are not filed";
    // All three ways of asking by kind come back empty for wait, although the scene does hold an
    // active wait point.
    EXPECT_EQ(target.GetSceneEventPos(Kind::wait), nullptr);
    EXPECT_EQ(target.GetSceneEventToIndex(Kind::wait, 0), nullptr);
    EXPECT_EQ(target.GetRandomSceneEventPos(Kind::wait, nullptr, -1), nullptr);
    EXPECT_EQ(target.GetSceneEventPos(Kind::birth), nullptr) << "a kind the scene lacks has no list";
    EXPECT_EQ(target.GetSceneEventToIndex(Kind::stroll, 2), &s1) << "the first of that index";
    EXPECT_EQ(target.GetSceneEventToIndex(Kind::stroll, 5), nullptr);
    EXPECT_EQ(Raw(*target.GetSceneEventPos(Kind::PublicSit)), (std::vector{&seat}))
        << "pooled points are in their kind list too";
    EXPECT_EQ(Raw(target.CanUseSeat), (std::vector{&seat}));
    EXPECT_EQ(target.GetDepartmentWaitCtrl(desk)->IdleWaitEventBehaviour.Get(), &wait);
    EXPECT_EQ(target.GetTalkDepartmentEvent(DepartmentType::Poor), &desk);
    EXPECT_EQ(target.GetTalkDepartmentEvent(DepartmentType::Frog), nullptr);
}

// With one point of the kind the pick is settled without regard to the exclusion: a caller that
// excludes the point it is standing on gets the same point back. The area still counts, so asking
// for area 1 yields null when the point is in area 2, while -1 accepts it.
TEST_F(PointsTest, RandomPickOfASinglePointTestsItsAreaButNotTheExclusion) {
    RoleEventBehaviour& only = Add({.kind = Kind::stroll, .region = 2});
    GameSceneEventTarget& target = Fill();
    EXPECT_EQ(target.GetRandomSceneEventPos(Kind::stroll, nullptr, 1), nullptr);
    EXPECT_EQ(target.GetRandomSceneEventPos(Kind::stroll, &only, -1), &only);
    EXPECT_EQ(target.GetRandomSceneEventPos(Kind::stroll, &only, 2), &only);
}

TEST_F(PointsTest, RandomPickAmongSeveralSkipsTheExcludedTheUnusableAndOtherAreas) {
    // Five spots, of which three drop out: this one is excluded, the fourth is unusable and the
    // fifth is in area 3. That leaves a and b.
    RoleEventBehaviour& exclude = Add({.kind = Kind::Trash, .region = 1});
    RoleEventBehaviour& a = Add({.kind = Kind::Trash, .region = 1});
    RoleEventBehaviour& b = Add({.kind = Kind::Trash, .region = 1});
    Add({.kind = Kind::Trash, .region = 1, .usable = false});
    Add({.kind = Kind::Trash, .region = 3});
    GameSceneEventTarget& target = Fill();
    // A null pick would also land in the set and break the comparison, so each of the 60 draws has
    // to yield a valid spot. If a and b are equally likely, the chance that one of them is missed
    // in 60 draws is 2 in 2^60.
    std::set<RoleEventBehaviour*> seen;
    for (int i = 0; i < 60; ++i)
        seen.insert(target.GetRandomSceneEventPos(Kind::Trash, &exclude, 1));
    EXPECT_EQ(seen, (std::set<RoleEventBehaviour*>{&a, &b}));
}

TEST_F(PointsTest, ParkingIsTakenFirstInFirstOutAroundAFixedCentre) {
    // Seven spaces put the centre at position 3, the middle one, with three spaces on either side.
    std::vector<RoleEventBehaviour*> spaces = AddMany(7, {Kind::carParking});
    GameSceneEventTarget& target = Fill();
    EXPECT_EQ(target.GetCenterParikingPlace(), spaces[3]);
    RoleEventBehaviour* first = target.GetUseParking();
    RoleEventBehaviour* second = target.GetUseParking();
    EXPECT_EQ(first, spaces[0]);
    EXPECT_EQ(second, spaces[1]);
    // At this point spaces 2 to 6 are free and 1 is in use. Space 0 goes to the back, which gives
    // the order 2, 3, 4, 5, 6, 0.
    target.RecycleParking(first);
    std::vector<RoleEventBehaviour*> order;
    // Takes until null comes back, which empties the pool. Space 3 is then in use as well, yet it
    // is still reported as the centre.
    while (RoleEventBehaviour* p = target.GetUseParking())
        order.push_back(p);
    EXPECT_EQ(order, (std::vector{spaces[2], spaces[3], spaces[4], spaces[5], spaces[6], spaces[0]}))
        << "a freed space waits behind those free before it";
    EXPECT_FALSE(target.HaveParking());
    EXPECT_EQ(target.GetCenterParikingPlace(), spaces[3]) << "the centre stays where the scene put it";
}

TEST_F(PointsTest, PoolsTrackWhoHoldsAPointApartFromWhetherItIsUsable) {
    // In the seat and drinking pools the locked point is placed first, so a take that looked just
    // at the head of the free list would hand out the wrong one.
    RoleEventBehaviour& lockedSeat = Add({.kind = Kind::PublicSit, .usable = false});
    RoleEventBehaviour& seat = Add({Kind::PublicSit});
    RoleEventBehaviour& lockedDrink = Add({.kind = Kind::Drinking, .usable = false});
    RoleEventBehaviour& drink = Add({Kind::Drinking});
    // Both toilet kinds feed the same pools, which are split by sex: the man's point is of one
    // kind and the woman's of the other, and each is found by sex alone.
    RoleEventBehaviour& man = Add({.kind = Kind::ToiletPee, .sex = RoleSex::Man});
    RoleEventBehaviour& woman = Add({.kind = Kind::ToiletShit, .sex = RoleSex::Woman});
    RoleEventBehaviour& basin = Add({.kind = Kind::Wash, .sex = RoleSex::Woman});
    GameSceneEventTarget& target = Fill();

    EXPECT_TRUE(target.HaveSeat());
    EXPECT_EQ(target.GetUseSeat(), &seat) << "the only usable free seat";
    // Being free and being usable are separate: the locked seat stays in CanUseSeat, yet HaveSeat
    // answers no because nothing in that list can be used.
    EXPECT_FALSE(target.HaveSeat()) << "the locked seat is free but not usable";
    EXPECT_EQ(target.GetUseSeat(), nullptr);
    // Handing the same seat back twice must not list it twice, or two characters could later be
    // given one seat.
    target.RecycleSeat(&seat);
    target.RecycleSeat(&seat);
    EXPECT_EQ(Raw(target.CanUseSeat), (std::vector{&lockedSeat, &seat})) << "freed twice, free once";
    EXPECT_TRUE(target.UseingSeat.empty());
    // A null seat is accepted, so a caller holding no seat can make this call too.
    target.RecycleSeat(nullptr);

    EXPECT_EQ(target.GetUseDrinking(), &drink);
    EXPECT_FALSE(target.IsHaveDrinking());
    EXPECT_EQ(Raw(target.CanUseDrinking), (std::vector{&lockedDrink}));

    // Both sexes have a free toilet here, but a character whose sex is Null is offered neither.
    EXPECT_FALSE(target.HaveToilet(RoleSex::Null));
    EXPECT_EQ(target.GetUseToilet(RoleSex::Woman), &woman);
    EXPECT_EQ(target.GetUseToilet(RoleSex::Woman), nullptr);
    EXPECT_EQ(target.GetUseToilet(RoleSex::Man), &man);
    // The caller does not pass a sex: the point's own sex decides which free list it returns to.
    // Toilets in use share one list, UseingToilet, where the man's point remains.
    target.RecycleToilet(&woman);
    EXPECT_EQ(Raw(target.CanUseWomanToilet), (std::vector{&woman})) << "back to the free list of its own sex";
    EXPECT_EQ(Raw(target.UseingToilet), (std::vector{&man}));

    // The one basin is a woman's, so there is none for a man. It is taken in the next line, after
    // which there is none for a woman either.
    EXPECT_FALSE(target.HaveWash(RoleSex::Man));
    EXPECT_EQ(target.GetUseWash(RoleSex::Woman), &basin);
    EXPECT_FALSE(target.HaveWash(RoleSex::Woman));
}

TEST_F(PointsTest, LitterSpotsAllUnusableYieldNoneAndStayFree) {
    std::vector<RoleEventBehaviour*> spots = AddMany(3, {.kind = Kind::Trash, .usable = false});
    GameSceneEventTarget& target = Fill();
    // Unlike HaveSeat and IsHaveDrinking, this answers yes for spots that are all unusable, so a
    // yes here does not promise that GetUseTrash finds one.
    EXPECT_TRUE(target.IsHaveTrash()) << "the test looks only at the free list";
    EXPECT_EQ(target.GetUseTrash(), nullptr);
    // The failed take leaves the free list whole and in its old order.
    EXPECT_EQ(Raw(target.CanUseTrash), spots);
    EXPECT_TRUE(target.UseingTrash.empty());

    EXPECT_TRUE(target.GetGuideUseTrash(0).empty());
    // Takes from the front and moves the spots to the list in use, just as a normal take would,
    // but without testing usability. Asking for 0 above took nothing.
    EXPECT_EQ(target.GetGuideUseTrash(2), (std::vector{spots[0], spots[1]}))
        << "the tutorial takes them usable or not";
    EXPECT_EQ(Raw(target.CanUseTrash), (std::vector{spots[2]}));
    EXPECT_EQ(Raw(target.UseingTrash), (std::vector{spots[0], spots[1]}));
    // Five are asked for and one is left, so one comes back: the count is an upper limit.
    EXPECT_EQ(target.GetGuideUseTrash(5).size(), 1u);
}

// A null from GetUseWash does not prove that no usable basin is free, because the search stops
// after a few random picks. Callers have to cope with null even while a basin could be used.
TEST_F(PointsTest, WashBasinGivesUpAfterFiveUnusablePicks) {
    // One basin in 31 is usable. Five picks with repeats miss it with a chance of (30/31)^5, about
    // 85 percent, so twenty rounds without a single miss are practically impossible.
    AddMany(30, {.kind = Kind::Wash, .sex = RoleSex::Man, .usable = false});
    RoleEventBehaviour& usable = Add({.kind = Kind::Wash, .sex = RoleSex::Man});
    GameSceneEventTarget& target = Fill();
    int none = 0;
    for (int i = 0; i < 20; ++i) {
        RoleEventBehaviour* got = target.GetUseWash(RoleSex::Man);
        if (!got) {
            ++none;
            continue;
        }
        EXPECT_EQ(got, &usable);
        // Puts the basin back so that every round starts with all 31 free. Otherwise one hit would
        // make the later misses certain and they would say nothing about the limit on picks.
        target.RecycleWash(got);
    }
    EXPECT_GT(none, 0) << "five random picks from 31 basins mostly miss the one usable";
}

TEST_F(PointsTest, FixedPointsOfADepartmentByDeviceIndex) {
    RoleEventBehaviour& desk = Add({Kind::talk, DepartmentType::Poor});
    // The cure-side points carry the department Unkown and take Poor from the desk above them. The
    // nurse, doctor, workbench, fix and effect points below hang directly under the root and go by
    // their own department.
    RoleEventBehaviour& cure1 = Add({Kind::Cure, DepartmentType::Unkown, 1}, &desk.gameObject());
    // Nested two points deep, still found under the desk.
    RoleEventBehaviour& prepare2 = Add({Kind::PrepareCure, DepartmentType::Unkown, 2}, &cure1.gameObject());
    RoleEventBehaviour& cure2 = Add({Kind::Cure, DepartmentType::Unkown, 2}, &desk.gameObject());
    RoleEventBehaviour& money1 = Add({Kind::CureFinishMoney, DepartmentType::Unkown, 1}, &desk.gameObject());
    // Frog has a single nurse point, while Poor gets two. The lookups treat these cases
    // differently: a lone point serves any index, but among several the index has to match.
    RoleEventBehaviour& onlyNurse = Add({Kind::NurseIdle, DepartmentType::Frog, 1});
    RoleEventBehaviour& nurse1 = Add({Kind::NurseIdle, DepartmentType::Poor, 1});
    RoleEventBehaviour& nurse2 = Add({Kind::NurseIdle, DepartmentType::Poor, 2});
    RoleEventBehaviour& doctor = Add({Kind::DoctorSit, DepartmentType::Poor});
    RoleEventBehaviour& cureDoctor = Add({Kind::CureDoctorSit, DepartmentType::Poor, 2});
    RoleEventBehaviour& bench = Add({Kind::NurseWorkbench, DepartmentType::Poor, 1});
    RoleEventBehaviour& fixA = Add({Kind::DepartmentDeviceFix, DepartmentType::Poor, 1});
    RoleEventBehaviour& fixB = Add({Kind::DepartmentDeviceFix, DepartmentType::Poor, 1});
    RoleEventBehaviour& fog = Add({Kind::DepartmentErrorEffect, DepartmentType::Poor, 2});
    GameSceneEventTarget& target = Fill();
    const auto Poor = DepartmentType::Poor;

    EXPECT_EQ(target.GetCureEventBehaviour(Poor, 1), &cure1);
    EXPECT_EQ(target.GetPrepareCureEventBehaviour(Poor, 2), &prepare2);
    EXPECT_EQ(target.GetPrepareCureEventBehaviour(Poor, 1), &cure1) << "no prepare point: the treatment spot";
    EXPECT_EQ(target.GetCureEventBehaviour(Poor, 2), &cure2);
    EXPECT_EQ(target.GetCureFinishMoneyEventBehaviour(Poor, 1), &money1);
    // A missing finish point yields null; the fallback to the treatment spot applies to the
    // prepare point.
    EXPECT_EQ(target.GetCureFinishEventBehaviour(Poor, 1), nullptr);
    EXPECT_EQ(target.GetCureEventBehaviour(DepartmentType::Frog, 1), nullptr);
    EXPECT_EQ(target.GetCureEventBehaviour(DepartmentType::Unkown, 1), nullptr)
        << "filed under the desk's department";

    // Index 7 fits no nurse point at all. Frog still answers with its lone point, while Poor,
    // which has points 1 and 2, answers null.
    for (int32_t index : {1, 2, 7})
        EXPECT_EQ(target.GetDepartmentNursEvent(DepartmentType::Frog, index), &onlyNurse) << index;
    EXPECT_EQ(target.GetDepartmentNursEvent(Poor, 2), &nurse2);
    EXPECT_EQ(target.GetDepartmentNursEvent(Poor, 1), &nurse1);
    EXPECT_EQ(target.GetDepartmentNursEvent(Poor, 7), nullptr);
    EXPECT_EQ(target.GetDepartmentDoctorEvent(Poor), &doctor);
    EXPECT_EQ(target.GetDepartmentCureDoctorEvent(Poor, 2), &cureDoctor);
    EXPECT_EQ(target.GetDepartmentCureDoctorEvent(Poor, 1), nullptr);
    EXPECT_EQ(target.GetDepartmentNursWorkbenchEvent(Poor, 1), &bench);
    EXPECT_EQ(target.GetDepartmentNursWorkbenchEvent(DepartmentType::Frog, 1), nullptr);
    EXPECT_EQ(target.GetDepartmentNursWorkbenchEvent(Poor, 3), nullptr);
    // The lookup just above, with index 3, missed and left this line in the log at Info level, not
    // as an error.
    EXPECT_TRUE(
        engine::log::Contains(engine::log::Level::Info,
                              "GetDepartmentNursWorkbenchEvent departmentType = Poor  cureDeviceIndex = 3"));
    ASSERT_NE(target.GetDepartmentFixEventBehaviours(Poor, 1), nullptr);
    EXPECT_EQ(Raw(*target.GetDepartmentFixEventBehaviours(Poor, 1)), (std::vector{&fixA, &fixB}));
    EXPECT_EQ(target.GetDepartmentFixEventBehaviours(DepartmentType::Frog, 1), nullptr);
    // Poor has fix points but none with index 4, and that miss logs an error. Frog, with no fix
    // points at all, gave null in the line above without an error being announced.
    ExpectError("Poor   4");
    EXPECT_EQ(target.GetDepartmentFixEventBehaviours(Poor, 4), nullptr);
    // Mind the argument order: here the device index comes before the department, the reverse of
    // the fix lookup.
    ASSERT_NE(target.GetDepartmentErrorEffectEventBehaviours(2, Poor), nullptr);
    EXPECT_EQ(Raw(*target.GetDepartmentErrorEffectEventBehaviours(2, Poor)), (std::vector{&fog}));
    EXPECT_EQ(target.GetDepartmentErrorEffectEventBehaviours(1, Poor), nullptr);
}

// Both doctor seats take the defaults, Poor and index 0, and so clash on one key. Filling stops at
// the clash, so the stroll point placed after them is missing from the registry.
TEST_F(PointsTest, ASecondPointForTheSameKeyStopsTheFilling) {
    Add({Kind::DoctorSit});
    Add({Kind::DoctorSit});
    Add({Kind::stroll});
    ExpectError("a second doctor seat for Poor 0");
    GameSceneEventTarget& target = Fill();
    EXPECT_EQ(target.GetSceneEventPos(Kind::stroll), nullptr);
}

TEST_F(PointsTest, AKindOutOfRangeStopsTheFilling) {
    Add({.kind = Kind::stroll});
    // Valid kinds run from 0 to 75, so 76 is the first value past the end. What was filed before
    // it stays (stroll), and what comes after it is lost (birth).
    Add({.kind = static_cast<Kind>(76)});
    Add({.kind = Kind::birth});
    ExpectError("kind 76 is out of range");
    GameSceneEventTarget& target = Fill();
    EXPECT_NE(target.GetSceneEventPos(Kind::stroll), nullptr);
    EXPECT_EQ(target.GetSceneEventPos(Kind::birth), nullptr);
}

// A new patient goes to the reception desk with the shortest line among those whose receptionist
// (staff type = desk Index) is hired; ties keep the earlier desk.
TEST_F(PointsTest, ANewPatientGoesToTheShortestStaffedReceptionDesk) {
    // The indexes 1 and 2 double as the staff types that serve the desks, so hiring type 2 opens
    // the second desk.
    RoleEventBehaviour& one = Add({.kind = Kind::talk, .department = DepartmentType::Reception, .index = 1});
    RoleEventBehaviour& two = Add({.kind = Kind::talk, .department = DepartmentType::Reception, .index = 2});
    GameSceneEventTarget& target = Fill();
    std::vector<RoleBase*> people;
    for (int i = 0; i < 5; ++i)
        people.push_back(&Character());
    // Sets both lines afresh: everyone leaves first, then the first atOne people join one and the
    // next atTwo join two. No person stands in both lines, and atOne plus atTwo may not exceed the
    // five people made above.
    auto lines = [&](int atOne, int atTwo) {
        for (RoleBase* r : people)
            target.QueueRemoveRole(*r);
        for (int i = 0; i < atOne; ++i)
            target.QueueAddRole(one, *people[static_cast<size_t>(i)]);
        for (int i = 0; i < atTwo; ++i)
            target.QueueAddRole(two, *people[static_cast<size_t>(atOne + i)]);
    };
    // The department's record starts without any staff, which the check for "nobody hired" relies
    // on, so hiring has to come after it.
    auto& receptionists =
        PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic.emplace()[DepartmentType::Reception];
    EXPECT_EQ(target.GetReceptionEventBehaviour(), nullptr) << "nobody hired";
    // Each call builds the role table anew, so the staff of a case are exactly the types it lists.
    // A post's key is the staff type, the number that is matched with the desk's index.
    auto hire = [&](std::vector<int32_t> types) {
        auto& slots = receptionists.RoleDic.emplace()[RoleType::Reception];
        for (const int32_t type : types)
            slots.Set(type, StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Reception,
                                                                         RoleType::Reception, 1, type));
    };
    struct Case {
        std::vector<int32_t> hired;
        int atOne, atTwo;
        RoleEventBehaviour* expected;
    };
    const Case cases[] = {
        {{2}, 0, 3, &two},     // the empty desk has nobody to serve it
        {{1, 2}, 2, 1, &two},  // the shorter line
        {{1, 2}, 1, 1, &one},  // a tie keeps the earlier desk
    };
    for (const Case& c : cases) {
        hire(c.hired);
        lines(c.atOne, c.atTwo);
        EXPECT_EQ(target.GetReceptionEventBehaviour(), c.expected)
            << c.atOne << " and " << c.atTwo << " waiting";
    }
}

TEST_F(PointsTest, VendingMachineWithTheShortestLineUpToThree) {
    // Placed first and with an empty line throughout, this machine would win every case below if
    // usability were not tested.
    RoleEventBehaviour& locked = Add({.kind = Kind::buyCoke, .usable = false});
    RoleEventBehaviour& a = Add({Kind::buyCoke});
    RoleEventBehaviour& b = Add({Kind::buyCoke});
    GameSceneEventTarget& target = Fill();
    std::vector<RoleBase*> people;
    // Nine characters cover the largest case, 4 + 5.
    for (int i = 0; i < 9; ++i)
        people.push_back(&Character());
    // Lines of the given lengths at a and b (the locked machine's line stays empty).
    auto lines = [&](int atA, int atB) {
        // Everyone leaves before the new lines form, or the lengths of one case would carry over
        // into the next.
        for (RoleBase* r : people)
            target.QueueRemoveRole(*r);
        for (int i = 0; i < atA; ++i)
            target.QueueAddRole(a, *people[static_cast<size_t>(i)]);
        for (int i = 0; i < atB; ++i)
            target.QueueAddRole(b, *people[static_cast<size_t>(atA + i)]);
    };
    struct Case {
        int atA, atB;
        RoleEventBehaviour* expected;
    };
    // Traced: 4 and 5 are both over the limit of three, so null; 4 and 2 leave b alone under it; 3
    // and 3 are still allowed and the tie goes to a, the earlier one; 0 and 1 give a; 2 and 0 give
    // b.
    for (const Case& c :
         {Case{4, 5, nullptr}, Case{4, 2, &b}, Case{3, 3, &a}, Case{0, 1, &a}, Case{2, 0, &b}}) {
        lines(c.atA, c.atB);
        EXPECT_EQ(target.GetCokeEventMinCount(), c.expected) << c.atA << " and " << c.atB << " waiting";
    }
    // This relies on the last case, which left two people at a and nobody at b. A null machine
    // counts as an empty line.
    EXPECT_EQ(target.CokeQueueCount(&b), 0);
    EXPECT_EQ(target.CokeQueueCount(nullptr), 0);
    EXPECT_EQ(target.CokeQueueCount(&locked), 0);
}

// The hospital scene's points, filed by the registry on the scene's root object.
class ScenePointsTest : public testing_support::EngineTest {};

TEST_F(ScenePointsTest, TheHospitalSceneIsFiledWhole) {
    // Components are named by strings in the scene's JSON, so their types have to be registered
    // before the template is parsed.
    RegisterAllTypes();
    engine::Assets& assets = engine().Service<engine::Assets>();
    std::shared_ptr<const engine::Json> file = assets.LoadJson("Scenes/test03");
    ASSERT_NE(file, nullptr);
    engine::Json scene1;
    for (const engine::Json& r : (*file)["children"])
        if (r["name"] == "scene1") scene1 = r;
    // The loop above leaves scene1 null when no child has that name, so a renamed scene root is
    // reported here.
    ASSERT_FALSE(scene1.is_null());
    // Replaces the root's whole component list, leaving the registry as its sole component.
    scene1["components"] = engine::Json::array({{{"type", "GameSceneEventTarget"}}});
    // Without the controller, whose start-up is not what is checked here.
    auto& children = scene1["children"];
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const engine::Json& child) { return child["name"] == "MainScene"; }),
                   children.end());
    auto t = engine::Template::Parse(scene1, "Scenes/test03", "test03/scene1");
    ASSERT_EQ(t->errors(), 0);
    GameObject& scene = assets.Instantiate(*t);
    GameSceneEventTarget* target = scene.GetComponent<GameSceneEventTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(GameSceneEventTarget::GetInstance(), target);

    std::vector<RoleEventBehaviour*> points = scene.GetComponentsInChildren<RoleEventBehaviour>();
    // A nearly empty scene would pass the comparisons below with little to compare; this lower
    // bound rules that out.
    ASSERT_GT(points.size(), 500u);
    size_t filed = 0;
    // Adds up the lists of every valid kind, 0 to 75. A kind without points has no list and adds
    // nothing.
    for (int32_t k = 0; k < 76; ++k)
        if (const auto* list = target->GetSceneEventPos(static_cast<Kind>(k))) filed += list->size();
    size_t waits = 0;
    for (RoleEventBehaviour* p : points) {
        const Kind kind = p->GetSceneEventType();
        if (kind == Kind::wait) {
            ++waits;
            continue;
        }
        const auto* list = target->GetSceneEventPos(kind);
        ASSERT_NE(list, nullptr) << p->gameObject().name();
        EXPECT_NE(std::find(list->begin(), list->end(), p), list->end())
            << p->gameObject().name() << " not filed";
    }
    // The loop has shown that each point is in its own kind's list. Since the total matches as
    // well, no point can be filed twice or under a second kind.
    EXPECT_EQ(filed + waits, points.size()) << "every point but the wait points is in exactly one kind list";

    // Counts the scene's points of a kind, ignoring sex unless anySex is false. The pool sizes can
    // be compared with these counts because nothing has been taken yet, so every pooled point is
    // still in a free list.
    auto count = [&](Kind k, RoleSex sex = RoleSex::Null, bool anySex = true) {
        return static_cast<size_t>(std::count_if(points.begin(), points.end(), [&](RoleEventBehaviour* p) {
            return p->GetSceneEventType() == k && (anySex || p->RoleSex() == sex);
        }));
    };
    EXPECT_EQ(target->CanUseParking.size(), count(Kind::carParking));
    EXPECT_EQ(target->CanUseSeat.size(), count(Kind::PublicSit));
    EXPECT_EQ(target->CanUseTrash.size(), count(Kind::Trash));
    EXPECT_EQ(target->CanUseDrinking.size(), count(Kind::Drinking));
    EXPECT_EQ(target->CanUseManWash.size(), count(Kind::Wash, RoleSex::Man, false));
    // Together with the line above, this means that every basin not marked Man is in the women's
    // list.
    EXPECT_EQ(target->CanUseManWash.size() + target->CanUseWomanWash.size(), count(Kind::Wash));
    EXPECT_EQ(target->CanUseManToilet.size() + target->CanUseWomanToilet.size(),
              count(Kind::ToiletPee) + count(Kind::ToiletShit));
    EXPECT_NE(target->GetCenterParikingPlace(), nullptr);

    // Every desk has its line, every cure-side point its department's table entry, every fixed
    // point its lookup.
    size_t desks = 0, seats = 0;
    // Walks every desk's line in every department. The totals then show one line for each talk
    // point and every sitWait point assigned to some line.
    for (const auto& [department, lines] : target->DepartmentWaitInfos)
        for (const auto& line : lines) {
            ++desks;
            seats += line->SitWaitInfos.size();
            EXPECT_EQ(line->SeatNum(), static_cast<int32_t>(line->SitWaitInfos.size()));
        }
    EXPECT_EQ(desks, count(Kind::talk));
    EXPECT_EQ(seats, count(Kind::sitWait));
    for (RoleEventBehaviour* p : points) {
        const std::string name = p->gameObject().name();
        const DepartmentType d = p->GetDepartmentType();
        const int32_t i = p->Index();
        switch (p->GetSceneEventType()) {
            case Kind::Cure: {
                // The expected department is read from the desk above the point, since the
                // registry files cure points under that one and not under the point's own.
                const RoleEventBehaviour* desk = GameSceneEventTarget::GetParentDepartmentType(*p);
                ASSERT_NE(desk, nullptr) << name;
                EXPECT_EQ(target->GetCureEventBehaviour(desk->GetDepartmentType(), i), p) << name;
                break;
            }
            case Kind::CureFinish: {
                const RoleEventBehaviour* desk = GameSceneEventTarget::GetParentDepartmentType(*p);
                ASSERT_NE(desk, nullptr) << name;
                EXPECT_EQ(target->GetCureFinishEventBehaviour(desk->GetDepartmentType(), i), p) << name;
                break;
            }
            case Kind::DoctorSit:
                // The lookup has no index, so getting p back for every doctor seat also shows that
                // no department has two.
                EXPECT_EQ(target->GetDepartmentDoctorEvent(d), p) << name;
                break;
            case Kind::CureDoctorSit:
                EXPECT_EQ(target->GetDepartmentCureDoctorEvent(d, i), p) << name;
                break;
            case Kind::NurseWorkbench:
                EXPECT_EQ(target->GetDepartmentNursWorkbenchEvent(d, i), p) << name;
                break;
            case Kind::NurseIdle:
                EXPECT_NE(target->GetDepartmentNursEvent(d, i), nullptr) << name;
                break;
            case Kind::talk:
                EXPECT_NE(target->GetDepartmentWaitCtrl(*p), nullptr) << name;
                // Reception desks are also kept in a list of their own, in addition to having a
                // line like other desks.
                if (d == DepartmentType::Reception) {
                    EXPECT_NE(std::find(target->ReceptionRoleEventBehaviour.begin(),
                                        target->ReceptionRoleEventBehaviour.end(), p),
                              target->ReceptionRoleEventBehaviour.end());
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace
