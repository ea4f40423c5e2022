#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::GameObject;
using engine::log::Level;

size_t LinesWith(Level level, std::string_view text) {
    const auto& lines = engine::log::Captured();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const engine::log::Line& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    }));
}

// Receives the clip events the door's clips raise.
struct Receiver : engine::Component {
    struct Call {
        std::string name;
        int32_t arg;
        double at;
    };
    std::vector<Call> calls;
    int* destroyAfterCounting = nullptr;  // counts calls outside the object, then destroys it

    bool ReceiveMessage(std::string_view name, const std::vector<engine::Value>& args) override {
        if (name != "OverCall" && name != "AnimatorCallBack") return false;
        calls.push_back({std::string(name), args.empty() ? -1 : args[0].AsInt(), engine::Time::GameTime()});
        if (destroyAfterCounting) {
            ++*destroyAfterCounting;
            engine::Destroy(&gameObject());
        }
        return true;
    }
    std::vector<int32_t> Args(std::string_view name) const {
        std::vector<int32_t> out;
        for (const Call& c : calls)
            if (c.name == name) out.push_back(c.arg);
        return out;
    }
};

class AnimatorTest : public testing_support::EngineTest {
  protected:
    AnimatorTest() { engine::RegisterAnimComponents(); }

    std::shared_ptr<engine::RuntimeAnimatorController> Door() {
        return engine::AnimationLibrary::Get().LoadController("Test/Anim/Door");
    }
    // An animated door with a receiver for its clip events.
    Animator& MakeDoor(Receiver** receiver = nullptr) {
        GameObject& go = GameObject::Create("door");
        Receiver& r = go.AddComponent<Receiver>();
        if (receiver) *receiver = &r;
        Animator& a = go.AddComponent<Animator>();
        a.runtimeAnimatorController(Door());
        return a;
    }
    void AddEvent(std::string_view clip, float time, int32_t arg) {
        Door()->FindClip(clip)->AddEvent(AnimationEvent{time, "OverCall", arg});
    }
};

TEST_F(AnimatorTest, AnEventAtTheEndOfAClipFiresOnceWithItsParameter) {
    AddEvent("Door_Open", 0.5f, 7);  // the controller's clips are shared: both doors get it
    Receiver* first = nullptr;
    Receiver* second = nullptr;
    MakeDoor(&first).SetInteger("Action", 1);
    MakeDoor(&second).SetInteger("Action", 1);

    StepSeconds(0.45);
    EXPECT_TRUE(first->Args("OverCall").empty()) << "the end event fired before the clip's end";
    EXPECT_EQ(first->Args("AnimatorCallBack"), std::vector<int32_t>{100}) << "the clip's own event at 0.25 s";

    StepSeconds(2.0);  // the clip holds at its end
    for (Receiver* r : {first, second}) {
        ASSERT_EQ(r->Args("OverCall"), std::vector<int32_t>{7}) << "the end event fires once, with its int";
        EXPECT_NEAR(r->calls.back().at, 0.5, 1.5 / 60);
        EXPECT_EQ(r->Args("AnimatorCallBack").size(), 1u);
    }
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEveryLoop) {
    AddEvent("Door_Spin", 0.25f, 2);  // at the end
    AddEvent("Door_Spin", 0.0f, 20);  // at the start
    Receiver* r = nullptr;
    MakeDoor(&r).SetInteger("Action", 2);
    // An animator whose object has no receiver warns once, however often its events fire.
    GameObject& bare = GameObject::Create("bare");
    bare.AddComponent<Animator>().runtimeAnimatorController(Door());
    bare.GetComponent<Animator>()->SetInteger("Action", 2);

    StepFrames(66);  // 1.1 s: loops end at 0.25, 0.5, 0.75 and 1.0
    size_t ends = 0;
    size_t starts = 0;
    for (int32_t arg : r->Args("OverCall"))
        (arg == 2 ? ends : starts) += 1;
    EXPECT_EQ(ends, 4u);
    EXPECT_EQ(starts, 5u) << "the start event also fires when the state is entered";
    EXPECT_EQ(LinesWith(Level::Warning, "animation event 'OverCall' of clip 'Door_Spin' has no receiver"),
              1u);
}

