#pragma once
// The dean's visit states share one header.

#include "staff/Dean_VisitState.h"
