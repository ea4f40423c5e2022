#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

std::vector<std::string> g_calls;

struct Walker : engine::Component {
    explicit Walker(std::string n = "w") : name(std::move(n)) {}
    std::string name;
    void Update() override { g_calls.push_back(name + ".Update"); }
};
// Inherits its update from Walker.
struct Nurse : Walker {
    using Walker::Walker;
};
struct Follower : engine::Component {
    void LateUpdate() override { g_calls.push_back("f.LateUpdate"); }
};
// Hooks of its own, but nothing per frame.
struct Bed : engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class UpdateVisit : public testing_support::EngineTest {
  protected:
    UpdateVisit() { g_calls.clear(); }
    size_t Visited(bool late) { return engine().UpdatedComponentCount(late); }
};

using Calls = std::vector<std::string>;

TEST_F(UpdateVisit, OnlyComponentsWithAnUpdateOfTheirKindAreVisited) {
    GameObject::Create("a").AddComponent<Walker>("a");
    GameObject::Create("n").AddComponent<Nurse>("n");
    GameObject::Create("f").AddComponent<Follower>();
    for (int i = 0; i < 3; ++i)
        GameObject::Create("bed").AddComponent<Bed>();
    StepFrames(2);
    EXPECT_EQ(Visited(false), 2u) << "the walker and the nurse";
    EXPECT_EQ(Visited(true), 1u) << "the follower";
    g_calls.clear();
    StepFrames(1);
    EXPECT_EQ(g_calls, (Calls{"a.Update", "n.Update", "f.LateUpdate"}));

    // Once the engine knows a type has no update, a new one is never visited.
    GameObject::Create("bed").AddComponent<Bed>();
    GameObject::Create("f2").AddComponent<Follower>();
    EXPECT_EQ(Visited(false), 2u);
    EXPECT_EQ(Visited(true), 2u);
}

// One never active is not visited at all (a pooled model waiting in its pool); once active it
// updates in creation order among the others.
TEST_F(UpdateVisit, AComponentFirstSeenInactiveStillUpdatesOnceActive) {
    GameObject& ward = GameObject::Create("ward");
    ward.SetActive(false);
    GameObject::Create("x", &ward.transform()).AddComponent<Walker>("x");
    GameObject::Create("y").AddComponent<Walker>("y");
    StepFrames(2);
    EXPECT_EQ(g_calls, (Calls{"y.Update", "y.Update"}));
    EXPECT_EQ(Visited(false), 1u) << "only the active walker";
    g_calls.clear();
    ward.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(g_calls, (Calls{"x.Update", "y.Update"}));
    EXPECT_EQ(Visited(false), 2u);
}

// A pool fills itself with copies made active and put away at once, before their start: they
// wait outside the walks, and one taken out later updates in its creation place.
TEST_F(UpdateVisit, ACopyPutAwayBeforeItsStartWaitsOutsideTheWalks) {
    GameObject::Create("a").AddComponent<Walker>("a");
    std::vector<GameObject*> pooled;
    for (int i = 0; i < 3; ++i) {
        GameObject& copy = GameObject::Create("copy");
        copy.AddComponent<Walker>("copy" + std::to_string(i));
        copy.AddComponent<Follower>();
        copy.SetActive(false);
        pooled.push_back(&copy);
    }
    GameObject::Create("z").AddComponent<Walker>("z");
    StepFrames(2);
    EXPECT_EQ(Visited(false), 2u) << "the copies in the pool are walked";
    EXPECT_EQ(Visited(true), 0u);
    g_calls.clear();
    pooled[1]->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(g_calls, (Calls{"a.Update", "copy1.Update", "z.Update", "f.LateUpdate"}));
    EXPECT_EQ(Visited(false), 3u);
    EXPECT_EQ(Visited(true), 1u);
}

TEST_F(UpdateVisit, UpdatesKeepCreationOrderThroughRemovalsAndCompaction) {
    // Enough removals that the lists close their holes at the end of the frame.
    std::vector<GameObject*> all;
    for (int i = 0; i < 600; ++i) {
        GameObject& go = GameObject::Create("o");
        go.AddComponent<Walker>(std::to_string(i));
        go.AddComponent<Bed>();
        all.push_back(&go);
    }
    StepFrames(1);
    for (int i = 0; i < 600; ++i)
        if (i % 5 != 0) engine::Destroy(all[static_cast<size_t>(i)]);
    StepFrames(1);
    GameObject::Create("late").AddComponent<Walker>("late");
    StepFrames(1);
    g_calls.clear();
    StepFrames(1);
    Calls expected;
    for (int i = 0; i < 600; i += 5)
        expected.push_back(std::to_string(i) + ".Update");
    expected.push_back("late.Update");
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(engine().ComponentCount(), 2u * 120 + 1);
}

}  // namespace

// Messages: the same rule as updates, for components without a handler of their own.
struct Listener : engine::Component {
    explicit Listener(std::string n) : name(std::move(n)) {}
    std::string name;
    bool ReceiveMessage(std::string_view message, const std::vector<engine::Value>&) override {
        g_calls.push_back(name + "." + std::string(message));
        return message == "OverCall";
    }
};
// Inherits its handler from Listener.
struct LoudListener : Listener {
    using Listener::Listener;
};

TEST_F(UpdateVisit, MessagesReachEveryHandlerEveryTimePastComponentsWithout) {
    GameObject& obj = GameObject::Create("nurse");
    obj.AddComponent<Bed>();
    obj.AddComponent<Listener>("l");
    obj.AddComponent<Bed>();
    obj.AddComponent<LoudListener>("loud");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(obj.SendMessage("OverCall"));
        EXPECT_FALSE(obj.SendMessage("Step"));
    }
    EXPECT_EQ(g_calls, (Calls{"l.OverCall", "loud.OverCall", "l.Step", "loud.Step", "l.OverCall",
                              "loud.OverCall", "l.Step", "loud.Step"}));

    // One added later hears the next message; one destroyed hears none.
    g_calls.clear();
    obj.AddComponent<Listener>("late");
    engine::Destroy(obj.GetComponent<LoudListener>());
    obj.SendMessage("OverCall");
    EXPECT_EQ(g_calls, (Calls{"l.OverCall", "late.OverCall"}));
}
