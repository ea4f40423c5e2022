#include "staff/Cook.h"

#include <algorithm>

#include "data/GlobalConfig.h"

double Cook::CookingTime(double bonus) {
    const double time =
        static_cast<double>(Config::GlobalConfig::getInstace().Dining_cookingcd) - bonus / 100.0;
    return std::max(time, MinCookingTime);
}
