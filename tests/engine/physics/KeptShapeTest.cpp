#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Collider;
using engine::ColliderShape;
using engine::GameObject;
using engine::Vector3;

class KeptShapes : public testing_support::EngineTest {
  protected:
    // A walking character's capsule.
    static engine::CharacterController& AddCapsule(GameObject& go) {
        auto& cc = go.AddComponent<engine::CharacterController>();
        cc.center({0, 0.9f, 0});
        cc.radius(0.4f);
        cc.height(1.8f);
        return cc;
    }
    static void ExpectNear(const Vector3& kept, const Vector3& fresh, const std::string& what) {
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(kept[i], fresh[i], 1e-4f * (1 + std::abs(fresh[i]))) << what << " [" << i << "]";
    }
    static void ExpectSameShape(const Collider& c, const std::string& what) {
        const ColliderShape kept = c.testedShape(), fresh = c.WorldShape();
        ExpectNear(kept.segmentA, fresh.segmentA, what + ": core A");
        ExpectNear(kept.segmentB, fresh.segmentB, what + ": core B");
        ExpectNear(kept.bounds.center, fresh.bounds.center, what + ": box centre");
        ExpectNear(kept.bounds.size, fresh.bounds.size, what + ": box size");
        EXPECT_NEAR(kept.radius, fresh.radius, 1e-5f) << what;
    }
};

// A character's shape is kept between trigger tests and, when only its position changed, carried
// to the new place instead of made anew. Whatever changes from frame to frame (a walk, a turn about
// the vertical or any other axis, a scale, the parent's pose, a new parent, the capsule's settings),
// the kept shape is the shape made from the pose then.
TEST_F(KeptShapes, TheKeptShapeIsTheShapeOfThePoseWhateverChanged) {
    // Off the axis, a turn about the vertical moves the capsule; on it (under a parent not turned),
    // it leaves the capsule where it is.
    for (const bool onAxis : {false, true}) {
        GameObject& holder = GameObject::Create("holder");
        holder.transform().SetPosition({3, 0, -2});
        holder.transform().SetLocalEulerAngles({0, onAxis ? 0.0f : 30.0f, 0});
        holder.transform().SetLocalScale({1.5f, 2, 1.5f});
        GameObject& other = GameObject::Create("other");
        other.transform().SetLocalEulerAngles({10, 0, 0});
        GameObject& role = GameObject::Create("role", &holder.transform());
        auto& cc = role.AddComponent<engine::CharacterController>();
        cc.center(onAxis ? Vector3(0, 0.3f, 0) : Vector3(0.4f, 0.3f, -0.2f));
        cc.radius(0.3f);
        cc.height(1.8f);

        struct Change {
            const char* what;
            void (*apply)(GameObject& role, GameObject& holder, GameObject& other, engine::Random& r);
        };
        const Change changes[] = {
            {"walk",
             [](GameObject& role, GameObject&, GameObject&, engine::Random& r) {
                 role.transform().SetLocalPosition(role.transform().localPosition() +
                                                   Vector3(r.Range(-0.2f, 0.2f), 0, r.Range(-0.2f, 0.2f)));
             }},
            {"turn about the vertical",
             [](GameObject& role, GameObject&, GameObject&, engine::Random& r) {
                 role.transform().SetLocalEulerAngles({0, r.Range(-180.0f, 180.0f), 0});
             }},
            {"tilt",
             [](GameObject& role, GameObject&, GameObject&, engine::Random& r) {
                 role.transform().SetLocalEulerAngles(
                     {r.Range(-40.0f, 40.0f), r.Range(-180.0f, 180.0f), r.Range(-40.0f, 40.0f)});
             }},
            {"scale",
             [](GameObject& role, GameObject&, GameObject&, engine::Random& r) {
                 role.transform().SetLocalScale(
                     {r.Range(0.5f, 2.0f), r.Range(0.5f, 2.0f), r.Range(0.5f, 2.0f)});
             }},
            {"the parent walks",
             [](GameObject&, GameObject& holder, GameObject&, engine::Random& r) {
                 holder.transform().SetPosition(
                     {r.Range(-5.0f, 5.0f), r.Range(0.0f, 1.0f), r.Range(-5.0f, 5.0f)});
             }},
            {"the parent turns",
             [](GameObject&, GameObject& holder, GameObject&, engine::Random& r) {
                 holder.transform().SetLocalEulerAngles({0, r.Range(-180.0f, 180.0f), 0});
             }},
            {"another parent",
             [](GameObject& role, GameObject& holder, GameObject& other, engine::Random& r) {
                 engine::Transform* next =
                     role.transform().parent() == &holder.transform() ? &other.transform() : nullptr;
                 if (!role.transform().parent()) next = &holder.transform();
                 role.transform().SetParent(next, r.Range(0, 2) == 0);
             }},
            {"the capsule's settings",
             [](GameObject& role, GameObject&, GameObject&, engine::Random& r) {
                 auto& c = *role.GetComponent<engine::CharacterController>();
                 const bool onAxis = c.center().x == 0 && c.center().z == 0;
                 c.center({onAxis ? 0 : r.Range(-1.0f, 1.0f), r.Range(0.0f, 1.0f),
                           onAxis ? 0 : r.Range(-1.0f, 1.0f)});
                 c.radius(r.Range(0.2f, 0.6f));
             }},
        };
        engine::Random random(11);
        StepFrames(1);
        ExpectSameShape(cc, "first look");
        for (int frame = 0; frame < 300; ++frame) {
            // Mostly walking, as characters do, with one other change now and then.
            const Change& walk = changes[0];
            walk.apply(role, holder, other, random);
            const Change* also = nullptr;
            if (random.Range(0, 3) == 0) {
                also = &changes[random.Range(1, static_cast<int32_t>(std::size(changes)))];
                also->apply(role, holder, other, random);
            }
            StepFrames(1);
            ExpectSameShape(cc, fmt::format("{}, frame {}: {}", onAxis ? "on the axis" : "off the axis",
                                            frame, also ? also->what : walk.what));
            if (HasFailure()) return;
        }
        engine::DestroyImmediate(&role);
        engine::DestroyImmediate(&holder);
        engine::DestroyImmediate(&other);
    }
}

