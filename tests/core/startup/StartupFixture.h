#pragma once
// A fresh engine with the assets, no manager left over afterwards, and the furniture tables built
// anew (the hospital's start-up empties them into its index; the base fixture's reset forgets them).

#include <cstdint>
#include <string_view>

#include "core/CoreFixture.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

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
