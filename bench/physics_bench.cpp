// Physics costs in a hospital-sized scene: ray casts against 500 colliders (taps and camera
// corner rays), and the trigger tests of a frame with 300 moving characters among the rooms'
// and doors' trigger volumes (running about, and walking).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A 120 x 120 floor with 40 room boxes and 60 door triggers, furniture boxes, a few coins on the
// "Money" layer, and `roles` characters (a capsule each, under a parent like pooled roles).
struct Hospital {
    explicit Hospital(int roles, int furniture) {
        engine.scenes().CreateEmptyScene("Bench");
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-60, 60);
        GameObject& ground = GameObject::Create("ground");
        ground.SetLayer(engine::LayerMask::NameToLayer("CameraLook"));
        ground.AddComponent<engine::BoxCollider>().size({120, 0.1f, 120});
        for (int i = 0; i < 40; ++i)
            Trigger("room", {pos(rng), 1, pos(rng)}, {12, 2, 10}, "Department");
        for (int i = 0; i < 60; ++i)
            Trigger("door", {pos(rng), 1, pos(rng)}, {2, 2, 1}, "DoorBox");
        for (int i = 0; i < furniture; ++i) {
            GameObject& go = GameObject::Create("furniture");
            go.transform().SetPosition({pos(rng), 0.5f, pos(rng)});
            go.transform().SetEulerAngles({0, pos(rng) * 3, 0});
            go.AddComponent<engine::BoxCollider>().size({1.5f, 1, 1});
        }
        for (int i = 0; i < 20; ++i) {
            GameObject& coin = GameObject::Create("coin");
            coin.SetLayer(engine::LayerMask::NameToLayer("Money"));
            coin.transform().SetPosition({pos(rng), 0.3f, pos(rng)});
            coin.AddComponent<engine::SphereCollider>().radius(0.3f);
        }
        GameObject& roleParent = GameObject::Create("roles");
        for (int i = 0; i < roles; ++i) {
            GameObject& role = GameObject::Create("role", &roleParent.transform());
            role.SetLayer(engine::LayerMask::NameToLayer("Role"));
            role.transform().SetPosition({pos(rng), 0, pos(rng)});
            role.transform().SetLocalScale({2, 2, 2});
            auto& cc = role.AddComponent<engine::CharacterController>();
            cc.center({0, 0.3f, 0});
            cc.radius(0.3f);
            cc.height(1);
            this->roles.push_back(&role);
            velocity.push_back({pos(rng) / 60, 0, pos(rng) / 60});
        }
        GameObject& cam = GameObject::Create("Main Camera");
        cam.transform().SetPosition({0, 30, -30});
        cam.transform().SetEulerAngles({45, 0, 0});
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 13;
    }
    void Trigger(const char* name, Vector3 p, Vector3 size, const char* layer) {
        GameObject& go = GameObject::Create(name);
        go.SetLayer(engine::LayerMask::NameToLayer(layer));
        go.transform().SetPosition(p);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger(true);
        box.size(size);
        box.SubscribeTriggerEnter([this](engine::Collider&) { ++enters; });
    }
    // Walks every character a step, bouncing off the floor's edges.
    void Walk() {
        for (size_t i = 0; i < roles.size(); ++i) {
            engine::Transform& t = roles[i]->transform();
            Vector3 p = t.localPosition() + velocity[i];
            if (p.x < -60 || p.x > 60) velocity[i].x = -velocity[i].x;
            if (p.z < -60 || p.z > 60) velocity[i].z = -velocity[i].z;
            t.SetLocalPosition(p);
        }
    }
    engine::Engine engine;
    std::vector<GameObject*> roles;
    std::vector<Vector3> velocity;
    engine::Camera* camera = nullptr;
    int64_t enters = 0;
};

// Taps' rays through random pointer positions, against every layer but "Ignore Raycast".
void CastTapRays(benchmark::State& state, Hospital& h) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(0, 1080), y(0, 1920);
    int64_t hits = 0;
    for (auto _ : state) {
        const engine::Ray ray = h.camera->ScreenPointToRay(engine::Vector2(x(rng), y(rng)));
        hits += engine::Physics::Raycast(ray, 999).has_value();
    }
    state.counters["colliders"] = static_cast<double>(h.engine.Service<engine::Physics>().colliderCount());
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// One tap's ray, against every layer but "Ignore Raycast".
void RaycastAgainst500Colliders(benchmark::State& state) {
    Hospital h(300, 100);  // with rooms, doors, coins and the ground: about 520 colliders
    CastTapRays(state, h);
}
BENCHMARK(RaycastAgainst500Colliders);

// The same after a trigger phase, as in a game frame: the colliders that stood still since keep
// their shapes.
void RaycastAgainst500CollidersAfterTheTriggerPhase(benchmark::State& state) {
    Hospital h(300, 100);
    h.engine.Service<engine::Physics>().OnTriggers();
    CastTapRays(state, h);
}
BENCHMARK(RaycastAgainst500CollidersAfterTheTriggerPhase);

// The same scene, a ray on one layer (the coins): the mask filters before any shape is built.
void RaycastOneLayer(benchmark::State& state) {
    Hospital h(300, 100);
    const int32_t mask = engine::LayerMask::GetMask({"Money"});
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(0, 1080), y(0, 1920);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            engine::Physics::Raycast(h.camera->ScreenPointToRay(engine::Vector2(x(rng), y(rng))), 500, mask));
}
BENCHMARK(RaycastOneLayer);

// The trigger phase of one frame: 300 characters walk, then every trigger pair is tested.
void TriggerTestsWith300MovingCharacters(benchmark::State& state) {
    Hospital h(300, 100);
    engine::Physics& physics = h.engine.Service<engine::Physics>();
    physics.OnTriggers();
    for (auto _ : state) {
        h.Walk();
        physics.OnTriggers();
    }
    state.counters["pairs"] = static_cast<double>(physics.triggerPairCount());
    state.counters["enters/frame"] = static_cast<double>(h.enters) / static_cast<double>(state.iterations());
}
BENCHMARK(TriggerTestsWith300MovingCharacters);

// The same, with the characters walking as they do in the game (some 1.5 m a second at 60
// frames a second, facing where they go): most steps stay within what their last test allowed.
void TriggerTestsWith300WalkingCharacters(benchmark::State& state) {
    Hospital h(300, 100);
    for (Vector3& v : h.velocity)
        v = glm::normalize(v + Vector3(1e-3f, 0, 0)) * 0.025f;
    engine::Physics& physics = h.engine.Service<engine::Physics>();
    physics.OnTriggers();
    int64_t frame = 0;
    for (auto _ : state) {
        h.Walk();
        // A few turn a little every frame.
        for (size_t i = static_cast<size_t>(frame % 10); i < h.roles.size(); i += 10) {
            engine::Transform& t = h.roles[i]->transform();
            t.SetLocalEulerAngles({0, static_cast<float>(frame % 360), 0});
        }
        ++frame;
        physics.OnTriggers();
    }
    state.counters["pairs"] = static_cast<double>(physics.triggerPairCount());
    state.counters["enters/frame"] = static_cast<double>(h.enters) / static_cast<double>(state.iterations());
}
BENCHMARK(TriggerTestsWith300WalkingCharacters);

// A whole engine frame of that scene, for scale.
void FrameWith300MovingCharacters(benchmark::State& state) {
    Hospital h(300, 100);
    for (auto _ : state) {
        h.Walk();
        h.engine.Step();
    }
}
BENCHMARK(FrameWith300MovingCharacters);

}  // namespace

BENCHMARK_MAIN();