// Between its events a playing clip only moves its time; what it foresaw must not hide an event
// added later, a change of state, or the loops of a long hold.
TEST_F(AnimatorTest, ALongLoopingHoldStillFiresEveryLoopAndSeesEventsAddedMeanwhile) {
    Receiver* r = nullptr;
    Animator& a = MakeDoor(&r);
    StepSeconds(10.05);  // Door_Idle, 1 s loops, no events
    EXPECT_TRUE(r->calls.empty());
    AddEvent("Door_Idle", 0.5f, 5);
    StepSeconds(3.0);  // 10.5, 11.5, 12.5
    EXPECT_EQ(r->Args("OverCall"), (std::vector<int32_t>{5, 5, 5}));
    EXPECT_NEAR(r->calls.front().at, 10.5, 1.5 / 60);

    a.SetInteger("Action", 1);  // Door_Open (its event at 0.25 s), after a long unchanged hold
    StepSeconds(0.4);
    EXPECT_EQ(r->Args("AnimatorCallBack"), std::vector<int32_t>{100});
    a.SetInteger("Action", 0);
    r->calls.clear();
    StepSeconds(2.0);
    EXPECT_EQ(r->Args("OverCall"), (std::vector<int32_t>{5, 5})) << "back in the idle loop";
}

// Between events a layer only adds to its time; the frames its events fire in and the time it
// reports must be those of a step that looks at the clip every frame.
TEST_F(AnimatorTest, AClipPlayingOnBetweenItsEventsKeepsTheTimeAndEventFramesOfAFullStep) {
    engine::AnimationLibrary::Get().AddControllerRule("Test/Gen/", [](std::string_view) {
        return std::optional<engine::Json>(engine::Json::parse(R"({
            "clips": [ { "name": "Sway", "length": 0.7, "loop": true,
                         "events": [ { "time": 0.35, "function": "OverCall", "int": 3 } ] } ],
            "states": [ { "name": "Sway", "clip": "Sway", "speed": 1.5 } ] })"));
    });
    GameObject& go = GameObject::Create("sway");
    Receiver& r = go.AddComponent<Receiver>();
    Animator& a = go.AddComponent<Animator>();
    a.runtimeAnimatorController(engine::AnimationLibrary::Get().LoadController("Test/Gen/Sway"));
    a.speed(1.3f);

    // What every step adds, in the order it adds it. Midway the clip gains a second event (an
    // animator that only moved its time must see it from the next step on); frames get longer and
    // shorter for a while (a time added up ahead must follow); the time is read now and then (one
    // added up ahead must be brought up to date for it).
    double time = 0;
    std::vector<float> events{0.35f};
    std::vector<double> expected;
    for (int frame = 0; frame < 400; ++frame) {
        if (frame == 150) a.speed(0.6f);
        if (frame == 250) {
            a.runtimeAnimatorController()->FindClip("Sway")->AddEvent(AnimationEvent{0.1f, "OverCall", 4});
            events.push_back(0.1f);
        }
        if (frame >= 300 && frame < 320) engine().time().timeScale = frame % 3 == 0 ? 0.5f : 1.0f;
        if (frame == 320) engine().time().timeScale = 1.0f;
        StepFrames(1);
        const double from = time;
        time += std::max(0.0, static_cast<double>(engine::Time::DeltaTime()) * a.speed()) * 1.5f;
        if (frame % 37 == 0) {
            ASSERT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, static_cast<float>(time / 0.7f))
                << "the time read after frame " << frame;
        }
        for (double loop = 0; loop * 0.7f <= time; ++loop)
            for (const float at : events)
                if (loop * 0.7f + at > from && loop * 0.7f + at <= time)
                    expected.push_back(engine::Time::GameTime());
    }
    std::vector<double> fired;
    for (const Receiver::Call& c : r.calls)
        fired.push_back(c.at);
    std::sort(expected.begin(), expected.end());
    std::sort(fired.begin(), fired.end());
    EXPECT_EQ(r.Args("OverCall").size(), 16u);
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, static_cast<float>(time / 0.7f));
}