// A body walking in small steps far from any volume stays within its leeway, so its kept shape is
// only noted at the new origin: a ray cast and the tested shape still find it where it now is,
// under a parent that is the identity or moved and turned.
TEST_F(KeptShapes, ABodyWithinItsLeewayIsFoundWhereItWalked) {
    for (const bool turnedParent : {false, true}) {
        GameObject& holder = GameObject::Create("holder");
        if (turnedParent) {
            holder.transform().SetPosition({2, 0, 1});
            holder.transform().SetLocalEulerAngles({0, 90, 0});
        }
        GameObject& role = GameObject::Create("role", &holder.transform());
        auto& cc = AddCapsule(role);
        GameObject& far = GameObject::Create("far");
        far.transform().SetPosition({50, 1, 50});
        auto& box = far.AddComponent<engine::BoxCollider>();
        box.isTrigger(true);
        StepFrames(1);
        for (int frame = 0; frame < 20; ++frame) {
            role.transform().SetLocalPosition(role.transform().localPosition() + Vector3(0.02f, 0, 0.01f));
            StepFrames(1);
            ExpectSameShape(cc, fmt::format("frame {}", frame));
            const Vector3 at = role.transform().position();
            const auto hit = engine::Physics::Raycast({at + Vector3(-5, 0.9f, 0), {1, 0, 0}}, 10);
            ASSERT_TRUE(hit.has_value()) << "frame " << frame;
            EXPECT_EQ(hit->gameObject(), &role);
            EXPECT_NEAR(hit->distance, 5 - 0.4f, 1e-4f) << "frame " << frame;
        }
        engine::DestroyImmediate(&role);
        engine::DestroyImmediate(&holder);
        engine::DestroyImmediate(&far);
    }
}

using Events = std::vector<std::string>;
std::vector<std::string> g_seen;

