#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vector3;

std::vector<std::string> g_events;

// Records the trigger hooks of its object.
struct TriggerLog : engine::Component {
    void OnTriggerEnter(Component& other) override {
        g_events.push_back(gameObject().name() + " enter " + other.gameObject().name());
    }
    void OnTriggerExit(Component& other) override {
        g_events.push_back(gameObject().name() + " exit " + other.gameObject().name());
    }
};

using Events = std::vector<std::string>;

class Triggers : public testing_support::EngineTest {
  protected:
    Triggers() {
        g_events.clear();
        door = &GameObject::Create("door");
        auto& box = door->AddComponent<engine::BoxCollider>();
        box.isTrigger(true);
        box.size({4, 2, 4});
        door->AddComponent<TriggerLog>();
    }
    static GameObject& Role(const std::string& name, Vector3 pos) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(pos);
        auto& cc = go.AddComponent<engine::CharacterController>();
        cc.center({0, 0.3f, 0});
        cc.radius(0.3f);
        cc.height(1);
        go.AddComponent<TriggerLog>();
        return go;
    }
    static Events Take() {
        Events out;
        out.swap(g_events);
        return out;
    }
    Collider& doorBox() { return *door->GetComponent<engine::BoxCollider>(); }
    GameObject* door = nullptr;
};

TEST_F(Triggers, EnterAndExitAreRaisedOnceToBothSides) {
    GameObject& nurse = Role("nurse", {10, 0, 0});
    StepFrames(2);
    EXPECT_EQ(Take(), Events{});

    nurse.transform().SetPosition({1, 0, 0});
    StepFrames(3);
    EXPECT_EQ(Take(), (Events{"door enter nurse", "nurse enter door"}));

    nurse.transform().SetPosition({-1, 0, 1});  // still inside
    StepFrames(2);
    EXPECT_EQ(Take(), Events{});

    nurse.transform().SetPosition({2.29f, 0, 0});  // the capsule's edge still touches the box
    StepFrames(1);
    EXPECT_EQ(Take(), Events{});
    nurse.transform().SetPosition({2.31f, 0, 0});
    StepFrames(2);
    EXPECT_EQ(Take(), (Events{"door exit nurse", "nurse exit door"}));
}

TEST_F(Triggers, SubscribersCountEveryBodyThatEntersAndLeaves) {
    int inside = 0;
    std::vector<std::string> entered;
    doorBox().SubscribeTriggerEnter([&](Collider& other) {
        ++inside;
        entered.push_back(other.gameObject().name());
    });
    doorBox().SubscribeTriggerExit([&](Collider&) { --inside; });
    GameObject& a = Role("a", {0, 0, 0});
    GameObject& b = Role("b", {1, 0, 1});
    StepFrames(1);
    EXPECT_EQ(inside, 2);
    EXPECT_EQ(entered, (std::vector<std::string>{"a", "b"}));
    a.transform().SetPosition({20, 0, 0});
    StepFrames(1);
    EXPECT_EQ(inside, 1);
    b.transform().SetPosition({-20, 0, 0});
    StepFrames(1);
    EXPECT_EQ(inside, 0);
}

