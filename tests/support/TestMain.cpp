#include <gtest/gtest.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the in-memory sink; keep stderr for errors only.
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    return RUN_ALL_TESTS();
}