// A change made between steps, after any number of steps that did not look at the parameters,
// is taken by the very next step: the new state plays from that frame, its start event with it.
TEST_F(AnimatorTest, AParameterSetAfterAQuietStretchChangesTheStateInThatFrame) {
    struct Setter : engine::Component {
        Animator* animator = nullptr;
        int64_t atFrame = 0;
        void Update() override {
            if (engine::Time::Now().frameCount == atFrame) animator->SetInteger("Action", 2);
        }
    };
    AddEvent("Door_Spin", 0.0f, 20);
    Receiver* r = nullptr;
    Animator& a = MakeDoor(&r);
    Setter& setter = a.gameObject().AddComponent<Setter>();
    setter.animator = &a;
    setter.atFrame = 200;
    StepFrames(199);  // the idle loop, no events
    EXPECT_TRUE(r->calls.empty());
    StepFrames(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Spin"));
    ASSERT_EQ(r->Args("OverCall"), std::vector<int32_t>{20});
    EXPECT_EQ(r->calls.back().at, engine::Time::GameTime());
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, (1.0f / 60) / 0.25f);
}

TEST_F(AnimatorTest, TheActionParameterSelectsTheState) {
    Animator& a = MakeDoor();
    StepFrames(1);
    EXPECT_EQ(a.layerCount(), 2);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the default state plays first";
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(1).IsName("Lights.Dark"));

    a.SetInteger("Action", 2);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "a change is taken at the next step";
    StepFrames(10);
    const auto spin = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(spin.shortNameHash, Animator::StringToHash("Spin"));
    EXPECT_TRUE(spin.loop);

    a.SetInteger("Action", 2);  // the same value again does not start the state over
    StepFrames(5);
    EXPECT_GT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, spin.normalizedTime);

    a.SetInteger("Action", -1);  // no state for this value: the layer stays where it is
    StepFrames(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Spin"));
    EXPECT_EQ(a.GetInteger("Action"), -1);

    a.SetInteger("Action", 1);
    a.SetBool("Lit", true);
    StepFrames(15);  // 0.25 s
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Open"));
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.01f);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(1).IsName("Blink")) << "layers follow their own parameters";
    EXPECT_TRUE(a.GetBool("Lit"));
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(2).shortNameHash, 0) << "no such layer";
}

