#pragma once
// A fresh engine per test with the game's component types (the interface root and the scene's
// templates need them), and no manager, bus handler or singleton left over afterwards.

#include "core/RegisterGameComponentTypes.h"
#include "core/SingletonRegistry.h"
#include "support/EngineFixture.h"

class CoreTest : public testing_support::EngineTest {
  protected:
    CoreTest() { RegisterGameComponentTypes(); }
    void TearDown() override { Strake::Common::SingletonRegistry::DestroyAll(); }
};
