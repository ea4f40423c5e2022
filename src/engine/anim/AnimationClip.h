#pragma once
// An animation clip: a name, a length in seconds, whether it loops, and the events it raises.
// Clips belong to their controller and are shared by every animator that plays it, so an event
// added at run time reaches all of them.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A named call at a time of a clip, delivered to the components of the animated object as
// Component::ReceiveMessage(functionName, {intParameter}).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int32_t intParameter = 0;
};

class AnimationClip {
  public:
    AnimationClip(std::string name, float length, bool loop)
        : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }

    // In time order; an event added at the time of another comes after it.
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);
    // Counts the events added, so that a player that foresaw the next event can tell it is stale.
    uint32_t eventsVersion() const { return eventsVersion_; }
    // Counts the events added to any clip: while it stays as a player saw it, no clip's version
    // moved, and the player need not look at its clips.
    static uint32_t EventsAddedAnywhere() { return eventsAddedAnywhere_; }

  private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
    uint32_t eventsVersion_ = 0;
    static inline uint32_t eventsAddedAnywhere_ = 0;
};

}  // namespace engine
