#pragma once
// A fresh engine per test: fixed 1/60 s steps, an empty active scene, a fake wall clock, the shared
// random generator seeded (12345, or the number in HOSPITAL_TEST_SEED: a test must pass under any
// seed), and an in-memory save store. Every test starts from a clean process: no
// manager (nor the switches, tables and bus handlers they hold) and no captured log line is left
// from the one before, and none of this test's is left for the next. A test fails when it logs an
// error it did not declare with ExpectError, or declares one that is never logged.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SingletonRegistry.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "support/TutorialSwitch.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
  protected:
    static constexpr uint32_t kDefaultSeed = 12345;
    // The seed every engine of the test starts from.
    static uint32_t Seed() {
        static const uint32_t seed = ReadSeed();
        return seed;
    }

    EngineTest()
        : clock_(std::make_shared<engine::FakeClock>(
              engine::DateTime(2026, 3, 2, 9, 0, 0, engine::DateTimeKind::Utc))) {
        ResetProcessState();
        // The engine seeds the shared random generator.
        engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{true, 1.0 / 60.0, Seed()});
        engine::SetClock(clock_);
        engine_->scenes().CreateEmptyScene("Test");
        tutorials_ = std::make_unique<TutorialSwitch>(false);
    }
    // Checked after the engine is gone, so errors of the tear-down (a destroy hook, a late
    // callback) count as the test's own.
    ~EngineTest() override {
        tutorials_.reset();
        // The managers go while the engine they schedule on is still there.
        Strake::Common::SingletonRegistry::DestroyAll();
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
    // The tutorial switch of the test; a fixture that starts the managers afresh applies it again.
    TutorialSwitch& tutorials() { return *tutorials_; }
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
    // A seed that is not a whole number from 0 to 2^32 - 1 is refused, rather than quietly running
    // the default one.
    static uint32_t ReadSeed() {
        const char* text = std::getenv("HOSPITAL_TEST_SEED");
        if (!text || !*text) return kDefaultSeed;
        char* end = nullptr;
        errno = 0;
        const unsigned long long value = std::strtoull(text, &end, 10);
        if (errno != 0 || *end != '\0' || text[0] == '-' || value > std::numeric_limits<uint32_t>::max())
            throw std::invalid_argument(std::string("HOSPITAL_TEST_SEED is not a 32-bit seed: ") + text);
        return static_cast<uint32_t>(value);
    }

    // What a test that did not run in this fixture may have left behind.
    static void ResetProcessState() {
        Strake::Common::SingletonRegistry::DestroyAll();
        engine::log::ClearCaptured();
        engine::SetClock(nullptr);
    }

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
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<TutorialSwitch> tutorials_;
};

}  // namespace testing_support
