#pragma once
// The navigation test scene (assets/Scenes/NavTest.json) loaded in a fresh engine: a 60 x 40
// lobby, two walled rooms with 2-wide doors (room B's door is a "staff" area), a pillar, a road
// along the south edge, a parking lot beside it and a floor island nobody can reach.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace nav_test {

using engine::NavMesh;
using engine::NavMeshAgent;
using engine::Vector3;

class NavWorld {
  public:
    explicit NavWorld(double fixedDelta = 1.0 / 60.0) : NavWorld(fixedDelta, {}) {}
    // With a data folder, the meshes are cached there (the meshes are built at their first use).
    explicit NavWorld(const std::filesystem::path& dataFolder) : NavWorld(1.0 / 60.0, dataFolder) {}

    NavWorld(double fixedDelta, const std::filesystem::path& dataFolder)
        : engine_(std::make_unique<engine::Engine>(engine::Engine::Options{true, fixedDelta, 1})) {
        engine::log::ClearCaptured();
        if (!dataFolder.empty()) {
            engine::PlatformSettings settings;
            settings.dataFolder = dataFolder;
            engine::Platform::Get().Configure(std::move(settings));
        }
        NavMesh::RegisterComponentTypes();
        engine_->Service<engine::Assets>();
        EXPECT_TRUE(engine_->scenes().LoadScene("NavTest"));
    }

    engine::Engine& engine() { return *engine_; }
    NavMesh& mesh() { return NavMesh::Current(); }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* found = engine_->scenes().activeScene().Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    Vector3 Point(const std::string& name) { return Find("Points/" + name).transform().position(); }
    int32_t Area(const std::string& name) { return mesh().GetAreaFromName(name); }
    int32_t AllBut(const std::string& area) { return NavMesh::AllAreas & ~(1 << Area(area)); }

    // A new agent of the game's walking settings (agent type 0, every area but "Not Walkable").
    NavMeshAgent& Walker(const Vector3& at, float speed = 2, float acceleration = 20) {
        engine::GameObject& go = engine::GameObject::Create("walker");
        go.transform().SetPosition(at);
        NavMeshAgent& agent = go.AddComponent<NavMeshAgent>();
        agent.areaMask(AllBut("Not Walkable"));
        agent.speed(speed);
        agent.acceleration(acceleration);
        agent.angularSpeed(800);
        return agent;
    }

    // Walks as the game's moving state does: destination, resume, then after every frame the
    // horizontal arrival test, stopping the agent once it is within `reach`. The seconds taken,
    // or -1 when it has not arrived after `limit` seconds.
    double WalkTo(NavMeshAgent& agent, const Vector3& target, float reach = 0.15f, double limit = 60) {
        if (!agent.SetDestination(target)) return -1;
        agent.isStopped(false);
        const double start = engine_->time().time;
        while (engine_->time().time - start < limit) {
            engine_->Step();
            if (engine::math::HorizontalDistance(agent.transform().position(), target) <= reach) {
                agent.isStopped(true);
                return engine_->time().time - start;
            }
        }
        return -1;
    }
    // Steps until the agent stands still (or `limit` seconds pass).
    void WalkOut(NavMeshAgent& agent, double limit = 60) {
        const double start = engine_->time().time;
        engine_->Step();
        while (engine_->time().time - start < limit &&
               (agent.pathPending() || engine::math::Distance(agent.velocity(), Vector3(0)) > 0))
            engine_->Step();
    }

  private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace nav_test
