#include "core/WallClockGuard.h"

#include <algorithm>

int64_t WallClockGuard::Observe(int64_t now) {
    latest_ = std::max(latest_, now);
    return latest_;
}

WallClockGuard::Span WallClockGuard::CountSince(int64_t since, int64_t now) {
    const int64_t from = std::max(since, latest_);
    const int64_t to = std::max(Observe(now), from);
    return {from, to};
}