TEST_F(Triggers, LeavingByDeactivationDisablingOrDestructionRaisesExitAtOnce) {
    struct Case {
        const char* how;
        void (*leave)(GameObject& role);
        void (*back)(GameObject& role);
    };
    const Case cases[] = {
        {"deactivated", [](GameObject& r) { r.SetActive(false); }, [](GameObject& r) { r.SetActive(true); }},
        {"collider disabled", [](GameObject& r) { r.GetComponent<Collider>()->SetEnabled(false); },
         [](GameObject& r) { r.GetComponent<Collider>()->SetEnabled(true); }},
        {"destroyed", [](GameObject& r) { engine::Destroy(&r); }, nullptr},
        {"destroyed at once", [](GameObject& r) { engine::DestroyImmediate(&r); }, nullptr},
    };
    for (const Case& c : cases) {
        GameObject& role = Role("role", {0, 0, 0});
        StepFrames(1);
        ASSERT_EQ(Take(), (Events{"door enter role", "role enter door"})) << c.how;
        c.leave(role);
        EXPECT_EQ(Take(), (Events{"door exit role", "role exit door"})) << c.how;
        StepFrames(1);
        EXPECT_EQ(Take(), Events{}) << c.how << ": no second exit";
        if (c.back) {
            c.back(role);
            StepFrames(1);
            EXPECT_EQ(Take(), (Events{"door enter role", "role enter door"})) << c.how << ": back again";
            engine::DestroyImmediate(&role);
            Take();
        }
    }
    // The trigger itself going away lets everyone inside out.
    Role("role", {0, 0, 0});
    StepFrames(1);
    Take();
    door->SetActive(false);
    EXPECT_EQ(Take(), (Events{"door exit role", "role exit door"}));
}

TEST_F(Triggers, OnlyTriggerAndCharacterPairsTouch) {
    // A static box and a second trigger overlapping the door, and a character's own trigger sphere.
    GameObject& wall = GameObject::Create("wall");
    wall.AddComponent<engine::BoxCollider>().size({10, 10, 10});
    wall.AddComponent<TriggerLog>();
    GameObject& zone = GameObject::Create("zone");
    auto& zoneBox = zone.AddComponent<engine::BoxCollider>();
    zoneBox.isTrigger(true);
    zoneBox.size({10, 10, 10});
    zone.AddComponent<TriggerLog>();
    StepFrames(2);
    EXPECT_EQ(Take(), Events{});

    // The ghost's catch sphere (radius 0.8 at scale 9) reaches a handyman 7 units away.
    GameObject& ghost = GameObject::Create("ghost");
    ghost.transform().SetPosition({30, 0, 0});
    ghost.transform().SetLocalScale({9, 9, 9});
    auto& sphere = ghost.AddComponent<engine::SphereCollider>();
    sphere.isTrigger(true);
    sphere.radius(0.8f);
    ghost.AddComponent<TriggerLog>();
    Role("handyman", {37, 0, 0});
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"ghost enter handyman", "handyman enter ghost"}));
}

TEST_F(Triggers, HandlersMayTakeCollidersOutWhileEventsAreRaised) {
    GameObject& a = Role("a", {0, 0, 0});
    Role("b", {1, 0, 0});
    // The first enter deactivates a: its exit follows at once, and nothing is raised twice.
    engine::Ref<GameObject> aRef(&a);
    doorBox().SubscribeTriggerEnter([&](Collider& other) {
        if (other.gameObject().name() == "a") aRef->SetActive(false);
    });
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"door enter a", "a enter door", "door exit a", "a exit door", "door enter b",
                              "b enter door"}));
    StepFrames(2);
    EXPECT_EQ(Take(), Events{});
}

// A handler that destroys another body at once, while an enter or the exits of a frame are being
// raised: the trigger still hears that body leave, while the body exists.
TEST_F(Triggers, ABodyDestroyedAtOnceByAHandlerStillLeavesItsTriggers) {
    struct Case {
        const char* when;
        bool exits;  // b is destroyed while the frame's exits are raised, else during a's enter
        Events seen;
    };
    const Case cases[] = {
        {"during an enter", false, {"door exit b", "b exit door", "door enter a", "a enter door"}},
        {"during the exits", true, {"door exit b", "b exit door", "door exit a", "a exit door"}},
    };
    for (const Case& c : cases) {
        GameObject* a = c.exits ? &Role("a", {-1, 0, 0}) : nullptr;
        GameObject& b = Role("b", {1, 0, 0});
        StepFrames(1);
        Take();
        engine::Ref<GameObject> bRef(&b);
        auto kill = [bRef](Collider& other) {
            if (other.gameObject().name() == "a" && bRef) engine::DestroyImmediate(bRef.Get());
        };
        engine::Subscription sub;
        if (c.exits) {
            sub = doorBox().SubscribeTriggerExit(kill);
            // Both walk out in the same frame: a's exit comes first (it was created first).
            a->transform().SetPosition({20, 0, 0});
            b.transform().SetPosition({-20, 0, 0});
        } else {
            sub = doorBox().SubscribeTriggerEnter(kill);
            a = &Role("a", {-1, 0, 0});
        }
        StepFrames(1);
        EXPECT_EQ(Take(), c.seen) << c.when;
        StepFrames(1);
        EXPECT_EQ(Take(), Events{}) << c.when << ": nothing twice";
        sub.Dispose();
        engine::DestroyImmediate(a);
        Take();
    }
}

