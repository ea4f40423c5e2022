#pragma once
// A timeline of tweens and callbacks that plays as one tween: loops, yoyo, delay, kill and the
// callbacks apply to the whole. Tweens added to it are owned by it from then on (their own delay
// becomes a gap before them; endless loops play once). Build it before it starts: additions after
// its first step are refused. Its own time runs linearly: eases belong to its tweens.

#include <functional>

#include "engine/time/Tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

class Sequence : public Tween {
  public:
    // An empty handle; tweens::NewSequence() makes a running one.
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween added last.
    Sequence& Join(const Tween& tween);
    // At `time` seconds; the timeline grows when the tween ends after its end.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already placed later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
};

}  // namespace engine
