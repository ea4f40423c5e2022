#pragma once
// A fresh engine per test; no manager, bus handler or singleton is left over afterwards (the base
// fixture resets them).

#include "support/EngineFixture.h"

class CoreTest : public testing_support::EngineTest {};