TEST_F(Triggers, SubscriptionsEndWhenDisposedOrWhenTheirOwnerIsDestroyed) {
    GameObject& owner = GameObject::Create("owner");
    int owned = 0, disposable = 0;
    doorBox().SubscribeTriggerEnter([&](Collider&) { ++owned; }, &owner);
    const engine::Subscription sub = doorBox().SubscribeTriggerEnter([&](Collider&) { ++disposable; });
    GameObject& role = Role("role", {0, 0, 0});
    StepFrames(1);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(disposable, 1);

    engine::Destroy(&owner);
    sub.Dispose();
    role.SetActive(false);
    role.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(disposable, 1);
}

// Only colliders that moved are tested again; these are the ways a collider can move or change
// without its own position being set, each of which must still be seen.
TEST_F(Triggers, MovesThroughParentsSettingsAndReparentingAreSeen) {
    struct Case {
        const char* how;
        void (*in)(GameObject& holder, GameObject& role);
        void (*out)(GameObject& holder, GameObject& role);
        Vector3 local{0, 0, 0};  // of the role under the holder, which stands at (10, 0, 0)
    };
    const Case cases[] = {
        {"the parent moves",
         [](GameObject& holder, GameObject&) {
             holder.transform().SetPosition({0, 0, 0});
         },
         [](GameObject& holder, GameObject&) {
             holder.transform().SetPosition({10, 0, 0});
         }},
        {"the parent turns",
         [](GameObject& holder, GameObject&) {
             holder.transform().SetLocalEulerAngles({0, 180, 0});
         },
         [](GameObject& holder, GameObject&) {
             holder.transform().SetLocalEulerAngles({0, 0, 0});
         },
         {10, 0, 0}},
        {"the capsule grows",
         [](GameObject&, GameObject& role) { role.GetComponent<engine::CharacterController>()->radius(8); },
         [](GameObject&, GameObject& role) {
             role.GetComponent<engine::CharacterController>()->radius(0.3f);
         }},
        {"the capsule's centre shifts",
         [](GameObject&, GameObject& role) {
             role.GetComponent<engine::CharacterController>()->center({-10, 0.3f, 0});
         },
         [](GameObject&, GameObject& role) {
             role.GetComponent<engine::CharacterController>()->center({0, 0.3f, 0});
         }},
        {"a new grandparent carries it in",
         [](GameObject& holder, GameObject&) {
             GameObject& grand = GameObject::Create("grand");
             holder.transform().SetParent(&grand.transform(), false);
             grand.transform().SetPosition({-10, 0, 0});
         },
         [](GameObject& holder, GameObject&) {
             holder.transform().parent()->SetPosition({0, 0, 0});
         }},
        {"it is put under another parent",
         [](GameObject&, GameObject& role) { role.transform().SetParent(nullptr, false); },
         [](GameObject& holder, GameObject& role) {
             role.transform().SetParent(&holder.transform(), false);
         }},
    };
    for (const Case& c : cases) {
        GameObject& holder = GameObject::Create("holder");
        holder.transform().SetPosition({10, 0, 0});
        GameObject& role = Role("role", {0, 0, 0});
        role.transform().SetParent(&holder.transform(), false);
        role.transform().SetLocalPosition(c.local);
        StepFrames(2);
        EXPECT_EQ(Take(), Events{}) << c.how << ": starts outside";
        c.in(holder, role);
        StepFrames(1);
        EXPECT_EQ(Take(), (Events{"door enter role", "role enter door"})) << c.how;
        StepFrames(3);
        EXPECT_EQ(Take(), Events{}) << c.how << ": staying inside raises nothing more";
        c.out(holder, role);
        StepFrames(1);
        EXPECT_EQ(Take(), (Events{"door exit role", "role exit door"})) << c.how;
        engine::DestroyImmediate(&role);
        engine::DestroyImmediate(&holder);
        Take();
    }
}

