#pragma once
// A fresh engine with the assets, no manager left over afterwards, and the furniture tables built
// anew (the hospital's start-up empties them into its index; the base fixture's reset forgets them).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "core/PlayerMgr.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "support/NewGame.h"

class StartupTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine().Service<engine::Assets>();
    }
    // Writes of the save record so far.
    static int32_t Saves() { return LogLines("PlayerData saved"); }
    static int32_t LogLines(std::string_view text) {
        int32_t n = 0;
        for (const engine::log::Line& line : engine::log::Captured())
            n += line.text.find(text) != std::string::npos;
        return n;
    }
};

// The real start-up into the hospital scene, and a second run of the game from what the store
// holds, in an engine of its own.
class HospitalRestartTest : public StartupTest {
  protected:
    // The managers go while the second run's engine is still there.
    ~HospitalRestartTest() override {
        Strake::Common::SingletonRegistry::DestroyAll();
        second_.reset();
    }
    // A new game booted into the hospital scene.
    void Boot() { testing_support::StartNewGame(); }
    void Restart() {
        const std::string saved = engine::Platform::Get().store().GetString(PlayerMgr::kStoreKey);
        ASSERT_FALSE(saved.empty());
        Strake::Common::SingletonRegistry::DestroyAll();  // the tables too: the first run emptied some
        tutorials().Apply();
        second_ = std::make_unique<engine::Engine>(engine::Engine::Options{true, 1.0 / 60.0, Seed()});
        second_->Service<engine::Assets>();
        engine::Platform::Get().store().SetString(PlayerMgr::kStoreKey, saved);
        ASSERT_TRUE(second_->scenes().LoadScene("Login"));
        engine::Engine::Current().StepSeconds(8);
        ASSERT_EQ(second_->scenes().activeScene().name(), "test03");
    }
    // The frames go on in the running engine (the second run's, after a restart).
    static void Play(double seconds) { engine::Engine::Current().StepSeconds(seconds); }

    std::unique_ptr<engine::Engine> second_;
};