struct TriggerNotes : engine::Component {
    void OnTriggerEnter(Component& other) override {
        g_seen.push_back(gameObject().name() + " enter " + other.gameObject().name());
    }
    void OnTriggerExit(Component& other) override {
        g_seen.push_back(gameObject().name() + " exit " + other.gameObject().name());
    }
};

// A sphere (a walking ghost's scare) that comes near a body within its leeway leaves the body only
// the gap less what it walked since its last test: turning back towards the sphere, the body enters
// it the frame it reaches it, as it leaves it the frame it is out.
TEST_F(KeptShapes, ABodyWalkingBackToASphereThatCameNearEntersItOnTime) {
    g_seen.clear();
    GameObject& role = GameObject::Create("role");
    AddCapsule(role);
    GameObject& scare = GameObject::Create("scare");
    scare.transform().SetPosition({20, 1, 0});
    auto& sphere = scare.AddComponent<engine::SphereCollider>();
    sphere.isTrigger(true);
    sphere.radius(1);
    scare.AddComponent<TriggerNotes>();
    StepFrames(1);
    const auto walk = [&](float dx) {
        role.transform().SetPosition(role.transform().position() + Vector3(dx, 0, 0));
        StepFrames(1);
    };
    for (int step = 0; step < 3; ++step)
        walk(-0.1f);
    // 0.65 from the capsule at x = -0.3, which walked 0.3 since its test.
    scare.transform().SetPosition({1.75f, 1, 0});
    StepFrames(1);
    ASSERT_EQ(g_seen, Events{});
    for (int step = 0; step < 10; ++step) {
        walk(step < 7 ? 0.1f : -0.1f);
        const float x = role.transform().position().x;
        const bool inside = x > 0.35f;
        const Events expected = step == 6   ? Events{"scare enter role"}
                                : step == 7 ? Events{"scare exit role"}
                                            : Events{};
        EXPECT_EQ(g_seen, expected) << "step " << step << ", at " << x << (inside ? ", inside" : ", outside");
        g_seen.clear();
    }
}

// A sphere and a body walking towards each other and on through each other, at paces from still to
// fast (a sphere is looked over again only once it has moved far enough, and a body only once it
// has walked far enough): the body is inside the sphere exactly in the frames they overlap.
TEST_F(KeptShapes, ASphereAndABodyWalkingThroughEachOtherMeetExactlyWhenTheyOverlap) {
    const struct {
        float bodyStep, sphereStep;
    } paces[] = {{0, -0.07f},     {0, -0.31f},    {0.3f, -0.05f},   {0.05f, -0.05f},
                 {0.13f, -0.11f}, {0.02f, -0.2f}, {-0.04f, -0.09f}, {0.21f, 0}};
    for (const auto& pace : paces) {
        const std::string how = fmt::format("body {}, sphere {} a frame", pace.bodyStep, pace.sphereStep);
        g_seen.clear();
        GameObject& role = GameObject::Create("role");
        AddCapsule(role);
        GameObject& scare = GameObject::Create("scare");
        const float start = pace.sphereStep < 0 ? 4.03f : -4.03f;
        scare.transform().SetPosition({start, 1, 0.2f});
        auto& sphere = scare.AddComponent<engine::SphereCollider>();
        sphere.isTrigger(true);
        sphere.radius(1);
        scare.AddComponent<TriggerNotes>();
        if (pace.sphereStep == 0) role.transform().SetPosition({-4.03f, 0, 0});
        StepFrames(1);
        bool inside = false;
        for (int frame = 0; frame < 300; ++frame) {
            role.transform().SetPosition(role.transform().position() + Vector3(pace.bodyStep, 0, 0));
            scare.transform().SetPosition(scare.transform().position() + Vector3(pace.sphereStep, 0, 0));
            StepFrames(1);
            for (const std::string& e : g_seen)
                inside = e == "scare enter role";
            g_seen.clear();
            const Vector3 gap = scare.transform().position() - role.transform().position();
            const float apart = std::hypot(gap.x, gap.z);
            if (std::abs(apart - 1.4f) < 1e-3f) continue;  // too close to call
            ASSERT_EQ(inside, apart < 1.4f) << how << ", frame " << frame << ", " << apart << " apart";
        }
        engine::DestroyImmediate(&role);
        engine::DestroyImmediate(&scare);
    }
}

