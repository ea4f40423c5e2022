#pragma once
// A fresh engine per test: fixed 1/60 s steps, an empty active scene, a fake wall clock, the shared
// random generator seeded, and an in-memory save store. Every test starts from a clean process: no
// manager (nor the switches, tables and bus handlers they hold) and no captured log line is left
// from the one before, and none of this test's is left for the next.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/SingletonRegistry.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    static constexpr uint32_t kSeed = 12345;

    EngineTest()
        : clock_(std::make_shared<engine::FakeClock>(
              engine::DateTime(2026, 3, 2, 9, 0, 0, engine::DateTimeKind::Utc))) {
        ResetProcessState();
        // The engine seeds the shared random generator.
        engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{true, 1.0 / 60.0, kSeed});
        engine::SetClock(clock_);
        engine_->scenes().CreateEmptyScene("Test");
    }
    ~EngineTest() override {
        // The managers go while the engine they schedule on is still there.
        Strake::Common::SingletonRegistry::DestroyAll();
        engine_.reset();
        engine::SetClock(nullptr);
    }

    engine::Engine& engine() { return *engine_; }
    engine::FakeClock& clock() { return *clock_; }
    // The platform's store: the in-memory one it starts with.
    engine::MemoryStore& store() {
        auto* memory = dynamic_cast<engine::MemoryStore*>(&engine::Platform::Get().store());
        if (!memory) throw std::logic_error("the platform's store is not the in-memory one");
        return *memory;
    }
    void StepFrames(int64_t n) { engine_->StepFrames(n); }
    void StepSeconds(double s) { engine_->StepSeconds(s); }

private:
    // What a test that did not run in this fixture may have left behind.
    static void ResetProcessState() {
        Strake::Common::SingletonRegistry::DestroyAll();
        engine::log::ClearCaptured();
        engine::SetClock(nullptr);
    }

    std::shared_ptr<engine::FakeClock> clock_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
