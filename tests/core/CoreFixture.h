#pragma once
// A fresh engine per test and no manager, bus handler or singleton left over afterwards.

#include "core/SingletonRegistry.h"
#include "support/EngineFixture.h"

class CoreTest : public testing_support::EngineTest {
  protected:
    void TearDown() override { Strake::Common::SingletonRegistry::DestroyAll(); }
};
