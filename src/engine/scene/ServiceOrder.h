#pragma once
// The order of the engine's services within every frame phase, in one table: a lower value runs
// earlier. Each service has a value of its own; creating a second service at a value already
// taken is an error (see Engine::Service).

#include <cstddef>
#include <iterator>

namespace engine {

enum class ServiceOrder : int {
    WindowBackend = -2000,  // window events reach the input service in the same frame
    Input = -1000,          // before the UI event system, which reads this frame's input
    UIEvents = -900,
    // update: the loads and culls that came due, then due timers and next-frame calls
    Platform = 0,
    Assets = 1,
    Pools = 2,
    Scheduler = 3,
    Physics = 4,  // trigger volumes
    Audio = 5,
    Materials = 6,
    AnimationLibrary = 7,
    Cameras = 8,
    Screen = 9,
    NamedTimers = 10,  // after the scheduler's timers in update
    // step: agents move, then animators raise clip events, then tweens
    Navigation = 11,
    Animation = 20,
    Tweens = 30,
    UILayout = 900,  // end of frame: after the scheduler's end-of-frame calls
};

namespace detail {
inline constexpr ServiceOrder kAllServiceOrders[] = {
    ServiceOrder::WindowBackend,
    ServiceOrder::Input,
    ServiceOrder::UIEvents,
    ServiceOrder::Platform,
    ServiceOrder::Assets,
    ServiceOrder::Pools,
    ServiceOrder::Scheduler,
    ServiceOrder::Physics,
    ServiceOrder::Audio,
    ServiceOrder::Materials,
    ServiceOrder::AnimationLibrary,
    ServiceOrder::Cameras,
    ServiceOrder::Screen,
    ServiceOrder::NamedTimers,
    ServiceOrder::Navigation,
    ServiceOrder::Animation,
    ServiceOrder::Tweens,
    ServiceOrder::UILayout,
};
constexpr bool AllDistinct() {
    for (size_t i = 0; i < std::size(kAllServiceOrders); ++i)
        for (size_t j = i + 1; j < std::size(kAllServiceOrders); ++j)
            if (kAllServiceOrders[i] == kAllServiceOrders[j]) return false;
    return true;
}
}  // namespace detail
static_assert(detail::AllDistinct(), "two services share one place in the frame");

}  // namespace engine
