#pragma once
// The desk line of the recovery room. Its own beds and cure spots come with the patients; until then it
// keeps the line as any desk does.

#include "hospital/DepartmentWaitCtrl.h"

class RecoveryWaitCtrl : public DepartmentWaitCtrl {
  public:
    using DepartmentWaitCtrl::DepartmentWaitCtrl;
};
