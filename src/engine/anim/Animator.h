#pragma once
// The animation state machine of an object: plays the states of its controller as its parameters
// select them and raises the events of the clips it plays.
//
// Each step (AnimationSystem, frame phase 5, while active and enabled) every layer first enters
// the state whose conditions hold, unless the current state's still do, then advances by game
// delta time x speed x the state's speed. An event at time t fires once each time the clip's time
// passes t: at every loop of a looping clip, and once for a clip that holds at its end (an event
// at the very end included); a state entered in this step also fires its events at time 0.
// Events go to the components of this object by function name (Component::ReceiveMessage with
// the event's int), after every layer has advanced, and stop as soon as the animator is
// destroyed, disabled or deactivated, or its object's life ends (back to its pool).
// Disabling or deactivating resets it: when enabled again its parameters have their defaults and
// each layer is at its default state, time 0. Without a controller parameters are still kept and
// read; nothing plays.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Fields;
class AnimationSystem;

struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    int32_t fullPathHash = 0;  // of "<layer>.<state>"
    float normalizedTime = 0;  // whole loops in the integer part
    float length = 0;          // of the state's clip
    float speed = 1;
    bool loop = false;
    std::string name;  // the state's short name, empty for none
    // The state's short name or "<layer>.<state>".
    bool IsName(std::string_view name) const;
};

class Animator final : public Component {
  public:
    // A stable 32-bit hash of a state name (FNV-1a).
    static int32_t StringToHash(std::string_view name);

    // None when no controller is set or its asset is missing.
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    // Sets the controller and starts it over (Rebind).
    void runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    float speed() const { return speed_; }
    void speed(float speed) {
        speed_ = speed;
        Unsettle();
    }

    void SetInteger(std::string_view name, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }

    int32_t layerCount() const;
    // The state playing on a layer; an empty info (hash 0) for none.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;

    // Parameters back to their defaults, every layer to its default state at time 0.
    void Rebind();
    // Advances by `deltaTime` seconds of game time (before speed) and raises the clip events.
    // Inline: every animator steps every frame, and most only move their time.
    void Step(float deltaTime) {
        if (lazy_) Unsettle();  // its time is brought up to date first
        const double advance = std::max(0.0, static_cast<double>(deltaTime) * speed_);
        // The state to play depends only on the parameters: while none changed, each layer stays.
        // While no clip anywhere had an event added, each layer's foreseen next event holds.
        if (matchedVersion_ != parameterVersion_ || eventsSeen_ != AnimationClip::EventsAddedAnywhere()) {
            StepLayers(0, advance, matchedVersion_ != parameterVersion_);
            return;
        }
        // A layer that plays on short of its clip's next event only moves its time (a looping
        // idle clip); the first one that reaches an event takes the full step from there.
        // Without a controller there are no layers.
        for (LayerPlay& play : layers_) {
            const double to = play.time + advance * play.rate;
            if (to >= play.nextEvent) {
                StepLayers(static_cast<size_t>(&play - layers_.data()), advance, false);
                return;
            }
            play.time = to;
        }
    }

    Animator() = default;
    ~Animator() override;
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<Animator>& fields);

  private:
    struct LayerPlay {
        // What a quiet step reads first.
        double time = 0;        // seconds into the state, at the state's speed
        double nextEvent = -1;  // when the clip next raises an event; below 0: not known (or
                                // entered, or no state), so the layer's next step looks at its clip
        float rate = 0;         // the state's speed, not below 0
        int state = -1;
        bool entered = false;                 // entered since the last step: events at time 0 are due
        uint32_t eventsVersion = 0;           // of the clip's events when nextEvent was foreseen
        const AnimationClip* clip = nullptr;  // the state's
    };
    // The clip lives as long as the controller, which a dispatch keeps.
    struct Fired {
        const AnimationClip* clip;
        std::string function;
        int32_t parameter;
    };

    // Its entry in the animation system no longer stands for a quiet step (see AnimationSystem).
    void Unsettle();
    void LoadFromField();
    bool Holds(const AnimatorState& state) const;
    static LayerPlay Entered(const AnimatorControllerLayer& layer, int state);
    void EnterMatchingState(const AnimatorControllerLayer& layer, LayerPlay& play) const;
    // The layers from `first` on: state matching (when `rematch`), time and clip events.
    void StepLayers(size_t first, double advance, bool rematch);
    void Dispatch(const std::vector<Fired>& fired, uint32_t life);

    // What every step reads, together.
    float speed_ = 1;
    bool playing_ = false;  // between OnEnable and OnDisable: active and enabled
    bool listed_ = false;   // the animation system lists it
    bool lazy_ = false;     // its entry there is lazy: the layer's time is behind (CatchUp)
    bool rebindOnEnable_ = false;
    uint32_t eventsSeen_ = 0;  // AnimationClip::EventsAddedAnywhere at the last full step
    // Parameter changes (and rebinds) counted, and the count the layers were last matched at.
    uint64_t parameterVersion_ = 1;
    uint64_t matchedVersion_ = 0;
    std::vector<LayerPlay> layers_;

    std::string controllerPath_;  // the serialized field
    std::shared_ptr<RuntimeAnimatorController> controller_;
    Dictionary<std::string, int32_t> parameters_;
    std::vector<Fired> fired_;  // kept between steps for its room
    std::vector<Value> eventArgs_;
    bool dispatching_ = false;
    // The animation system's: registration order (0 before Awake).
    uint64_t order_ = 0;
    AnimationSystem* system_ = nullptr;

    friend class AnimationSystem;
};

}  // namespace engine
