/*
 * Tests the lazily made, the scene-bound, the self-adding and the locked singletons, and the debug
 * logger. Small types declared here count their own constructions, so a test can tell a stored
 * instance from a second one. Those counts are static and outlive a test, so the tests that read
 * them set them to zero first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/CoreFixture.h"
#include "core/DebugLogger.h"
#include "core/Singleton.h"
#include "core/SingletonMono.h"
#include "core/SingletonMonoSelfAdd.h"
#include "core/UtilsSingleton.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace {

// Asks for itself inside Init: must get the same, still initialising instance.
class ReentrantMgr : public Strake::Common::Singleton<ReentrantMgr> {
  public:
    static inline int constructed = 0;
    ReentrantMgr() { ++constructed; }
    void Init() override {
        ++inits;
        // Init runs after the instance is stored, so this call finds it; stored later, the call
        // would start another creation from inside the first.
        seenInsideInit = &GetInstance();
    }
    int inits = 0;
    ReentrantMgr* seenInsideInit = nullptr;
};

class SceneMgr : public Strake::Common::SingletonMono<SceneMgr> {};

class RunnerMgr : public Strake::Common::SingletonMonoSelfAdd<RunnerMgr> {};
class OtherRunner : public Strake::Common::SingletonMonoSelfAdd<OtherRunner> {};

struct ThrowsOnce {
    static inline int attempts = 0;
    ThrowsOnce() {
        // The count rises before the throw, so a failed try counts too: the first call sees 0 and
        // throws, the second sees 1 and succeeds.
        if (attempts++ == 0) throw std::runtime_error("first construction fails");
    }
};

using SingletonTest = CoreTest;

TEST_F(SingletonTest, GetInstanceCreatesOnceAndInitSeesTheStoredInstance) {
    ReentrantMgr::constructed = 0;
    ReentrantMgr& first = ReentrantMgr::GetInstance();
    EXPECT_EQ(&ReentrantMgr::GetInstance(), &first);
    EXPECT_EQ(ReentrantMgr::constructed, 1);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(first.seenInsideInit, &first);
}

TEST_F(SingletonTest, DestroyAllForgetsManagersSoTheNextRequestStartsAfresh) {
    ReentrantMgr::constructed = 0;
    ReentrantMgr::GetInstance();
    Strake::Common::SingletonRegistry::DestroyAll();
    EXPECT_FALSE(ReentrantMgr::HasInstance());
    EXPECT_EQ(ReentrantMgr::GetInstance().inits, 1);
    EXPECT_EQ(ReentrantMgr::constructed, 2);
}

TEST_F(SingletonTest, SceneComponentSingletonIsTheLastCreatedAndNoneOnceDestroyed) {
    EXPECT_EQ(SceneMgr::GetInstance(), nullptr);
    auto& a = engine::GameObject::Create("a").AddComponent<SceneMgr>();
    EXPECT_EQ(SceneMgr::GetInstance(), &a);
    auto& b = engine::GameObject::Create("b").AddComponent<SceneMgr>();
    EXPECT_EQ(SceneMgr::GetInstance(), &b);
    engine::Destroy(&b.gameObject());
    // The first component still lives here, yet it does not step back in: the last created one
    // held the place.
    EXPECT_EQ(SceneMgr::GetInstance(), nullptr);
}

TEST_F(SingletonTest, SelfAddingSingletonMakesOnePersistentNamedObject) {
    RunnerMgr& runner = RunnerMgr::GetInstance("Runner");
    EXPECT_EQ(&RunnerMgr::GetInstance("ignored once it exists"), &runner);
    EXPECT_EQ(runner.gameObject().name(), "Runner");

    // Destroying the component destroys its object; a later request makes a fresh one.
    engine::Ref<engine::GameObject> obj(&runner.gameObject());
    // The Ref above is taken while the component can still lead to its object, so the object's end
    // can be seen through it.
    engine::Destroy(&runner);
    StepFrames(1);
    EXPECT_EQ(obj, nullptr);
    RunnerMgr& fresh = RunnerMgr::GetInstance("Runner");
    EXPECT_EQ(fresh.gameObject().name(), "Runner");
}

TEST_F(SingletonTest, SelfAddingSingletonRefusesANameAlreadyUsedForItsType) {
    RunnerMgr::GetInstance("Runner");
    RunnerMgr::DestroyInstance();  // forgets the instance, the named object stays
    EXPECT_THROW(RunnerMgr::GetInstance("Runner"), std::runtime_error);
    // Another type keeps its own names.
    EXPECT_NO_THROW(OtherRunner::GetInstance("Runner"));
}

TEST_F(SingletonTest, LockedSingletonLeavesNoInstanceWhenConstructionThrows) {
    ThrowsOnce::attempts = 0;
    EXPECT_THROW(Utils::Singleton<ThrowsOnce>::Instance(), std::runtime_error);
    ThrowsOnce& made = Utils::Singleton<ThrowsOnce>::Instance();
    EXPECT_EQ(&Utils::Singleton<ThrowsOnce>::Instance(), &made);
    // One failed and one successful construction; the second Instance call after the failure added
    // none.
    EXPECT_EQ(ThrowsOnce::attempts, 2);
}

TEST_F(SingletonTest, DebugLoggerWritesOnlyInDebugMode) {
    Utils::DebugLogger::GetInstance().Log("hidden line");
    // Looked up before the mode is switched on, so the line could not have come from debug mode.
    EXPECT_FALSE(engine::log::Contains(engine::log::Level::Info, "hidden line"));
    Utils::DebugLogger::GetInstance().isDebugMode = true;
    Utils::DebugLogger::GetInstance().Log("shown line");
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, "shown line"));
}

}  // namespace
