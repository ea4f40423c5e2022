/*
 * Casts rays at boxes, a sphere and a capsule character, and checks which object is hit, how far
 * away, and when nothing is. The fixture places boxes on named layers and reduces a cast to the
 * name of the object hit, so that hits and misses compare as plain strings. No test steps a frame:
 * a moved, disabled or destroyed collider has to count in the very next cast. Layer names and
 * masks are checked on their own, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics;
using engine::Ray;
using engine::Vector3;

class Raycast : public testing_support::EngineTest {
  protected:
    // The size is given in full edge lengths: a unit box at z = 5 has its near face at 4.5.
    static GameObject& Box(const std::string& name, Vector3 pos, std::string_view layer,
                           Vector3 size = {1, 1, 1}) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(pos);
        go.SetLayer(LayerMask::NameToLayer(layer));
        go.AddComponent<BoxCollider>().size(size);
        return go;
    }
    // A miss reads as "none", so no object in these tests may take that name.
    static std::string HitName(const Ray& ray, float maxDistance = Physics::kInfinity,
                               int32_t mask = LayerMask::DefaultRaycastLayers) {
        const auto hit = Physics::Raycast(ray, maxDistance, mask);
        return hit ? hit->gameObject()->name() : "none";
    }
    // The direction has length 1 and starts at the origin, so a hit's distance is also its z.
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
};

TEST(LayerMaskNames, NamesIndicesAndMasksAgree) {
    for (std::string_view name :
         {"Default", "UI", "Role", "Money", "Department", "DoorBox", "Ghost", "CameraLook"}) {
        const int32_t layer = LayerMask::NameToLayer(name);
        // This must stop the test on -1, since the shift by the layer below is only meaningful for
        // an index of 0 or more.
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
        EXPECT_EQ(LayerMask::GetMask({name}), 1 << layer) << name;
    }
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), LayerMask::IgnoreRaycastLayer);
    // An unknown name gives -1 as an index but adds no bit to a mask, so a mask of unknown names
    // alone is empty.
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Nope"}), 0);
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    // A mask has 32 bits, for layers 0 to 31; an index past them gives no bit instead of an
    // undefined shift.
    EXPECT_EQ(LayerMask::MaskOf(32), 0);
    EXPECT_EQ(LayerMask::GetMask({"Money", "Department"}),
              LayerMask::MaskOf(LayerMask::NameToLayer("Money")) |
                  LayerMask::MaskOf(LayerMask::NameToLayer("Department")));
}

TEST_F(Raycast, NearestHitOnTheMaskedLayersWithinTheDistance) {
    Box("ignored", {0, 0, 2}, "Ignore Raycast");
    Box("plain", {0, 0, 5}, "Default");
    Box("coin", {0, 0, 10}, "Money");
    Box("room", {0, 0, 15}, "Department");
    struct Case {
        int32_t mask;
        float maxDistance;
        std::string expected;
    };
    // The near faces stand at 1.5, 4.5, 9.5 and 14.5 along the ray. The default mask passes
    // through the nearest box, on "Ignore Raycast", while Everything stops at it.
    const Case cases[] = {
        {LayerMask::DefaultRaycastLayers, Physics::kInfinity, "plain"},
        {LayerMask::Everything, Physics::kInfinity, "ignored"},
        {LayerMask::GetMask({"Money"}), Physics::kInfinity, "coin"},
        {LayerMask::GetMask({"Department"}), Physics::kInfinity, "room"},
        {LayerMask::GetMask({"Money", "Department"}), Physics::kInfinity, "coin"},
        {LayerMask::GetMask({"Ghost"}), Physics::kInfinity, "none"},
        {LayerMask::GetMask({"Money"}), 9.5f, "coin"},  // the face at 9.5 is within reach
        {LayerMask::GetMask({"Money"}), 9.4f, "none"},
        {LayerMask::DefaultRaycastLayers, 500.0f, "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitName(forward, c.maxDistance, c.mask), c.expected)
            << "mask " << c.mask << " max " << c.maxDistance;

    const auto hit = Physics::Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-5f);
    // The normal points out of the face, back against the ray.
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-5f);
    EXPECT_EQ(hit->transform(), &hit->gameObject()->transform());
}

TEST_F(Raycast, ShapesFollowTheirObjectsPoseAndScale) {
    // A box turned 45 degrees shows its edge: the hit is half a diagonal before its centre.
    GameObject& turned = Box("turned", {0, 0, 10}, "Default");
    turned.transform().SetEulerAngles({0, 45, 0});
    EXPECT_NEAR(Physics::Raycast(forward)->distance, 10 - std::sqrt(0.5f), 1e-4f);
    // Out of the way, or it would be hit before the ball behind it.
    turned.SetActive(false);

    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition({0, 0, 20});
    ball.transform().SetLocalScale({1, 3, 1});  // the radius grows with the largest scale
    ball.AddComponent<engine::SphereCollider>().radius(0.5f);
    // The largest scale, 3, makes the radius 1.5 in all directions, even along z where the scale
    // is 1: 20 - 1.5 = 18.5.
    EXPECT_NEAR(Physics::Raycast(forward)->distance, 18.5f, 1e-4f);

    // A character seen from above hits its cap; seen from the side, its body.
    GameObject& role = GameObject::Create("role");
    role.transform().SetPosition({3, 0, 0});
    auto& cc = role.AddComponent<engine::CharacterController>();
    cc.center({0, 1, 0});
    cc.radius(0.5f);
    cc.height(2);
    // The capsule stands from y = 0 to 2, so the ray from y = 10 travels 8. From the side its wall
    // is at x = 3 - 0.5 = 2.5.
    EXPECT_NEAR(Physics::Raycast(Ray({3, 10, 0}, {0, -1, 0}))->distance, 8.0f, 1e-4f);
    EXPECT_NEAR(Physics::Raycast(Ray({0, 1.2f, 0}, {1, 0, 0}))->distance, 2.5f, 1e-4f);
    EXPECT_EQ(HitName(Ray({0, 2.2f, 0}, {1, 0, 0})), "none");  // just above the top cap

    // Moving an object in the same frame moves its collider.
    ball.transform().SetPosition({0, 0, 30});
    EXPECT_NEAR(Physics::Raycast(forward)->distance, 28.5f, 1e-4f);
}

// The two boxes stand in line, so "far" is hit just when "near" takes no part, and each switch
// shows in the name.
TEST_F(Raycast, OnlyEnabledCollidersOnActiveObjectsAreHitAndNotFromInside) {
    GameObject& near = Box("near", {0, 0, 5}, "Default");
    Box("far", {0, 0, 10}, "Default");
    near.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(HitName(forward), "far");
    near.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(HitName(forward), "near");
    near.SetActive(false);
    EXPECT_EQ(HitName(forward), "far");
    near.SetActive(true);
    // No frame passes before the next cast, so a destroyed object must drop out of casts at once.
    engine::Destroy(&near);
    EXPECT_EQ(HitName(forward), "far");
    // A ray that starts inside a collider does not hit it.
    EXPECT_EQ(HitName(Ray({0, 0, 10}, {0, 0, 1})), "none");
}

TEST_F(Raycast, BadRaysHitNothingWithOneWarning) {
    Box("plain", {0, 0, 5}, "Default");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // This cast comes before the bad ones, while the log can still show that an empty mask adds no
    // warning.
    EXPECT_EQ(HitName(forward, 100, LayerMask::Nothing), "none");
    EXPECT_FALSE(
        engine::log::Contains(engine::log::Level::Warning, "bad ray"));  // an empty mask is no mistake
    EXPECT_EQ(HitName(Ray({0, 0, 0}, {0, 0, 0})), "none");
    EXPECT_EQ(HitName(Ray({nan, 0, 0}, {0, 0, 1})), "none");
    EXPECT_EQ(HitName(forward, 0), "none");
    EXPECT_EQ(HitName(forward, nan), "none");
    EXPECT_EQ(HitName(forward, -1), "none");
    // The five casts above, with a zero direction, a NaN origin and distances of 0, NaN and -1,
    // must leave a single warning between them.
    int warnings = 0;
    for (const auto& line : engine::log::Captured())
        warnings +=
            line.level == engine::log::Level::Warning && line.text.find("bad ray") != std::string::npos;
    EXPECT_EQ(warnings, 1);

    // A collider at a NaN position takes part in nothing; the others still work.
    Box("lost", {nan, 0, 2}, "Default");
    EXPECT_EQ(HitName(forward), "plain");
}

TEST_F(Raycast, SingleColliderCastAndClosestPointOnBounds) {
    GameObject& range = Box("range", {0, 0, 0}, "Default", {10, 2, 10});
    Box("blocker", {0, 5, 0}, "Default");
    auto& box = *range.GetComponent<BoxCollider>();
    // The box's top is at y = 1, so the ray from y = 10 travels 9, and a limit of 8.9 falls just
    // short.
    const auto hit = box.Raycast(Ray({0, 10, 0}, {0, -1, 0}), 1000);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);  // the other box in between does not matter
    EXPECT_FALSE(box.Raycast(Ray({20, 10, 0}, {0, -1, 0}), 1000));
    EXPECT_FALSE(box.Raycast(Ray({0, 10, 0}, {0, -1, 0}), 8.9f));

    // The bounds stay aligned to the world axes, so they grow to hold the turned box: 10 wide
    // becomes about 14.14, while the height stays 2.
    range.transform().SetEulerAngles({0, 45, 0});
    const engine::Bounds b = box.bounds();
    EXPECT_NEAR(b.size.x, 10 * std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(b.size.y, 2, 1e-4f);
    // Each axis is clamped by itself: x goes from 20 to about 7.07 and z = 1 is kept. That point
    // is on the bounds but outside the turned box, whose corner reaches 7.07 only at z = 0. A
    // point already inside comes back unchanged.
    const Vector3 closest = b.ClosestPoint({20, 0, 1});
    EXPECT_NEAR(closest.x, 5 * std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(closest.z, 1, 1e-4f);
    EXPECT_EQ(b.ClosestPoint({1, 0, 1}), Vector3(1, 0, 1));
}

}  // namespace