// A body that moves while it takes no part is tested where it is once it takes part again; one
// moved and taken out in the same frame raises nothing.
TEST_F(Triggers, BodiesMovedWhileOutOrAsTheyLeaveAreSeenRightly) {
    struct Case {
        const char* how;
        void (*out)(GameObject& role);
        void (*back)(GameObject& role);
    };
    const Case cases[] = {
        {"deactivated", [](GameObject& role) { role.SetActive(false); },
         [](GameObject& role) { role.SetActive(true); }},
        {"its capsule disabled",
         [](GameObject& role) { role.GetComponent<engine::CharacterController>()->SetEnabled(false); },
         [](GameObject& role) { role.GetComponent<engine::CharacterController>()->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        GameObject& role = Role("role", {10, 0, 0});
        StepFrames(2);
        c.out(role);
        role.transform().SetPosition({0, 0, 0});
        StepFrames(2);
        EXPECT_EQ(Take(), Events{}) << c.how << ": moved in while out";
        c.back(role);
        StepFrames(1);
        EXPECT_EQ(Take(), (Events{"door enter role", "role enter door"})) << c.how << ": back in place";
        c.out(role);
        EXPECT_EQ(Take(), (Events{"door exit role", "role exit door"})) << c.how;
        role.transform().SetPosition({10, 0, 0});
        c.back(role);
        role.transform().SetPosition({0, 0, 0});
        c.out(role);
        StepFrames(2);
        EXPECT_EQ(Take(), Events{}) << c.how << ": moved and taken out in one frame";
        engine::DestroyImmediate(&role);
    }
    for (const bool immediate : {false, true}) {
        GameObject& role = Role("role", {10, 0, 0});
        StepFrames(2);
        role.transform().SetPosition({0, 0, 0});
        if (immediate)
            engine::DestroyImmediate(&role);
        else
            engine::Destroy(&role);
        StepFrames(2);
        EXPECT_EQ(Take(), Events{}) << "moved in and destroyed in one frame";
    }
}

TEST_F(Triggers, ATriggerThatMovesOverStillBodiesAndBackRaisesEachOnce) {
    GameObject& a = Role("a", {20, 0, 0});
    GameObject& b = Role("b", {21, 0, 0});
    Role("far", {-20, 0, 0});
    StepFrames(1);
    door->transform().SetPosition({20, 0, 0});
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"door enter a", "a enter door", "door enter b", "b enter door"}));
    StepFrames(5);
    EXPECT_EQ(Take(), Events{}) << "nothing moved";
    b.transform().SetPosition({0, 0, 0});
    door->transform().SetPosition({0, 0, 0});  // both sides of one pair moved in the same frame
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"door exit a", "a exit door"})) << "b came along with the door";
    a.SetActive(false);
    StepFrames(1);
    EXPECT_EQ(Take(), Events{}) << "a was no longer inside";
}

