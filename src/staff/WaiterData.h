#pragma once
// A waiter's data: the contract's; the dish it carries is the contract's food prop.

#include "staff/NurseData.h"

class WaiterData : public NurseData {};