// A body whose capsule stands off its object's axis goes in and out of a volume by turning alone;
// one tilted is tested exactly against the volume, not by the boxes. Volumes turned about the
// vertical and not are both looked at.
TEST_F(KeptShapes, TurningAndTiltedBodiesEnterAndLeaveTheRightVolumes) {
    for (const float volumeTurn : {0.0f, 90.0f, 30.0f}) {
        const std::string how = fmt::format("volume turned {}", volumeTurn);
        g_seen.clear();
        GameObject& door = GameObject::Create("door");
        door.transform().SetLocalEulerAngles({0, volumeTurn, 0});
        auto& box = door.AddComponent<engine::BoxCollider>();
        box.isTrigger(true);
        box.size({4, 2, 4});
        door.AddComponent<TriggerNotes>();
        GameObject& role = GameObject::Create("role");
        role.transform().SetPosition(door.transform().TransformPoint({3.5f, 0, 0}));
        role.transform().SetLocalEulerAngles({0, volumeTurn, 0});
        auto& cc = role.AddComponent<engine::CharacterController>();
        cc.center({-1.5f, 0.3f, 0});  // in the volume's frame: the capsule at x = 2, radius 0.3
        cc.radius(0.3f);
        cc.height(1);
        StepFrames(1);
        EXPECT_EQ(g_seen, (Events{"door enter role"})) << how;
        g_seen.clear();

        const struct {
            float turn;  // about the vertical, from the start
            bool inside;
        } turns[] = {{180, false}, {170, false}, {0, true}, {90, false},
                     {-10, true},  {-90, false}, {0, true}};
        bool inside = true;
        for (const auto& t : turns) {
            role.transform().SetLocalEulerAngles({0, volumeTurn + t.turn, 0});
            StepFrames(1);
            const Events expected = t.inside == inside ? Events{}
                                    : t.inside         ? Events{"door enter role"}
                                                       : Events{"door exit role"};
            EXPECT_EQ(g_seen, expected) << how << ", turned " << t.turn;
            g_seen.clear();
            inside = t.inside;
        }
        // Tipped towards the volume, the capsule reaches in with its cap; beside a corner its box
        // touches the volume's while the capsule stays out.
        role.transform().SetLocalEulerAngles({0, volumeTurn, 0});
        cc.center({0, 0, 0});
        cc.height(2.6f);
        role.transform().SetPosition(door.transform().TransformPoint({3.2f, 0.7f, 1.9f}));
        StepFrames(1);
        EXPECT_EQ(g_seen, Events{"door exit role"}) << how << ": upright, out";
        g_seen.clear();
        role.transform().SetLocalEulerAngles({0, volumeTurn, 80});  // tipped towards the volume
        StepFrames(1);
        EXPECT_EQ(g_seen, Events{"door enter role"}) << how << ": tipped in";
        g_seen.clear();
        role.transform().SetPosition(door.transform().TransformPoint({3.2f, 0.7f, 2.25f}));
        StepFrames(1);
        EXPECT_EQ(g_seen, Events{"door exit role"}) << how << ": beside the volume's corner";
        g_seen.clear();
        engine::DestroyImmediate(&role);
        engine::DestroyImmediate(&door);
        g_seen.clear();
    }
}

