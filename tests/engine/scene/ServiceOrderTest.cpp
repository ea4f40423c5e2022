/*
 * Checks how the engine orders its services: by place within a phase, one service to a place, and
 * with late arrivals joining at the next phase. The probe services append a line to the shared
 * g_calls list from their hooks, and the tests step frames and compare the whole list, so a
 * missing, extra or misplaced call fails.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"

namespace {

using engine::ServiceOrder;

// Global because the engine creates the services itself, through Service<T>(). It outlives a
// single test, so the fixture's constructor empties it.
std::vector<std::string> g_calls;

// Places past the end of the engine's table, so that no engine service can take them.
constexpr ServiceOrder kEarly = static_cast<ServiceOrder>(5001);
constexpr ServiceOrder kLate = static_cast<ServiceOrder>(5002);

// The place is a template argument so that two places give two distinct types, which Service<T>()
// and FindService<T>() need to tell them apart.
template <ServiceOrder Place>
struct Probe : engine::EngineService {
    std::string name = "probe" + std::to_string(static_cast<int>(Place));
    ServiceOrder Order() const override { return Place; }
    void OnUpdate() override { g_calls.push_back(name + ".update"); }
    void OnLateUpdate() override { g_calls.push_back(name + ".late"); }
};
using Early = Probe<kEarly>;
using Late = Probe<kLate>;

// Takes the place of Early: a service the table does not allow beside it.
struct Intruder : engine::EngineService {
    ServiceOrder Order() const override { return kEarly; }
};

// Creates Early while the update phase runs.
struct Spawner : engine::EngineService {
    // Places the spawner after Early (5003 against 5001), so Early's turn in the update phase has
    // already passed when it is created.
    ServiceOrder Order() const override { return static_cast<ServiceOrder>(5003); }
    void OnUpdate() override {
        g_calls.push_back("spawner.update");
        // Runs in every update, but Service creates Early only the first time and then returns the
        // existing one.
        engine::Engine::Current().Service<Early>();
    }
};

// Has only a step hook, declared by the class it derives from.
struct Stepping : engine::EngineService {
    void OnStep() override { g_calls.push_back("stepping.step"); }
};
// Overrides nothing but its place, so the engine has to notice a hook that comes from the base
// class.
struct SteppingProbe : Stepping {
    ServiceOrder Order() const override { return static_cast<ServiceOrder>(5004); }
};

class ServiceOrderTest : public testing_support::EngineTest {
  protected:
    ServiceOrderTest() { g_calls.clear(); }
};

using Calls = std::vector<std::string>;

TEST_F(ServiceOrderTest, ServicesRunByTheirPlaceInTheTableNotByWhichWasCreatedFirst) {
    // Created in reverse on purpose: creation order would give 5002 before 5001.
    engine().Service<Late>();
    engine().Service<Early>();
    StepFrames(1);
    EXPECT_EQ(g_calls, (Calls{"probe5001.update", "probe5002.update", "probe5001.late", "probe5002.late"}));
}

TEST_F(ServiceOrderTest, AServiceRunsInEveryPhaseWhoseHookItOrItsBaseHas) {
    engine().Service<SteppingProbe>();
    engine().Service<Early>();
    StepFrames(2);
    EXPECT_EQ(g_calls, (Calls{"probe5001.update", "probe5001.late", "stepping.step", "probe5001.update",
                              "probe5001.late", "stepping.step"}));
}

TEST_F(ServiceOrderTest, FindingAServiceGivesTheOneCreatedAndNoneBeforeIt) {
    EXPECT_EQ(engine().FindService<Early>(), nullptr);
    Early& early = engine().Service<Early>();
    EXPECT_EQ(&engine().Service<Early>(), &early);
    EXPECT_EQ(engine().FindService<Early>(), &early);
    EXPECT_EQ(engine().FindService<Late>(), nullptr);
}

TEST_F(ServiceOrderTest, ASecondServiceAtATakenPlaceIsAnErrorAndLeavesTheFirstInPlace) {
    Early& early = engine().Service<Early>();
    EXPECT_THROW(engine().Service<Intruder>(), std::logic_error);
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error, "two services"));
    engine::log::ClearCaptured();
    // The failed creation must leave nothing behind that a later lookup could find.
    EXPECT_EQ(engine().FindService<Intruder>(), nullptr);
    EXPECT_EQ(engine().FindService<Early>(), &early);
    StepFrames(1);
    EXPECT_EQ(g_calls, (Calls{"probe5001.update", "probe5001.late"}));
}

TEST_F(ServiceOrderTest, AServiceCreatedDuringAPhaseJoinsAtTheNextPhase) {
    engine().Service<Spawner>();
    StepFrames(1);
    // Early misses the update phase it was created in but takes part in the late phase of the same
    // frame. In the next frame it runs ahead of the spawner.
    EXPECT_EQ(g_calls, (Calls{"spawner.update", "probe5001.late"}));
    g_calls.clear();
    StepFrames(1);
    EXPECT_EQ(g_calls, (Calls{"probe5001.update", "spawner.update", "probe5001.late"}));
}

}  // namespace
