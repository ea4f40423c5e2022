#pragma once
// A handyman: repairs broken treatment devices and catches ghosts. Its work comes with the staff.

#include "characters/RoleBase.h"

class Cleaner : public RoleBase {};