// The exact capsule-and-box test, against a fine walk along the core: a box turned about the
// vertical or tipped, cores upright, lying or slanted, near every face, edge and corner.
TEST(CapsuleAndBox, OverlapIsTheDistanceOfTheCoreToTheBox) {
    engine::Random random(5);
    const auto f = [&](float lo, float hi) { return random.Range(lo, hi); };
    int checked = 0;
    for (const Vector3 turn : {Vector3(0, 0, 0), Vector3(0, 35, 0), Vector3(20, 35, 10)}) {
        const glm::mat4 place =
            glm::translate(glm::mat4(1.0f), Vector3(1, 0.5f, -2)) * glm::mat4_cast(engine::math::Euler(turn));
        const ColliderShape box = ColliderShape::Box(place, {0.2f, 0, 0}, {3, 2, 1.5f});
        for (int i = 0; i < 3000; ++i) {
            const Vector3 at(f(-2, 4), f(-1.5f, 2.5f), f(-4.5f, 0.5f));
            const Vector3 tip =
                random.Range(0, 3) == 0 ? Vector3(0, 0, 0) : Vector3(f(-60, 60), f(-180, 180), f(-60, 60));
            const glm::mat4 m =
                glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(engine::math::Euler(tip));
            const ColliderShape capsule = ColliderShape::Capsule(m, {0, 0, 0}, 0.3f, f(0.6f, 2.4f));
            // The distance of the core to the box, walked finely in the box's frame.
            float nearest = 1e9f;
            for (int s = 0; s <= 2000; ++s) {
                const Vector3 p =
                    glm::mix(capsule.segmentA, capsule.segmentB, static_cast<float>(s) / 2000.0f);
                const Vector3 d = p - box.center;
                const Vector3 local(glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]),
                                    glm::dot(d, box.axes[2]));
                nearest =
                    std::min(nearest, glm::length(glm::max(glm::abs(local) - box.halfExtents, Vector3(0))));
            }
            if (std::abs(nearest - capsule.radius) < 2e-3f) continue;  // too close to call
            ++checked;
            EXPECT_EQ(engine::OverlapsRound(box, capsule), nearest <= capsule.radius)
                << "turn " << turn.y << ", at " << at.x << " " << at.y << " " << at.z << ", tip " << tip.x
                << " " << tip.y << " " << tip.z << ", distance " << nearest;
        }
    }
    EXPECT_GT(checked, 8000);
}

}  // namespace

