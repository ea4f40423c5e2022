#pragma once
// End-of-clip callbacks for any animated object. The first parameter write through
// AnimatorExtend gives every clip of the object's controller an "OverCall" event at its end,
// carrying the "Action" value whose clip it is; an ending clip then completes the object's one
// pending listener. A listener belongs to the life of the animated object it was registered in.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class AnimatorOverCall;

class AnimatorOverCallMgr {
  public:
    using OverCall = std::function<void(int32_t parameter)>;
    // Told (layer index, short name hash of the layer's current state) at every end event.
    using LayerCall = std::shared_ptr<const std::function<void(int32_t layer, int32_t stateHash)>>;

    struct AnimatorCallElement {
        engine::Ref<engine::Animator> animator;
        OverCall onOver;
        engine::ObjectLife onOverLife;
        std::vector<LayerCall> onOverByStateNameHash;
        // The object's receiver once its events are in place: later writes skip the search.
        engine::Ref<AnimatorOverCall> receiver;
        void DoOver(int32_t parameter);
    };

    static AnimatorOverCallMgr& I();
    static bool HasInstance() { return instance != nullptr; }

    // The object's only pending listener from now on; none drops the pending one.
    void AddListener(engine::Animator& animation, OverCall call);
    void AddOverCall(engine::Animator& animation, const LayerCall& call);
    void RemoveOverCall(engine::Animator& animation, const LayerCall& call);
    // Adds the end events to the object's clips, once per object.
    void CheckEvent(engine::Animator& animation, const std::string& key);
    void HandleEvent(const std::string& key, int32_t parameter);
    void RemoveHandleEvent(const std::string& key);

    // The decimal text of an object's instance id.
    static std::string InstanceID(const engine::Object& object);
    const engine::Dictionary<std::string, AnimatorCallElement>& CallManager() const { return callManager; }

  private:
    AnimatorCallElement& Element(engine::Animator& animation);

    static inline std::unique_ptr<AnimatorOverCallMgr> instance;
    engine::Dictionary<std::string, AnimatorCallElement> callManager;
    // Scratch while end events are added: the controller's clips, and one clip's events.
    std::vector<std::shared_ptr<engine::AnimationClip>> c_clips;
    std::vector<engine::AnimationEvent> c_events;
};
