#include "progression/UISignIn.h"

#include <cstdint>

#include "core/PlayerMgr.h"
#include "engine/base/DateTime.h"

bool UISignIn::IsSameDay() {
    const int32_t day = PlayerMgr::GetInstance().GetData().signInTimeDay;
    // The guarded date: a clock set back a day must not open a second sign-in.
    return day != 0 && day == PlayerMgr::GetInstance().WallClockNow().Day();
}