namespace {

// Bodies walking in small steps (so that most frames stay within what their last test allowed),
// turning, and volumes straight, turned and round, some of them drifting every frame: after every
// frame each body is inside exactly the volumes its capsule reaches, measured along its core.
TEST_F(KeptShapes, WalkingBodiesAreInsideExactlyTheVolumesTheyReach) {
    struct Volume {
        GameObject* object;
        const Collider* shape;
    };
    std::vector<Volume> volumes;
    const struct {
        Vector3 at, size;
        float turn;
    } placed[] = {{{0, 1, 0}, {6, 2, 4}, 0},   {{5, 1, 3}, {3, 2, 3}, 30},   {{-4, 1, -3}, {2, 2, 8}, 0},
                  {{2, 1, -5}, {4, 2, 2}, 90}, {{-6, 1, 5}, {5, 2, 3}, -20}, {{0, 1, 0}, {30, 2, 30}, 0},
                  {{8, 1, -8}, {5, 2, 4}, 45}};
    for (size_t i = 0; i < std::size(placed); ++i) {
        GameObject& go = GameObject::Create(fmt::format("v{}", i));
        go.transform().SetPosition(placed[i].at);
        go.transform().SetLocalEulerAngles({0, placed[i].turn, 0});
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger(true);
        box.size(placed[i].size);
        go.AddComponent<TriggerNotes>();
        volumes.push_back({&go, &box});
    }
    // Spheres, as the scare around a ghost: one walks and stands by turns, one circles every frame.
    for (const float radius : {1.5f, 2.0f}) {
        GameObject& go = GameObject::Create(fmt::format("v{}", volumes.size()));
        go.transform().SetPosition({3, 1, -2});
        auto& sphere = go.AddComponent<engine::SphereCollider>();
        sphere.isTrigger(true);
        sphere.radius(radius);
        go.AddComponent<TriggerNotes>();
        volumes.push_back({&go, &sphere});
    }
    engine::Random random(3);
    struct Walker {
        GameObject* object;
        Vector3 step;
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < 60; ++i) {
        GameObject& go = GameObject::Create(fmt::format("b{}", i));
        go.transform().SetPosition({random.Range(-9.0f, 9.0f), 0, random.Range(-9.0f, 9.0f)});
        // A few wide ones (a cart, say), too wide for a cell of the bodies' grid.
        if (i % 20 == 0)
            AddCapsule(go).radius(1.5f);
        else
            AddCapsule(go);
        walkers.push_back({&go, {random.Range(-0.08f, 0.08f), 0, random.Range(-0.08f, 0.08f)}});
    }
    // How far the capsule is from reaching the volume (below 0: it reaches in), walked along the core.
    const auto reach = [](const Collider& body, const Collider& volume) {
        const ColliderShape cap = body.WorldShape(), shape = volume.WorldShape();
        float nearest = 1e9f;
        for (int s = 0; s <= 200; ++s) {
            const Vector3 p = glm::mix(cap.segmentA, cap.segmentB, static_cast<float>(s) / 200.0f);
            const Vector3 d = p - shape.center;
            if (shape.kind == ColliderShape::Kind::Sphere) {
                nearest = std::min(nearest, glm::length(d) - shape.radius);
                continue;
            }
            const Vector3 local(glm::dot(d, shape.axes[0]), glm::dot(d, shape.axes[1]),
                                glm::dot(d, shape.axes[2]));
            nearest =
                std::min(nearest, glm::length(glm::max(glm::abs(local) - shape.halfExtents, Vector3(0))));
        }
        return nearest - cap.radius;
    };

    std::set<std::string> inside;
    g_seen.clear();
    for (int frame = 0; frame < 400; ++frame) {
        for (Walker& w : walkers) {
            engine::Transform& t = w.object->transform();
            if (random.Range(0, 20) == 0)
                w.step = {random.Range(-0.08f, 0.08f), 0, random.Range(-0.08f, 0.08f)};
            Vector3 p = t.position() + w.step;
            if (std::abs(p.x) > 10 || std::abs(p.z) > 10) {
                w.step = -w.step;
                p = t.position() + w.step;
            }
            t.SetPosition(p);
            if (random.Range(0, 4) == 0) t.SetLocalEulerAngles({0, random.Range(-180.0f, 180.0f), 0});
        }
        // One volume drifts to and fro now and then; another jumps somewhere and stays.
        if ((frame / 10) % 2 == 0)
            volumes[1].object->transform().SetPosition(
                {5 + 3 * std::sin(static_cast<float>(frame) * 0.05f), 1, 3});
        if (frame % 10 == 9)
            volumes[6].object->transform().SetPosition(
                {random.Range(-8.0f, 8.0f), 1, random.Range(-8.0f, 8.0f)});
        // The bodies' leeways near a walking sphere are what it left them: they are still right
        // once it stands.
        if ((frame / 15) % 2 == 0)
            volumes[7].object->transform().SetPosition({3 - 4 * std::sin(static_cast<float>(frame) * 0.03f),
                                                        1, -2 + static_cast<float>(frame % 30) * 0.05f});
        const float around = static_cast<float>(frame) * 0.04f;
        volumes[8].object->transform().SetPosition({-2 + 5 * std::sin(around), 1, 5 * std::cos(around)});
        StepFrames(1);
        for (const std::string& e : g_seen) {
            const size_t enter = e.find(" enter "), exit = e.find(" exit ");
            const std::string pair = enter != std::string::npos
                                         ? e.substr(enter + 7) + " in " + e.substr(0, enter)
                                         : e.substr(exit + 6) + " in " + e.substr(0, exit);
            if (enter != std::string::npos)
                EXPECT_TRUE(inside.insert(pair).second) << "entered twice: " << pair;
            else
                EXPECT_EQ(inside.erase(pair), 1u) << "left, never entered: " << pair;
        }
        g_seen.clear();
        for (const Walker& w : walkers)
            for (const Volume& v : volumes) {
                const float gap = reach(*w.object->GetComponent<engine::CharacterController>(), *v.shape);
                if (std::abs(gap) < 2e-3f) continue;  // too close to call
                const std::string pair = w.object->name() + " in " + v.object->name();
                EXPECT_EQ(inside.count(pair), gap < 0 ? 1u : 0u)
                    << "frame " << frame << ": " << pair << ", " << gap;
            }
        if (HasFailure()) return;
    }
}

}  // namespace
