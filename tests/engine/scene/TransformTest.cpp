/*
 * Checks the transform hierarchy: how local and world poses convert, what reparenting keeps, how
 * children are found and ordered, and how a parent's activity reaches its children. Two
 * table-driven tests guard the kept world poses and inverse matrices. They read poses so that
 * values are kept, change something up the chain, and compare the result with a twin chain built
 * afterwards from the same local values. The last test bounds the slots a parent holds after many
 * children have come and gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Allows 1e-4 per component, for results that pass through rotations and pick up rounding.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public testing_support::EngineTest {};

TEST_F(TransformTest, WorldPoseComposesParentRotationAndScale) {
    GameObject& parent = GameObject::Create("p");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("c", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    // Forward of a 90° yaw is +x; scaled by 2.
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    // Works backwards from world to local: the offset from the parent is (0, 0, -4), undoing the
    // 90° yaw turns it into (4, 0, 0), and dividing by the scale of 2 gives (2, 0, 0).
    child.transform().SetPosition({10, 0, -4});
    ExpectNear(child.transform().localPosition(), {2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalPose) {
    GameObject& a = GameObject::Create("a");
    a.transform().SetLocalPosition({5, 0, 5});
    GameObject& b = GameObject::Create("b");
    b.transform().SetLocalPosition({1, 2, 3});

    // Without a second argument the world pose stays and the local one is recomputed: (1, 2, 3) -
    // (5, 0, 5) = (-4, 2, -2).
    b.transform().SetParent(&a.transform());
    ExpectNear(b.transform().position(), {1, 2, 3});
    ExpectNear(b.transform().localPosition(), {-4, 2, -2});

    GameObject& c = GameObject::Create("c");
    c.transform().SetLocalPosition({1, 0, 0});
    // With false the local pose stays and the world pose follows from the new parent: (5, 0, 5) +
    // (1, 0, 0) = (6, 0, 5).
    c.transform().SetParent(&a.transform(), false);
    ExpectNear(c.transform().localPosition(), {1, 0, 0});
    ExpectNear(c.transform().position(), {6, 0, 5});
    // Both b and c have left the scene's root list by moving under a, so a is the single root.
    EXPECT_EQ(engine().scenes().activeScene().roots().size(), 1u);
}

// World poses are kept between reads: every change anywhere up the chain, or of the child's own
// local pose, shows in the next read, and a read after the change is exactly what a fresh
// transform in the same place gives.
TEST_F(TransformTest, WorldPosesFollowEveryChangeUpTheChain) {
    struct Case {
        const char* change;
        // A plain function pointer, so the lambdas in the table must not capture; they reach the
        // chain through their arguments.
        void (*apply)(GameObject& grand, GameObject& parent, GameObject& child);
    };
    const Case cases[] = {
        {"the grandparent moves",
         [](GameObject& g, GameObject&, GameObject&) {
             g.transform().SetPosition({5, 1, 0});
         }},
        {"the grandparent turns",
         [](GameObject& g, GameObject&, GameObject&) {
             g.transform().SetLocalEulerAngles({0, 90, 0});
         }},
        {"the parent scales",
         [](GameObject&, GameObject& p, GameObject&) {
             p.transform().SetLocalScale({2, 1, 3});
         }},
        {"the parent leaves the grandparent",
         [](GameObject&, GameObject& p, GameObject&) { p.transform().SetParent(nullptr, false); }},
        {"the child moves to the grandparent",
         [](GameObject& g, GameObject&, GameObject& c) { c.transform().SetParent(&g.transform(), false); }},
        {"the child is placed in the world",
         [](GameObject&, GameObject&, GameObject& c) {
             c.transform().SetPosition({3, 0, -2});
         }},
        {"the child turns",
         [](GameObject&, GameObject&, GameObject& c) {
             c.transform().SetLocalEulerAngles({0, -45, 0});
         }},
        {"the child leaves for the root",
         [](GameObject&, GameObject&, GameObject& c) { c.transform().SetParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        // A new chain for every case, so one case's change cannot leak into the next.
        GameObject& grand = GameObject::Create("g");
        grand.transform().SetLocalPosition({1, 0, 0});
        GameObject& parent = GameObject::Create("p", &grand.transform());
        parent.transform().SetLocalPosition({0, 0, 2});
        parent.transform().SetLocalEulerAngles({0, 30, 0});
        GameObject& child = GameObject::Create("c", &parent.transform());
        child.transform().SetLocalPosition({0, 1, 1});
        // Read (and keep) every world pose before the change.
        (void)child.transform().position();
        (void)child.transform().rotation();
        (void)child.transform().InverseTransformPoint({1, 1, 1});
        (void)parent.transform().position();
        (void)parent.transform().rotation();
        // Must come after the reads above: without poses already kept, nothing could be out of
        // date and the test would pass without proving anything.
        c.apply(grand, parent, child);
        // A twin chain made afresh with the same local poses.
        engine::Transform* twin = nullptr;
        // The copy made in the previous turn, still waiting for its parent.
        engine::Transform* below = nullptr;
        // Climbs from the child to its current root, so the twin has as many levels as the chain
        // has after the change: a single one when the child left for the root, two when it moved
        // to the grandparent.
        for (const engine::Transform* t = &child.transform(); t; t = t->parent()) {
            engine::Transform& copy = GameObject::Create("twin").transform();
            copy.SetLocalPosition(t->localPosition());
            copy.SetLocalRotation(t->localRotation());
            copy.SetLocalScale(t->localScale());
            // False keeps the local values just copied. Keeping the world pose would recompute
            // them, and the twin would no longer match the original.
            if (below) below->SetParent(&copy, false);
            if (!twin) twin = &copy;
            below = &copy;
        }
        // Compared exactly, not within a tolerance: equal local values must give the same floats
        // whether a pose was kept or worked out afresh.
        EXPECT_EQ(child.transform().position(), twin->position()) << c.change;
        EXPECT_EQ(child.transform().rotation(), twin->rotation()) << c.change;
        EXPECT_EQ(child.transform().InverseTransformPoint({1, 1, 1}), twin->InverseTransformPoint({1, 1, 1}))
            << c.change;
    }
}

// A world position set under a parent goes through the parent's kept inverse matrix (and, under a
// parent at the world's origin, fills the child's kept world position at once): after any move
// up the chain since the inverse was kept, the set gives what a fresh twin chain gives.
TEST_F(TransformTest, SettingAWorldPositionFollowsTheParentsMoves) {
    struct Case {
        const char* change;
        Vector3 parentAt;  // the origin: the parent leaves the world as it is
        void (*apply)(GameObject& grand, GameObject& parent);
    };
    const Case cases[] = {
        {"nothing moves", {0, 0, 0}, [](GameObject&, GameObject&) {}},
        {"the grandparent of a parent at the origin moves",
         {0, 0, 0},
         [](GameObject& g, GameObject&) {
             g.transform().SetPosition({5, 1, 0});
         }},
        {"a parent at the origin turns",
         {0, 0, 0},
         [](GameObject&, GameObject& p) {
             p.transform().SetLocalEulerAngles({0, 90, 0});
         }},
        {"a parent moves away from the origin",
         {0, 0, 0},
         [](GameObject&, GameObject& p) {
             p.transform().SetLocalPosition({0, 0, 2});
         }},
        {"a parent off the origin comes back to it",
         {3, 0, 1},
         [](GameObject&, GameObject& p) {
             p.transform().SetLocalPosition({0, 0, 0});
         }},
        {"the grandparent of a parent off the origin scales",
         {3, 0, 1},
         [](GameObject& g, GameObject&) {
             g.transform().SetLocalScale({2, 1, 2});
         }},
    };
    // These components are exact in binary, and the first set happens under a chain without
    // rotation or scale. The trip to local and back therefore loses nothing (1.5 - 3 = -1.5, then
    // -1.5 + 3 = 1.5), which lets the first reads be compared exactly.
    const Vector3 first(1.5f, 0, -2.25f);
    const Vector3 second(-4, 0.5f, 7);
    for (const Case& c : cases) {
        GameObject& grand = GameObject::Create("g");
        GameObject& parent = GameObject::Create("p", &grand.transform());
        parent.transform().SetLocalPosition(c.parentAt);
        GameObject& child = GameObject::Create("c", &parent.transform());
        child.transform().SetPosition(first);  // keeps the parent's inverse
        EXPECT_EQ(child.transform().position(), first) << c.change;
        // A walker's move beside it: set, and read back in the same call.
        engine::Transform& walker = GameObject::Create("w", &parent.transform()).transform();
        EXPECT_EQ(walker.SetPositionAndRead(first), first) << c.change;
        c.apply(grand, parent);
        child.transform().SetPosition(second);
        // Taken after the change up the chain and just before the set, so that the difference
        // checked at the end belongs to the set alone.
        const uint32_t walkerVersion = walker.poseVersion();
        const Vector3 walkerRead = walker.SetPositionAndRead(second);

        // Copies just the values the cases can change: position and scale of the grandparent,
        // position and rotation of the parent. A new case that turns the grandparent or scales the
        // parent needs another line here.
        GameObject& twinGrand = GameObject::Create("tg");
        twinGrand.transform().SetLocalPosition(grand.transform().localPosition());
        twinGrand.transform().SetLocalScale(grand.transform().localScale());
        GameObject& twinParent = GameObject::Create("tp", &twinGrand.transform());
        twinParent.transform().SetLocalPosition(parent.transform().localPosition());
        twinParent.transform().SetLocalRotation(parent.transform().localRotation());
        GameObject& twin = GameObject::Create("tc", &twinParent.transform());
        twin.transform().SetPosition(second);
        EXPECT_EQ(child.transform().localPosition(), twin.transform().localPosition()) << c.change;
        EXPECT_EQ(child.transform().position(), twin.transform().position()) << c.change;
        // Near, not equal, because under a turned parent the trip to local space and back may
        // round. The exact comparisons are against the twin, which rounds the same way.
        ExpectNear(child.transform().position(), second);
        EXPECT_EQ(walker.localPosition(), twin.transform().localPosition()) << c.change;
        EXPECT_EQ(walkerRead, twin.transform().position()) << c.change;
        EXPECT_EQ(walker.position(), walkerRead) << c.change;
        // One set raises the version by exactly one, and the reads in between must not raise it.
        EXPECT_EQ(walker.poseVersion(), walkerVersion + 1) << c.change;
    }
}

TEST_F(TransformTest, FindsByNameAndPathAndKeepsSiblingOrder) {
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", &root.transform());
    GameObject& b = GameObject::Create("b", &root.transform());
    GameObject& deep = GameObject::Create("deep", &b.transform());
    EXPECT_EQ(root.transform().Find("a"), &a.transform());
    // A slash steps down one level, and the path starts below the transform searched from. The
    // scene's Find starts at the root object's name instead.
    EXPECT_EQ(root.transform().Find("b/deep"), &deep.transform());
    EXPECT_EQ(root.transform().Find("b/missing"), nullptr);
    EXPECT_EQ(engine().scenes().activeScene().Find("root/b/deep"), &deep);
    // FindDeep takes a bare name and reaches below the direct children: deep sits under b, not
    // under root.
    EXPECT_EQ(root.transform().FindDeep("deep"), &deep.transform());

    // Turns the order a, b into b, a, so a moves from index 0 to index 1.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(deep.transform().Path(), "root/b/deep");
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheObject) {
    struct Flag : engine::Component {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    GameObject& go = GameObject::Create("go");
    Flag& flag = go.AddComponent<Flag>();
    // Adding the component to an active object has already enabled it once. Moving under the
    // inactive parent disables it, and leaving that parent enables it again, hence one disable and
    // two enables.
    go.transform().SetParent(&hidden.transform());
    EXPECT_EQ(flag.disables, 1);
    go.transform().SetParent(nullptr);
    EXPECT_EQ(flag.enables, 2);
}

TEST_F(TransformTest, AParentNobodyReadsDoesNotKeepTheHolesItsChildrenLeft) {
    // A pool's parking parent: objects come and go thousands of times and its children are never
    // listed, so the holes they leave must not pile up.
    GameObject& park = GameObject::Create("park");
    GameObject& out = GameObject::Create("out");
    // Four children that never leave, so the check at the end can tell whether closing holes
    // disturbed the order.
    std::vector<GameObject*> kept;
    for (int i = 0; i < 4; ++i)
        kept.push_back(&GameObject::Create("kept" + std::to_string(i), &park.transform()));
    GameObject& a = GameObject::Create("a", &out.transform());
    GameObject& b = GameObject::Create("b", &out.transform());
    for (int i = 0; i < 10000; ++i) {
        // a leaves from before b: a hole every time.
        a.transform().SetParent(&park.transform(), false);
        // Follows a into the parking parent and leaves after it, so a always has a later sibling
        // when it goes.
        b.transform().SetParent(&park.transform(), false);
        a.transform().SetParent(&out.transform(), false);
        b.transform().SetParent(&out.transform(), false);
    }
    a.transform().SetParent(&park.transform(), false);
    // Checked before childCount and GetChild are called, so that the number describes a parent
    // whose children have not been listed. One hole left per round would come to about 10000
    // slots.
    EXPECT_LT(park.transform().ChildSlotsHeld(), 64u);
    // Closing holes keeps the order.
    ASSERT_EQ(park.transform().childCount(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(park.transform().GetChild(i), &kept[i]->transform());
    EXPECT_EQ(park.transform().GetChild(4), &a.transform());
}

}  // namespace
