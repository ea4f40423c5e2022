/*
 * Checks the order and timing of component hooks. Recorder components append their name and hook
 * to one shared list, and a test takes that list after each change or frame and compares it with
 * the exact calls expected. Taking also empties the list, so each comparison covers just what
 * happened since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Shared by all recorders, so calls from different objects land in one order; the fixture empties
// it before each test.
std::vector<std::string> g_calls;

struct Recorder : engine::Component {
    explicit Recorder(std::string n) : name(std::move(n)) {}
    std::string name;
    bool throwInUpdate = false;
    void Log(const char* hook) { g_calls.push_back(name + "." + hook); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        Log("Update");
        // Thrown after logging, so the call is on record even when it fails.
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

class Lifecycle : public testing_support::EngineTest {
  protected:
    Lifecycle() { g_calls.clear(); }
    // Swapping with an empty vector returns the calls and leaves the list empty in one go.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(g_calls);
        return out;
    }
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, HooksRunInCreationOrderWithStartBeforeTheFirstUpdate) {
    GameObject& a = GameObject::Create("a");
    a.AddComponent<Recorder>("a");
    GameObject& b = GameObject::Create("b");
    b.AddComponent<Recorder>("b");
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    StepFrames(1);
    // Hooks run in phases: Start for both, then Update for both, then LateUpdate, not object by
    // object.
    EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    StepFrames(1);
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivationDisablesTheSubtreeAndReactivationDoesNotAwakeAgain) {
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    StepFrames(1);
    // Drops the calls from creation and the first frame, so the next comparison begins with the
    // deactivation.
    Take();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    StepFrames(1);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    parent.SetActive(true);
    StepFrames(1);
    // Neither Awake nor Start comes again, but OnEnable does.
    EXPECT_EQ(Take(), (Calls{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentOnAnInactiveObjectAwakesWhenTheObjectFirstBecomesActive) {
    GameObject& go = GameObject::Create("x");
    go.SetActive(false);
    go.AddComponent<Recorder>("x");
    // Adding the component to an inactive object runs no hook, not even Awake.
    EXPECT_TRUE(Take().empty());
    go.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"x.Awake", "x.OnEnable"}));
}

TEST_F(Lifecycle, DestroyedObjectTestsAsNoneAtOnceAndIsFreedAtTheEndOfTheFrame) {
    GameObject& parent = GameObject::Create("p");
    parent.AddComponent<Recorder>("p");
    GameObject& child = GameObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    Ref<GameObject> parentRef(parent), childRef(child);
    StepFrames(1);
    Take();

    engine::Destroy(&parent);
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_TRUE(childRef == nullptr) << "children go with their parent";
    // OnDisable runs inside Destroy, parent before child, while OnDestroy waits for the next
    // frame.
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
    EXPECT_TRUE(engine().scenes().activeScene().roots().empty());
    StepFrames(1);
    EXPECT_EQ(Take(), (Calls{"p.OnDestroy", "c.OnDestroy"})) << "no update after destroy";
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    GameObject& go = GameObject::Create("x");
    Recorder& r = go.AddComponent<Recorder>("x");
    Ref<Recorder> ref(r);
    engine::Destroy(&r);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    StepFrames(1);
    // Destroyed before its first frame, the component never gets Start or Update.
    EXPECT_EQ(Take(), (Calls{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}));
}

TEST_F(Lifecycle, AnExceptionInOneUpdateIsReportedAndTheFrameGoesOn) {
    // This object is created first and so updates first; the throw comes before the other
    // recorder's turn.
    GameObject::Create("a").AddComponent<Recorder>("a").throwInUpdate = true;
    GameObject::Create("b").AddComponent<Recorder>("b");
    std::string reported;
    engine().SetExceptionReporter([&](const std::string&, const std::exception& e) { reported = e.what(); });
    StepFrames(1);
    EXPECT_EQ(reported, "boom");
    ExpectError("boom");
    const Calls calls = Take();
    // The other recorder was still updated in the frame that had the exception.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "b.Update"), calls.end());
}

TEST_F(Lifecycle, ApplicationEventsReachComponentsAtTheStartOfTheNextFrame) {
    struct Listener : engine::Component {
        std::vector<std::string> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    Listener& l = GameObject::Create("l").AddComponent<Listener>();
    engine().Post(engine::AppEvent::FocusLost);
    engine().Post(engine::AppEvent::Paused);
    engine().Post(engine::AppEvent::Quit);
    // Post only queues the event; nothing is delivered until a frame runs, and then in the order
    // posted.
    EXPECT_TRUE(l.seen.empty());
    StepFrames(1);
    EXPECT_EQ(l.seen, (std::vector<std::string>{"blur", "pause", "quit"}));
    // The quit event also sets the engine's request flag, besides reaching the component.
    EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