// A layer whose states each test one parameter picks its state through a table by value; the
// same layer with a second, always-true condition on every state is searched state by state.
// Both must play the same states through any run of values (repeated values included).
TEST_F(AnimatorTest, ALayerDrivenByOneParameterEntersWhatTheSearchInOrderEnters) {
    const auto make = [](bool searched) {
        const std::string also = searched ? R"(, "On": 1)" : "";
        const std::string text = R"({ "parameters": { "Action": 3, "On": 1 },
            "clips": [ { "name": "C", "length": 1.0, "loop": true } ],
            "states": [ { "name": "Rest", "clip": "C" },
                        { "name": "A", "clip": "C", "when": { "Action": 1)" +
                                 also + R"( } },
                        { "name": "B", "clip": "C", "when": { "Action": 2)" +
                                 also + R"( } },
                        { "name": "A2", "clip": "C", "when": { "Action": 1)" +
                                 also + R"( } },
                        { "name": "D", "clip": "C", "when": { "Action": -4)" +
                                 also + R"( } } ],
            "default": "B" })";
        return engine::RuntimeAnimatorController::Parse(engine::Json::parse(text), "Test/Select", "test");
    };
    const auto table = make(false);
    const auto searched = make(true);
    ASSERT_EQ(table->layers()[0].selector, "Action");
    ASSERT_TRUE(searched->layers()[0].selector.empty());
    Animator& fast = GameObject::Create("fast").AddComponent<Animator>();
    Animator& slow = GameObject::Create("slow").AddComponent<Animator>();
    fast.runtimeAnimatorController(table);
    slow.runtimeAnimatorController(searched);
    const int32_t values[] = {3, 1, 1, 2, 0, -4, 2, 2, 7, 1, -4, -4, 2};
    for (const int32_t value : values) {
        fast.SetInteger("Action", value);
        slow.SetInteger("Action", value);
        StepFrames(1);
        const auto f = fast.GetCurrentAnimatorStateInfo(0);
        const auto s = slow.GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(f.name, s.name) << "Action " << value;
        EXPECT_EQ(f.normalizedTime, s.normalizedTime) << "Action " << value << ": entered at another frame";
    }
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroPausesIt) {
    AddEvent("Door_Open", 0.5f, 7);
    Receiver* r = nullptr;
    Animator& a = MakeDoor(&r);
    a.speed(0);
    a.SetInteger("Action", 1);
    StepSeconds(2.0);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_TRUE(r->Args("OverCall").empty());

    a.speed(2);
    const double resumed = engine::Time::GameTime();
    StepSeconds(0.4);
    ASSERT_EQ(r->Args("OverCall"), std::vector<int32_t>{7});
    EXPECT_NEAR(r->calls.back().at - resumed, 0.25, 1.5 / 60) << "twice as fast";
}

TEST_F(AnimatorTest, ADisabledOrInactiveAnimatorDoesNotAdvanceAndStartsOverWhenEnabled) {
    AddEvent("Door_Open", 0.5f, 7);
    Receiver* disabled = nullptr;
    Receiver* inactive = nullptr;
    Animator& a = MakeDoor(&disabled);
    Animator& b = MakeDoor(&inactive);
    for (Animator* x : {&a, &b})
        x->SetInteger("Action", 1);
    StepFrames(1);
    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    StepSeconds(1.0);
    EXPECT_TRUE(disabled->calls.empty());
    EXPECT_TRUE(inactive->calls.empty());

    a.SetEnabled(true);
    b.gameObject().SetActive(true);
    for (Animator* x : {&a, &b}) {
        EXPECT_EQ(x->GetInteger("Action"), 0) << "parameters are back at their defaults";
        EXPECT_TRUE(x->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    }
}

TEST_F(AnimatorTest, AReceiverThatDestroysTheObjectGetsNoFurtherEvents) {
    AddEvent("Door_Open", 0.25f, 1);  // due in the same step as the clip's own event
    int calls = 0;
    Receiver* r = nullptr;
    MakeDoor(&r).SetInteger("Action", 1);
    r->destroyAfterCounting = &calls;
    StepSeconds(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, AMissingControllerIsLoggedOnceAndTheAnimatorKeepsWorking) {
    auto& library = engine::AnimationLibrary::Get();
    EXPECT_EQ(library.LoadController("Test/Anim/NoSuchController"), nullptr);
    Animator& a = MakeDoor();
    a.runtimeAnimatorController(library.LoadController("Test/Anim/NoSuchController"));
    ExpectError("'Test/Anim/NoSuchController' not found");
    EXPECT_EQ(LinesWith(Level::Error, "'Test/Anim/NoSuchController' not found"), 1u);

    EXPECT_EQ(a.runtimeAnimatorController(), nullptr);
    a.SetInteger("Action", 3);
    StepFrames(3);
    EXPECT_EQ(a.GetInteger("Action"), 3);
    EXPECT_EQ(a.layerCount(), 0);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
}

TEST_F(AnimatorTest, ControllersComeFromRulesBeforeFilesAndBadEntriesAreLeftOut) {
    auto& library = engine::AnimationLibrary::Get();
    library.AddControllerRule("Anim/Gen/", [](std::string_view path) -> std::optional<engine::Json> {
        if (path != "Anim/Gen/Npc_02") return std::nullopt;
        return engine::Json::parse(R"({ "clips": [ { "name": "Npc_02_Walk", "length": 0.8, "loop": true },
                                                   { "name": "Npc_02_Walk", "length": 1 },
                                                   { "name": "Bad", "length": -1 } ],
                                        "states": [ { "name": "Walk", "clip": "Npc_02_Walk", "when": { "Action": 2 } },
                                                    { "name": "Ghost", "clip": "Nope" } ] })");
    });
    auto npc = library.LoadController("Anim/Gen/Npc_02");
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->name(), "Npc_02");
    ASSERT_EQ(npc->animationClips().size(), 1u);
    EXPECT_FLOAT_EQ(npc->animationClips()[0]->length(), 0.8f);
    ASSERT_EQ(npc->layers().size(), 1u);
    EXPECT_EQ(npc->layers()[0].states.size(), 2u) << "a state with an unknown clip is kept, playing nothing";
    ExpectError("clip 'Npc_02_Walk' is listed twice");
    EXPECT_EQ(LinesWith(Level::Error, "clip 'Npc_02_Walk' is listed twice"), 1u);
    ExpectError("/clips/2");
    EXPECT_EQ(LinesWith(Level::Error, "/clips/2"), 1u);
    ExpectError("no clip 'Nope'");
    EXPECT_EQ(LinesWith(Level::Error, "no clip 'Nope'"), 1u);
    EXPECT_EQ(library.LoadController("Anim/Gen/Npc_02"), npc);
    ExpectError("asset 'Anim/Gen/Npc_99' not found");
    EXPECT_EQ(library.LoadController("Anim/Gen/Npc_99"), nullptr)
        << "the rule does not know it: no file either";
}

// Animators whose clip raises an event at every step, each telling one log its number; the first
// event of a frame may run a one-time action (another animator's event disabling or enabling
// animators in the middle of a step).
class AnimatorOrderTest : public AnimatorTest {
  protected:
    struct Ticker : engine::Component {
        AnimatorOrderTest* test = nullptr;
        int number = 0;
        std::function<void()> once;
        bool ReceiveMessage(std::string_view name, const std::vector<engine::Value>&) override {
            if (name != "Tick") return false;
            // One entry per step: a step's events all see the time it reached.
            const float at =
                gameObject().GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime;
            auto& log = test->steps;
            if (log.empty() || log.back() != std::pair(number, at)) log.emplace_back(number, at);
            if (auto action = std::exchange(once, nullptr)) action();
            return true;
        }
    };

    AnimatorOrderTest() {
        // Many loops a frame, an event at the start of each: every step of a playing animator shows.
        controller_ = engine::RuntimeAnimatorController::Parse(engine::Json::parse(R"({
            "clips": [ { "name": "Tick", "length": 0.01, "loop": true,
                         "events": [ { "time": 0.0, "function": "Tick" } ] } ],
            "states": [ { "name": "Tick", "clip": "Tick" } ] })"),
                                                               "Test/Ticker", "test");
    }
    // Steps one frame and returns the numbers of the animators it stepped, in order.
    std::vector<int> Frame() {
        steps.clear();
        StepFrames(1);
        std::vector<int> numbers;
        for (const auto& step : steps)
            numbers.push_back(step.first);
        return numbers;
    }
    Animator& Make(int number, bool active = true) {
        GameObject& go = GameObject::Create(fmt::format("ticker {}", number));
        if (!active) go.SetActive(false);
        Ticker& t = go.AddComponent<Ticker>();
        t.test = this;
        t.number = number;
        Animator& a = go.AddComponent<Animator>();
        a.runtimeAnimatorController(controller_);
        animators.push_back(&a);
        return a;
    }
    Ticker& TickerOf(int number) {
        return *animators[static_cast<size_t>(number)]->gameObject().GetComponent<Ticker>();
    }

    std::vector<std::pair<int, float>> steps;  // the animator's number, its time after the step
    std::vector<Animator*> animators;

  private:
    std::shared_ptr<engine::RuntimeAnimatorController> controller_;
};

TEST_F(AnimatorOrderTest, PlayingAnimatorsStepInRegistrationOrderAndPooledOnesAreNotVisited) {
    for (int i = 0; i < 5; ++i)
        Make(i);
    for (int i = 5; i < 105; ++i)
        Make(i, false);  // pooled copies on inactive objects
    EXPECT_EQ(Frame(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(engine::AnimationSystem::Get().listedAnimators(), 5u) << "the pooled ones are not listed";

    animators[3]->SetEnabled(false);
    animators[1]->gameObject().SetActive(false);
    animators[0]->SetEnabled(false);
    EXPECT_EQ(Frame(), (std::vector<int>{2, 4}));
    EXPECT_EQ(engine::AnimationSystem::Get().listedAnimators(), 2u);

    // Played again in mixed order, with a pooled one taken out and one stopped and played again
    // before any step: each in its place, once.
    animators[3]->SetEnabled(true);
    animators[70]->gameObject().SetActive(true);
    animators[0]->SetEnabled(true);
    animators[4]->SetEnabled(false);
    animators[4]->SetEnabled(true);
    animators[1]->gameObject().SetActive(true);
    EXPECT_EQ(Frame(), (std::vector<int>{0, 1, 2, 3, 4, 70}));
    animators[2]->SetEnabled(false);
    EXPECT_EQ(Frame(), (std::vector<int>{0, 1, 3, 4, 70}));
}

TEST_F(AnimatorOrderTest, AnEventThatStopsOrPlaysOthersMidStepSkipsNoneAndStepsNoneTwice) {
    for (int i = 0; i < 6; ++i)
        Make(i);
    animators[0]->SetEnabled(false);
    animators[2]->SetEnabled(false);
    Frame();
    TickerOf(1).once = [&] {
        animators[0]->SetEnabled(true);  // earlier in the order: plays from the next frame
        animators[2]->SetEnabled(true);  // later: plays in this frame
        animators[3]->SetEnabled(false);
        animators[4]->SetEnabled(false);
        animators[4]->SetEnabled(true);  // stopped and played again before its turn: stepped once
        Destroy(&animators[5]->gameObject());
        Make(6);  // awoken in the middle of the step: waits for the next frame
    };
    EXPECT_EQ(Frame(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(Frame(), (std::vector<int>{0, 1, 2, 4, 6}));
}

// Animators that only move their time have it added up ahead; one read or changed by another's
// event in the middle of a step shows the steps it took, this one if it comes earlier in the order.
TEST_F(AnimatorOrderTest, AQuietAnimatorReadOrChangedMidStepShowsTheStepsItTook) {
    const auto sway = engine::RuntimeAnimatorController::Parse(engine::Json::parse(R"({
        "clips": [ { "name": "Sway", "length": 0.7, "loop": true } ],
        "states": [ { "name": "Sway", "clip": "Sway" } ] })"),
                                                               "Test/Sway", "test");
    const auto quiet = [&](const char* name) -> Animator& {
        Animator& a = GameObject::Create(name).AddComponent<Animator>();
        a.runtimeAnimatorController(sway);
        return a;
    };
    Animator& before = quiet("before");
    Make(0);
    Animator& after = quiet("after");
    const auto read = [](const Animator& a) { return a.GetCurrentAnimatorStateInfo(0).normalizedTime; };
    const auto at = [](double seconds) { return static_cast<float>(seconds / 0.7f); };

    double t = 0;
    const auto steps = [&](int n) {
        for (int i = 0; i < n; ++i)
            t += std::max(0.0, static_cast<double>(1.0f / 60) * 1.0f) * 1.0f;
        return t;
    };
    StepFrames(30);
    const double after30 = steps(30);
    float seenBefore = 0, seenAfter = 0;
    TickerOf(0).once = [&] {
        seenBefore = read(before);
        seenAfter = read(after);
        after.speed(2.0f);
    };
    StepFrames(1);
    EXPECT_EQ(seenBefore, at(steps(1))) << "earlier in the order: this frame's step is in";
    EXPECT_EQ(seenAfter, at(after30)) << "later in the order: this frame's step is still to come";
    EXPECT_EQ(read(after), at(after30 + std::max(0.0, static_cast<double>(1.0f / 60) * 2.0f)))
        << "the new speed counts from its step in this frame";

    // Past the steps added up ahead at once, read between frames.
    StepFrames(300);
    EXPECT_EQ(read(before), at(steps(300)));
}

// The animation system holds its playing animators by plain pointer: one freed at once, between
// frames or by another's event in the middle of a step, is let go without being stepped again.
TEST_F(AnimatorOrderTest, AnimatorsFreedAtOnceLeaveTheWalkWithoutBeingStepped) {
    for (int i = 0; i < 6; ++i)
        Make(i);
    Frame();
    engine::DestroyImmediate(&animators[0]->gameObject());
    EXPECT_EQ(Frame(), (std::vector<int>{1, 2, 3, 4, 5}));
    TickerOf(2).once = [&] {
        engine::DestroyImmediate(&animators[4]->gameObject());  // later in the order
        engine::DestroyImmediate(&animators[1]->gameObject());  // already stepped
    };
    EXPECT_EQ(Frame(), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(Frame(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(engine::AnimationSystem::Get().listedAnimators(), 3u);
}

}  // namespace
