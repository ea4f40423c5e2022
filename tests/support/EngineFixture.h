#pragma once
// A fresh engine per test: fixed 1/60 s steps, an empty active scene.

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/time/Engine.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() : engine_(std::make_unique<engine::Engine>()) {
        engine::log::ClearCaptured();
        engine_->scenes().CreateEmptyScene("Test");
    }
    ~EngineTest() override { engine_.reset(); }

    engine::Engine& engine() { return *engine_; }
    void StepFrames(int64_t n) { engine_->StepFrames(n); }
    void StepSeconds(double s) { engine_->StepSeconds(s); }

  private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
