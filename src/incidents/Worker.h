#pragma once
// A construction worker at an area's building site.

#include "incidents/BuildingSiteRole.h"

class Worker : public BuildingSiteRole<RoleType::Worker> {};
