#pragma once
// A fresh engine per test: fixed 1/60 s steps, an empty active scene, a fake wall clock, the shared
// random generator seeded, and an in-memory save store. A test fails when it logs an error it did
// not declare with ExpectError, or declares one that is never logged.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
    // Checked after the engine is gone, so errors of the tear-down (a destroy hook, a late
    // callback) count as the test's own.
    ~EngineTest() override {
        engine_.reset();
        engine::SetClock(nullptr);
        CheckErrors();
    }

    // The test is about an error: some error line must contain the text; each such line is then
    // expected.
    void ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }
    // Empties the captured log for a test that reads only what comes next; its error lines still
    // count at the end.
    void ClearLog() {
        KeepErrors();
        engine::log::ClearCaptured();
    }

    engine::Engine& engine() { return *engine_; }
    engine::FakeClock& clock() { return *clock_; }
    engine::MemoryStore& store() { return store_; }
    void StepFrames(int64_t n) { engine_->StepFrames(n); }
    void StepSeconds(double s) { engine_->StepSeconds(s); }

  private:
    void KeepErrors() {
        for (const engine::log::Line& line : engine::log::Captured())
            if (line.level == engine::log::Level::Error) errors_.push_back(line.text);
    }
    void CheckErrors() {
        KeepErrors();
        engine::log::ClearCaptured();
        std::vector<bool> seen(expectedErrors_.size(), false);
        for (const std::string& error : errors_) {
            bool declared = false;
            for (size_t i = 0; i < expectedErrors_.size(); ++i)
                if (error.find(expectedErrors_[i]) != std::string::npos) declared = seen[i] = true;
            if (!declared) ADD_FAILURE() << "unexpected error logged (ExpectError declares one): " << error;
        }
        for (size_t i = 0; i < expectedErrors_.size(); ++i)
            if (!seen[i]) ADD_FAILURE() << "expected an error containing \"" << expectedErrors_[i] << "\"";
    }

    std::vector<std::string> expectedErrors_;
    std::vector<std::string> errors_;  // error lines kept over ClearLog
    std::shared_ptr<engine::FakeClock> clock_;
    engine::MemoryStore store_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
