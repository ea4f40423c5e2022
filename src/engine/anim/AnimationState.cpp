/*
 * Advances the track clocks and turns elapsed time into completion reports. Each entry remembers
 * how many completions it has reported, and Update compares that with the number due and calls the
 * handlers for the difference. Handlers may change tracks and handlers in the middle of an update,
 * so the loops work on copies and check again after each call.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationLibrary.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Completions one update reports at most for one track (a very short loop in a long frame).
constexpr int32_t kMaxCompletionsPerUpdate = 64;

// Total completions due since the entry started, not just in this update: a loop of 2 seconds at
// track time 5 gives floor(2.5) = 2.
int32_t DueCompletions(const TrackEntry& e) {
    // Also keeps a looping entry without a duration away from the division below; it completes
    // once.
    if (!e.loop || e.duration <= 0) return e.trackTime >= e.duration ? 1 : 0;
    const double loops = std::floor(e.trackTime / e.duration);
    // Clamped because converting a double beyond the int32_t range is undefined.
    return loops >= INT32_MAX ? INT32_MAX : static_cast<int32_t>(loops);
}

}  // namespace

std::shared_ptr<const TrackEntry> AnimationState::SetAnimation(int32_t trackIndex, std::string_view name,
                                                               bool loop) {
    const SkeletonData::Animation* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation || trackIndex < 0) {
        AnimationLibrary::Get().LogOnce(log::Level::Error,
                                        fmt::format("skeleton data '{}' has no animation '{}' (track {})",
                                                    data_ ? data_->path() : "(none)", name, trackIndex));
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = trackIndex;
    entry->animationName = animation->name;
    entry->duration = animation->duration;
    entry->loop = loop;
    const auto index = static_cast<size_t>(trackIndex);
    // Tracks skipped over by the resize stay null; GetCurrent returns none for them and Update
    // passes them by.
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    tracks_[index] = entry;
    return entry;
}

std::shared_ptr<const TrackEntry> AnimationState::GetCurrent(int32_t trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)];
}

int32_t AnimationState::AddComplete(CompleteHandler handler) {
    const int32_t id = nextHandlerId_++;
    // The life is taken from the owner set at this moment, so set the owner before adding
    // handlers.
    handlers_.push_back(Handler{id, std::move(handler), ObjectLife(owner_.Get())});
    return id;
}

void AnimationState::RemoveComplete(int32_t id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void AnimationState::Update(float delta) {
    for (size_t t = 0; t < tracks_.size(); ++t) {
        // A copied pointer, so the entry outlives a handler that replaces it or clears the tracks.
        const std::shared_ptr<TrackEntry> entry = tracks_[t];
        if (!entry) continue;
        entry->trackTime += std::max(0.0f, delta);
        const int32_t due = DueCompletions(*entry);
        // Skips the oldest reports beyond the limit: with 0 reported and 100 due, the count jumps
        // to 36 and 64 are reported.
        entry->completions = std::max(entry->completions, due - kMaxCompletionsPerUpdate);
        // A handler may replace the track's animation: the old one reports no more.
        while (entry->completions < due && t < tracks_.size() && tracks_[t] == entry) {
            // Counted before the call, so handlers see the number including this completion.
            ++entry->completions;
            ReportCompletion(*entry);
        }
    }
}

void AnimationState::ReportCompletion(const TrackEntry& entry) {
    // A handler whose life is not bound never counts as ended.
    const auto ended = [](const Handler& h) { return h.life.bound() && !h.life.Alive(); };
    std::erase_if(handlers_, ended);
    const std::vector<Handler> handlers = handlers_;  // a handler may add or remove handlers
    // The test is repeated because an earlier handler may have ended the owner's life. Handlers
    // added during this pass wait for the next report, while removed ones are still called from
    // the copy.
    for (const Handler& h : handlers)
        if (h.call && !ended(h))
            Engine::Current().Guard("skeleton animation complete", [&] { h.call(entry); });
}

}  // namespace engine