// However many bodies move in one frame, each enters and leaves alike.
TEST_F(Triggers, ManyOrFewBodiesMovingAtOnceEnterAndLeaveAlike) {
    for (const int count : {1, 5, 40}) {
        std::vector<GameObject*> roles;
        for (int i = 0; i < count; ++i)
            roles.push_back(&Role(fmt::format("r{}", i), {30.0f + static_cast<float>(i), 0, 0}));
        StepFrames(1);
        for (int i = 0; i < count; ++i)
            roles[static_cast<size_t>(i)]->transform().SetPosition({static_cast<float>(i % 3) - 1, 0, 0});
        StepFrames(1);
        EXPECT_EQ(Take().size(), static_cast<size_t>(2 * count)) << count << " moved in";
        for (GameObject* r : roles)
            r->transform().SetPosition({-30, 0, 0});
        StepFrames(1);
        const Events out = Take();
        EXPECT_EQ(out.size(), static_cast<size_t>(2 * count)) << count << " moved out";
        EXPECT_TRUE(std::all_of(out.begin(), out.end(),
                                [](const std::string& e) { return e.find(" exit ") != std::string::npos; }));
        for (GameObject* r : roles)
            engine::DestroyImmediate(r);
    }
}

// However many volumes move in one frame, each pair with a body that stayed begins and ends alike.
TEST_F(Triggers, ManyOrFewVolumesMovingAtOnceEnterAndLeaveAlike) {
    for (const int count : {1, 5, 12}) {
        std::vector<GameObject*> bodies, volumes;
        for (int i = 0; i < count; ++i) {
            const float x = 10.0f * static_cast<float>(i);
            bodies.push_back(&Role(fmt::format("r{}", i), {x, 0, 40}));
            GameObject& v = GameObject::Create(fmt::format("v{}", i));
            v.transform().SetPosition({x, 0, -40});
            auto& box = v.AddComponent<engine::BoxCollider>();
            box.isTrigger(true);
            box.size({2, 2, 2});
            volumes.push_back(&v);
        }
        StepFrames(1);
        Take();
        for (int i = 0; i < count; ++i)
            volumes[static_cast<size_t>(i)]->transform().SetPosition({10.0f * static_cast<float>(i), 0, 40});
        StepFrames(1);
        EXPECT_EQ(Take().size(), static_cast<size_t>(count)) << count << " moved over a body each";
        for (GameObject* v : volumes)
            v->transform().SetPosition({0, 0, -40});
        StepFrames(1);
        const Events out = Take();
        EXPECT_EQ(out.size(), static_cast<size_t>(count)) << count << " moved away";
        EXPECT_TRUE(std::all_of(out.begin(), out.end(),
                                [](const std::string& e) { return e.find(" exit ") != std::string::npos; }));
        for (GameObject* go : bodies)
            engine::DestroyImmediate(go);
        for (GameObject* go : volumes)
            engine::DestroyImmediate(go);
    }
}

// A pooled character leaves at once when put away and, back in a new life where the trigger is,
// enters again even though its position was set while it was away.
TEST_F(Triggers, APooledBodyLeavesWhenPutAwayAndEntersAgainWhereItComesBack) {
    GameObject& role = Role("role", {0, 0, 0});
    StepFrames(1);
    Take();
    role.SetActive(false);
    EXPECT_EQ(Take(), (Events{"door exit role", "role exit door"}));
    role.BeginNewLife();
    role.transform().SetPosition({1, 0, 1});
    role.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"door enter role", "role enter door"}));
    role.SetActive(false);
    Take();
    role.transform().SetPosition({30, 0, 0});
    role.SetActive(true);
    StepFrames(2);
    EXPECT_EQ(Take(), Events{}) << "back outside: nothing";
}

