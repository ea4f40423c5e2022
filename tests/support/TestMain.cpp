#include <gtest/gtest.h>

#include "core/RegisterAllTypes.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the in-memory sink; keep stderr for errors only.
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    RegisterAllTypes();
    return RUN_ALL_TESTS();
}
