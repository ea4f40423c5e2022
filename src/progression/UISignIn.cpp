#include "progression/UISignIn.h"

#include <cstdint>

#include "core/PlayerMgr.h"
#include "engine/base/DateTime.h"

bool UISignIn::IsSameDay() {
    const int32_t day = PlayerMgr::GetInstance().GetData().signInTimeDay;
    return day != 0 && day == engine::DateTime::Now().Day();
}
