#pragma once
// The handyman: repairs equipment and catches ghosts. The work comes with the staff; until then
// no handyman is catching a ghost.

#include "staff/Nurse.h"

class Cleaner : public Nurse {
  public:
    virtual bool IsCatchingGhost() const { return false; }
};
