// Everything deferred that is bound to a pooled character belongs to one of its lives: a despawn
// ends that life as a destroy would, and nothing of it fires in the pool or in the next life.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Pools.h"
#include "engine/nav/NavWorld.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"

namespace {

using engine::GameObject;
using engine::Json;
using engine::Scheduler;
using engine::Vector3;

// Counts the clip events the door controller's "Open" clip raises.
struct ClipListener : engine::Component {
    int* fired = nullptr;
    bool ReceiveMessage(std::string_view name, const std::vector<engine::Value>&) override {
        if (name != "AnimatorCallBack") return false;
        if (fired) ++*fired;
        return true;
    }
};

engine::Routine CountAfterASecond(int* fired) {
    co_await engine::WaitSeconds{1.0};
    ++*fired;
}

// A pooled nurse with a child body, spawned at the lobby entrance of the navigation test scene.
class PooledLifeTest : public ::testing::Test {
  protected:
    PooledLifeTest() {
        engine::RegisterAnimComponents();
        nurse_ = engine::Template::Parse(Json::parse(R"({ "name": "Npc_HuShi",
            "children": [ { "name": "Body", "transform": { "position": [0, 1, 0] } } ] })"),
                                         "Prefab/Role/Npc_HuShi", "nurse");
    }
    engine::Pools& pools() { return world_.engine().Service<engine::Pools>(); }
    // A nurse of a pool of its own (what one case adds to it stays out of the others).
    GameObject& Spawn(const std::string& pool) {
        if (!pools().HasPool(pool)) pools().CreatePool(pool, nurse_);
        GameObject* go = pools().Spawn(pool, nullptr, Entrance());
        EXPECT_NE(go, nullptr);
        return *go;
    }
    Vector3 Entrance() { return world_.Point("Entrance"); }
    void StepSeconds(double s) { world_.engine().StepSeconds(s); }

    nav_test::NavWorld world_;
    std::shared_ptr<engine::Template> nurse_;
};

struct Arming {
    const char* what;
    bool onChild;  // bound to the child body rather than the pooled root
    // Makes the callback on `owner` (of the first life); it counts into `fired` within 3 s.
    std::function<void(GameObject& owner, int& fired)> arm;
};

const Arming kArmings[] = {
    {"timer", false,
     [](GameObject& o, int& fired) { Scheduler::Get().After(1.0, [&fired] { ++fired; }, {.owner = &o}); }},
    {"timer of a child", true,
     [](GameObject& o, int& fired) { Scheduler::Get().After(1.0, [&fired] { ++fired; }, {.owner = &o}); }},
    {"repeating timer", false,
     [](GameObject& o, int& fired) {
         Scheduler::Get().Every(0.5, [&fired](int64_t) { ++fired; }, {.owner = &o});
     }},
    {"frame call", true,
     [](GameObject& o, int& fired) {
         Scheduler::Get().FramesLater(40, [&fired] { ++fired; }, {.owner = &o});
     }},
    {"stream", false,
     [](GameObject& o, int& fired) { Scheduler::Get().EveryFrame([&fired] { ++fired; }, {.owner = &o}); }},
    {"routine", true,
     [](GameObject& o, int& fired) {
         Scheduler::Get().StartRoutine(CountAfterASecond(&fired), {.owner = &o});
     }},
    {"tween completion", true,
     [](GameObject& o, int& fired) {
         engine::tweens::LocalMove(o.transform(), {0, 2, 0}, 1.0f).OnComplete([&fired] { ++fired; });
     }},
    {"linked value tween", false,
     [](GameObject& o, int& fired) {
         engine::tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetLink(&o).OnComplete([&fired] { ++fired; });
     }},
    {"clip event", false,
     [](GameObject& o, int& fired) {
         o.AddComponent<ClipListener>().fired = &fired;
         auto& animator = o.AddComponent<engine::Animator>();
         animator.runtimeAnimatorController(engine::AnimationLibrary::Get().LoadController("Test/Anim/Door"));
         animator.SetInteger("Action", 1);  // opens: an event 0.25 s into the clip
     }},
    {"skeleton completion", true,
     [](GameObject& o, int& fired) {
         auto& head = o.AddComponent<engine::SkeletonAnimation>();
         head.skeletonData(engine::AnimationLibrary::Get().LoadSkeletonData("Test/Anim/Head"));
         head.state().AddComplete([&fired](const engine::TrackEntry&) { ++fired; });
         head.state().SetAnimation(0, "shuohua_01", false);
     }},
    {"arrival", false,
     [](GameObject& o, int& fired) {
         auto& agent = o.AddComponent<engine::NavMeshAgent>();
         agent.speed(4);
         agent.acceleration(40);
         const Vector3 target = o.transform().position() + Vector3(2, 0, 0);
         ASSERT_TRUE(agent.SetDestination(target));
         engine::Ref<engine::NavMeshAgent> walker(agent);
         Scheduler::Get().EveryLateFrame(
             [walker, target, &fired] {
                 if (engine::math::HorizontalDistance(walker->transform().position(), target) <= 0.15f)
                     ++fired;
             },
             {.owner = &o});
     }},
};

TEST_F(PooledLifeTest, CallbacksOfALifeFireWhileItLasts) {
    for (const Arming& a : kArmings) {
        GameObject& nurse = Spawn(a.what);
        int fired = 0;
        a.arm(a.onChild ? nurse.transform().GetChild(0)->gameObject() : nurse, fired);
        StepSeconds(3.0);
        EXPECT_GT(fired, 0) << a.what << " never fired while its life lasted";
        pools().Despawn(nurse);
        StepSeconds(0.1);
    }
}

TEST_F(PooledLifeTest, NothingOfALifeFiresInThePoolOrInTheNextLife) {
    for (const Arming& a : kArmings) {
        GameObject& nurse = Spawn(a.what);
        int fired = 0;
        a.arm(a.onChild ? nurse.transform().GetChild(0)->gameObject() : nurse, fired);
        ASSERT_TRUE(pools().Despawn(nurse));
        StepSeconds(3.0);
        EXPECT_EQ(fired, 0) << a.what << " of the last life fired while the nurse waited in the pool";
        ASSERT_EQ(&Spawn(a.what), &nurse) << "the spare was not reused";
        StepSeconds(3.0);
        EXPECT_EQ(fired, 0) << a.what << " of the last life fired in the next one";
        pools().Despawn(nurse);
    }
    EXPECT_EQ(Scheduler::Get().PendingCount(), 0u) << "items of ended lives were kept";
}

}  // namespace
