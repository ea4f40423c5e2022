#include "engine/time/TweenService.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using detail::HandleId;

bool Before(const HandleId& a, const HandleId& b) {
    return a.slot != b.slot ? a.slot < b.slot : a.generation < b.generation;
}

void CollectDepthFirst(const Transform& t, std::vector<HandleId>& out) {
    out.push_back(t.Handle());
    for (const Transform* child : t.children())
        CollectDepthFirst(*child, out);
}

}  // namespace

TweenService::~TweenService() {
    // Closures may hold handles of their own tween; free them so that nothing keeps itself alive.
    for (auto& tween : tweens_)
        tween->ReleaseCallbacks();
}

TweenService& TweenService::Current() {
    return Engine::Current().Service<TweenService>();
}

void TweenService::Add(const std::shared_ptr<detail::TweenCore>& tween) {
    tween->ease = defaultEase;
    tween->autoKill = defaultAutoKill;
    tweens_.push_back(tween);
}

void TweenService::OnStep() {
    Engine& engine = Engine::Current();
    const Time& time = engine.time();
    // Tweens added by callbacks wait for the next frame; nothing leaves the list before Compact.
    const size_t count = tweens_.size();
    const uint64_t departures = detail::TweenCore::Departures();
    bool leaving = false;  // a tween killed or nested before the step
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* tween = tweens_[i].get();
        if (tween->killed() || tween->nested()) {
            leaving = true;
            continue;
        }
        try {
            tween->Advance(tween->unscaled ? time.unscaledDeltaTime : time.deltaTime);
        } catch (const std::exception& e) {
            // A setter that throws (callbacks are guarded on their own) ends its tween only.
            engine.ReportException("tween", e);
            tween->Drop();
        }
    }
    // Or one left during the step (its own end, or a callback's kill of any tween).
    if (leaving || detail::TweenCore::Departures() != departures) Compact();
}

void TweenService::Compact() {
    size_t out = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto& tween = tweens_[i];
        if (tween->killed()) {
            tween->ReleaseCallbacks();
            continue;
        }
        if (tween->nested()) continue;
        if (out != i) tweens_[out] = std::move(tween);
        ++out;
    }
    tweens_.resize(out);
}

int32_t TweenService::Kill(const Object& target, bool complete) {
    const HandleId id = target.Handle();
    if (id.slot == 0) return 0;
    int32_t killed = 0;
    // Completing runs callbacks that may add tweens; hold each one while it is killed.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> tween = tweens_[i];
        if (tween->killed() || tween->nested() || tween->target.Id() != id) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int32_t TweenService::KillInChildren(const Transform& root, bool complete) {
    std::vector<HandleId> order;
    CollectDepthFirst(root, order);
    std::vector<std::pair<HandleId, size_t>> byId;
    byId.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        byId.emplace_back(order[i], i);
    std::sort(byId.begin(), byId.end(),
              [](const auto& a, const auto& b) { return Before(a.first, b.first); });

    // (position of the target in the hierarchy, tween): one pass over the tweens, then in tree order.
    std::vector<std::pair<size_t, std::shared_ptr<detail::TweenCore>>> found;
    for (const auto& tween : tweens_) {
        if (tween->killed() || tween->nested() || tween->target.Id().slot == 0) continue;
        const HandleId id = tween->target.Id();
        auto it = std::lower_bound(byId.begin(), byId.end(), id, [](const auto& entry, const HandleId& key) {
            return Before(entry.first, key);
        });
        if (it != byId.end() && it->first == id) found.emplace_back(it->second, tween);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : found)
        entry.second->Kill(complete);
    return static_cast<int32_t>(found.size());
}

int32_t TweenService::Count(const Object& target) const {
    const HandleId id = target.Handle();
    if (id.slot == 0) return 0;
    int32_t n = 0;
    for (const auto& tween : tweens_)
        if (!tween->killed() && !tween->nested() && tween->target.Id() == id) ++n;
    return n;
}

int32_t TweenService::ActiveCount() const {
    int32_t n = 0;
    for (const auto& tween : tweens_)
        if (!tween->killed() && !tween->nested()) ++n;
    return n;
}

}  // namespace engine