// Volumes of every size over the whole floor (across cell borders, at negative places, one far
// larger than the rest), bodies jumping about (many at once, then few) and volumes moving now and
// then: after every frame the bodies are inside exactly the volumes whose floor rectangle holds
// them. Volume edges lie on odd metres and bodies (radius 0.9, some across a cell border) on even
// ones, so inside is never a close call.
TEST_F(Triggers, BodiesAnywhereAreInsideExactlyTheVolumesThatHoldThem) {
    struct Volume {
        GameObject* object;
        Vector3 at, size;
    };
    std::vector<Volume> volumes{{door, {1, 0, 1}, {4, 2, 4}}};
    door->transform().SetPosition({1, 0, 1});
    engine::Random random(7);
    // An even place for an odd half size, an odd one for an even half size.
    const auto place = [&](Volume& v, int32_t half) {
        const auto axis = [&](float size) {
            const int32_t even = 2 * random.Range(-half, half);
            return static_cast<float>(static_cast<int32_t>(size / 2) % 2 == 0 ? even + 1 : even);
        };
        v.at = Vector3(axis(v.size.x), 0, axis(v.size.z));
        v.object->transform().SetPosition(v.at);
    };
    // The last, as large as a hall, moves now and then too: it looks over the bodies of many cells.
    const std::vector<Vector3> sizes{{2, 2, 2},  {14, 2, 10},   {4, 2, 4},   {6, 2, 2},
                                     {2, 2, 12}, {10, 2, 6},    {8, 2, 8},   {2, 2, 2},
                                     {16, 2, 4}, {400, 2, 400}, {200, 2, 60}};
    for (size_t i = 0; i < sizes.size(); ++i) {
        GameObject& go = GameObject::Create(fmt::format("v{}", i));
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger(true);
        box.size(sizes[i]);
        volumes.push_back({&go, {0, 0, 0}, sizes[i]});
        place(volumes.back(), sizes[i].x > 100 ? 0 : 15);
    }
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 40; ++i) {
        GameObject& go = GameObject::Create(fmt::format("b{}", i));
        auto& cc = go.AddComponent<engine::CharacterController>();
        cc.center({0, 0.3f, 0});
        cc.radius(0.9f);
        cc.height(2);
        go.AddComponent<TriggerLog>();
        bodies.push_back(&go);
    }
    const auto jump = [&](GameObject& body) {
        body.transform().SetPosition(Vector3(static_cast<float>(2 * random.Range(-20, 20)), 0,
                                             static_cast<float>(2 * random.Range(-20, 20))));
    };
    for (GameObject* body : bodies)
        jump(*body);

    using Inside = std::set<std::pair<std::string, std::string>>;
    Inside inside;
    // First many bodies jump each frame; then only one or two do while a volume moves every other
    // frame, so that the moved colliders' own pairs are looked up rather than all pairs walked.
    for (int frame = 0; frame < 240; ++frame) {
        const bool crowd = frame < 120;
        for (GameObject* body : bodies)
            if (random.Range(0, crowd ? 3 : 25) == 0) jump(*body);
        if (frame % (crowd ? 10 : 2) == 1) place(volumes[static_cast<size_t>(random.Range(1, 9))], 15);
        if (frame % 20 == 7) place(volumes.back(), 15);
        StepFrames(1);
        for (const std::string& e : Take()) {
            if (e[0] != 'b') continue;
            const size_t enter = e.find(" enter "), exit = e.find(" exit ");
            if (enter != std::string::npos)
                EXPECT_TRUE(inside.emplace(e.substr(0, enter), e.substr(enter + 7)).second) << "twice: " << e;
            else
                EXPECT_EQ(inside.erase({e.substr(0, exit), e.substr(exit + 6)}), 1u)
                    << "never entered: " << e;
        }
        Inside expected;
        for (GameObject* body : bodies) {
            const Vector3 p = body->transform().position();
            for (const Volume& v : volumes)
                if (std::abs(p.x - v.at.x) < v.size.x / 2 && std::abs(p.z - v.at.z) < v.size.z / 2)
                    expected.emplace(body->name(), v.object->name());
        }
        ASSERT_EQ(inside, expected) << "frame " << frame;
    }
}

}  // namespace
