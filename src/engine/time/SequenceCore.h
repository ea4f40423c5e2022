#pragma once
// The timeline behind a Sequence handle: its tweens and callbacks by start time. Each step moves
// the play head from where it was to where it is now, forwards or (in the odd loops of a yoyo)
// backwards, and brings every tween and callback it passes along; a new loop of a restarting
// sequence first rewinds its tweens to their start values.

#include <memory>
#include <vector>

#include "engine/time/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
  public:
    SequenceCore() { ease = Ease::Linear; }

    void Insert(double time, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double time, Callback callback);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    double lastInsert() const { return lastInsert_; }
    void ReleaseCallbacks() override;

  private:
    struct Item {
        std::shared_ptr<TweenCore> tween;  // or a callback
        Callback callback;
        double start;
        double end;
    };

    bool CanAdd(const TweenCore* tween);
    void Startup() override;
    void Render(int64_t loop, double local, bool callbacks) override;
    void OnKilled() override;
    void Rewind();
    void Pass(int64_t loop, double from, double to, bool callbacks);
    void Forward(const Item& item, double a, double b, bool includeStart, bool callbacks);
    void Backward(const Item& item, double a, double b, bool callbacks);

    std::vector<Item> items_;
    double lastInsert_ = 0;
    bool fresh_ = true;
};

}  // namespace engine::detail
