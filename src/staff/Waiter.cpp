#include "staff/Waiter.h"

#include <algorithm>

float Waiter::MoveSpeed(float bonus) {
    return std::min(2.0f + 2.0f * bonus / 100.0f, 5.0f);
}

float Waiter::MoveAcceleration(float bonus) {
    return std::min(20.0f + 20.0f * bonus / 100.0f, 50.0f);
}
