#pragma once
// The tracks of a 2D skeletal animation: one animation per track, looping or not, and the
// completion report. A looping animation completes at the end of every cycle, any other one
// once, at its end (an animation of no duration at its first update). A handler that sets a new
// animation on the track ends the reports of the one it replaces. With an owner object, a
// handler belongs to the owner's life it was added in: it is dropped once the owner is destroyed
// or goes back to its pool.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/scene/GameObject.h"

namespace engine {

// What plays on a track.
struct TrackEntry {
    int32_t trackIndex = 0;
    std::string animationName;
    float duration = 0;
    bool loop = false;
    double trackTime = 0;
    int32_t completions = 0;  // completion reports so far
};

class AnimationState {
  public:
    using CompleteHandler = std::function<void(const TrackEntry&)>;

    void data(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
    void owner(const GameObject* object) { owner_ = Ref<GameObject>(const_cast<GameObject*>(object)); }
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Replaces what plays on the track. An animation the data does not have changes nothing and
    // gives none (logged once per name).
    std::shared_ptr<const TrackEntry> SetAnimation(int32_t trackIndex, std::string_view name, bool loop);
    // None when the track is empty.
    std::shared_ptr<const TrackEntry> GetCurrent(int32_t trackIndex) const;
    void ClearTracks() { tracks_.clear(); }

    // Handlers are called in the order they were added; the id removes one.
    int32_t AddComplete(CompleteHandler handler);
    void RemoveComplete(int32_t id);

    // Advances every track by `delta` seconds and reports completions.
    void Update(float delta);

  private:
    struct Handler {
        int32_t id;
        CompleteHandler call;
        ObjectLife life;
    };
    void ReportCompletion(const TrackEntry& entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    Ref<GameObject> owner_;
    std::vector<Handler> handlers_;
    int32_t nextHandlerId_ = 1;
};

}  // namespace engine
