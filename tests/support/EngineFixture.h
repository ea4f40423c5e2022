#pragma once
// A fresh engine per test: fixed 1/60 s steps, an empty active scene, a fake wall clock, the shared
// random generator seeded, and an in-memory save store.

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/MemoryStore.h"
#include "engine/scene/Engine.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    static constexpr uint32_t kSeed = 12345;

    EngineTest()
        : clock_(std::make_shared<engine::FakeClock>(
              engine::DateTime(2026, 3, 2, 9, 0, 0, engine::DateTimeKind::Utc))),
          engine_(std::make_unique<engine::Engine>(engine::Engine::Options{true, 1.0 / 60.0, kSeed})) {
        engine::SetClock(clock_);
        engine::log::ClearCaptured();
        engine_->scenes().CreateEmptyScene("Test");
    }
    ~EngineTest() override {
        engine_.reset();
        engine::SetClock(nullptr);
    }

    engine::Engine& engine() { return *engine_; }
    engine::FakeClock& clock() { return *clock_; }
    engine::MemoryStore& store() { return store_; }
    void StepFrames(int64_t n) { engine_->StepFrames(n); }
    void StepSeconds(double s) { engine_->StepSeconds(s); }

private:
    std::shared_ptr<engine::FakeClock> clock_;
    engine::MemoryStore store_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
