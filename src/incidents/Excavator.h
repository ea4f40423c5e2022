#pragma once
// The excavator at an area's building site.

#include "incidents/BuildingSiteRole.h"

class Excavator : public BuildingSiteRole<RoleType::Excavator> {};
