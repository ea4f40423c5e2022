#pragma once
// The desk line of the ward. Its own beds and cure spots come with the patients; until then it
// keeps the line as any desk does.

#include "hospital/DepartmentWaitCtrl.h"

class WardWaitCtrl : public DepartmentWaitCtrl {
  public:
    using DepartmentWaitCtrl::DepartmentWaitCtrl;
};
