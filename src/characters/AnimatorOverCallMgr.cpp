/*
 * Reports the end of animation clips to listeners kept per animated object. The first registration
 * on an object adds a receiver component and gives clips that lack one an "OverCall" event at
 * their end. When that event fires, the receiver passes its key and the parameter to the manager,
 * which runs the object's per-layer calls and then its single listener. SetInteger builds on that
 * listener and pairs it with a timer, so its action does not depend on a matching clip end alone.
 * Destroying the receiver removes the object's entry.
 */
#include "characters/AnimatorOverCallMgr.h"

#include <algorithm>

#include "characters/AnimatorExtend.h"
#include "characters/AnimatorOverCall.h"
#include "core/SingletonRegistry.h"
#include "data/AnimationEventParameterConfig.h"
#include "engine/anim/AnimationClip.h"
#include "engine/time/Scheduler.h"

namespace {

constexpr const char* kOverCallEvent = "OverCall";

template <class T>
T& FindOrAddOn(engine::GameObject& obj) {
    T* found = obj.GetComponent<T>();
    return found ? *found : obj.AddComponent<T>();
}

}  // namespace

// ---- manager ---------------------------------------------------------------------------------

AnimatorOverCallMgr& AnimatorOverCallMgr::I() {
    if (!instance) {
        instance = std::make_unique<AnimatorOverCallMgr>();
        // Tests start from a clean process: the reset path of the managers forgets it too.
        Strake::Common::SingletonRegistry::Add([] { instance.reset(); });
    }
    return *instance;
}

std::string AnimatorOverCallMgr::InstanceID(const engine::Object& object) {
    const engine::detail::HandleId id = object.Handle();
    // The generation fills the high 32 bits and the slot the low 32, so handles that share a slot
    // but differ in generation get different keys. Generation 2 with slot 5 gives "8589934597".
    return std::to_string((static_cast<uint64_t>(id.generation) << 32) | id.slot);
}

AnimatorOverCallMgr::AnimatorCallElement& AnimatorOverCallMgr::Element(engine::Animator& animation) {
    const std::string key = InstanceID(animation.gameObject());
    AnimatorCallElement& element = callManager[key];
    element.animator = engine::Ref<engine::Animator>(&animation);
    // A receiver that is set up stays the object's first one while it lives (components are only
    // appended), so CheckEvent would find it and do nothing.
    if (const AnimatorOverCall* receiver = element.receiver.Get(); receiver && receiver->InitFinish())
        return element;
    CheckEvent(animation, key);
    element.receiver = engine::Ref<AnimatorOverCall>(animation.gameObject().GetComponent<AnimatorOverCall>());
    return element;
}

void AnimatorOverCallMgr::AddListener(engine::Animator& animation, OverCall call) {
    AnimatorCallElement& element = Element(animation);
    element.onOver = std::move(call);
    // Taken together with the listener, so that DoOver can tell whether the object still is in the
    // life in which the listener was set.
    element.onOverLife = engine::ObjectLife(&animation.gameObject());
}

void AnimatorOverCallMgr::AddOverCall(engine::Animator& animation, const LayerCall& call) {
    if (!call) return;
    std::vector<LayerCall>& calls = Element(animation).onOverByStateNameHash;
    // An equal call is kept once; a second entry would run it twice per layer at each clip end.
    if (std::find(calls.begin(), calls.end(), call) == calls.end()) calls.push_back(call);
}

void AnimatorOverCallMgr::RemoveOverCall(engine::Animator& animation, const LayerCall& call) {
    // Looks the entry up instead of going through Element, so removing a call never creates an
    // entry or a receiver.
    AnimatorCallElement* element = callManager.Find(InstanceID(animation.gameObject()));
    if (!element) return;
    std::erase(element->onOverByStateNameHash, call);
}

void AnimatorOverCallMgr::CheckEvent(engine::Animator& animation, const std::string& key) {
    AnimatorOverCall& receiver = FindOrAddOn<AnimatorOverCall>(animation.gameObject());
    if (receiver.InitFinish()) return;
    receiver.Init(key);
    const auto& controller = animation.runtimeAnimatorController();
    if (!controller) return;
    const Config::AnimationEventParameterConfig& table = Config::AnimationEventParameterConfig::getInstace();
    // The loops walk working copies, so AddEvent can change a clip's own event list without
    // disturbing them. Both lists are cleared at the end, which also lets go of the shared clips.
    c_clips.assign(controller->animationClips().begin(), controller->animationClips().end());
    for (const std::shared_ptr<engine::AnimationClip>& clip : c_clips) {
        if (!clip) continue;
        c_events.assign(clip->events().begin(), clip->events().end());
        const bool has = std::any_of(c_events.begin(), c_events.end(), [](const engine::AnimationEvent& e) {
            return e.functionName == kOverCallEvent;
        });
        // A clip may already carry the event, for instance from the scan of another object that
        // uses the same clip. Adding a second one would report its end twice.
        if (has) continue;
        const auto row = table.getCell(clip->name());
        // The parameter comes from the table row under the clip's name, or is 1 without a row.
        // Such a clip therefore answers a SetInteger request that wrote 1.
        clip->AddEvent({clip->length(), kOverCallEvent, row ? row->parameter() : 1});
    }
    c_clips.clear();
    c_events.clear();
}

void AnimatorOverCallMgr::HandleEvent(const std::string& key, int32_t parameter) {
    // A key without an entry is ignored.
    if (AnimatorCallElement* element = callManager.Find(key)) element->DoOver(parameter);
}

void AnimatorOverCallMgr::RemoveHandleEvent(const std::string& key) {
    callManager.Remove(key);
}

void AnimatorOverCallMgr::AnimatorCallElement::DoOver(int32_t parameter) {
    if (engine::Animator* animation = animator.Get(); animation && !onOverByStateNameHash.empty()) {
        // Iterates over a copy, since a call may add or remove calls on this element and
        // invalidate the loop. Every call runs for every layer: 2 layers and 3 calls make 6 runs,
        // each with the hash of that layer's current state.
        const std::vector<LayerCall> calls = onOverByStateNameHash;
        for (int32_t layer = 0; layer < animation->layerCount(); ++layer) {
            const int32_t hash = animation->GetCurrentAnimatorStateInfo(layer).shortNameHash;
            for (const LayerCall& call : calls)
                (*call)(layer, hash);
        }
    }
    // A listener of an earlier life of a pooled object is gone with that life.
    if (!onOverLife.Alive()) onOver = nullptr;
    if (onOver) {
        // Copied because the listener may register a new one, for example by calling SetInteger
        // again, which would replace the function while it runs.
        const OverCall call = onOver;
        call(parameter);
    }
}

// ---- receiver --------------------------------------------------------------------------------

std::string AnimatorOverCall::InstanceID() const {
    return instanceID.empty() ? AnimatorOverCallMgr::InstanceID(gameObject()) : instanceID;
}

void AnimatorOverCall::OverCall(int32_t parameter) {
    // The stored key as it is: every clip's end comes here.
    if (!instanceID.empty()) {
        AnimatorOverCallMgr::I().HandleEvent(instanceID, parameter);
        return;
    }
    AnimatorOverCallMgr::I().HandleEvent(InstanceID(), parameter);
}

bool AnimatorOverCall::ReceiveMessage(std::string_view name, const std::vector<engine::Value>& args) {
    if (name != kOverCallEvent) return false;
    OverCall(args.empty() ? 0 : args[0].AsInt());
    return true;
}

void AnimatorOverCall::OnDestroy() {
    // Objects destroyed after the managers were reset (tear-down) have nothing to remove.
    if (AnimatorOverCallMgr::HasInstance()) AnimatorOverCallMgr::I().RemoveHandleEvent(InstanceID());
}

// ---- parameter writes ------------------------------------------------------------------------

void AnimatorExtend::SetInteger(engine::Animator* animation, const std::string& name, int32_t value,
                                std::function<void()> action, int32_t /*layer*/) {
    if (!animation) return;
    animation->SetInteger(name, value);
    AnimatorOverCallMgr& mgr = AnimatorOverCallMgr::I();
    if (!action) {
        // Clears the listener of an earlier request. That request's timer holds its own pending
        // action and is not cancelled here.
        mgr.AddListener(*animation, nullptr);
        return;
    }
    // Shared by the clip-end listener and the fallback timer: whichever runs it first empties it.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    engine::Ref<engine::Animator> target(animation);
    mgr.AddListener(*animation, [pending, target, name](int32_t parameter) {
        const engine::Animator* a = target.Get();
        // The event's parameter must equal the value the animator holds now. After writing 3, a
        // clip ending with 1 is ignored and the action stays pending; a clip ending with 3 runs
        // it.
        if (!*pending || !a || parameter != a->GetInteger(name)) return;
        // Emptied before it runs, so neither the timer nor a clip end raised from inside the
        // action can run it again.
        std::exchange(*pending, nullptr)();
    });
    engine::Scheduler::Get().After(kFallbackSeconds,
                                   [pending, target] {
                                       if (!*pending) return;
                                       const engine::Animator* a = target.Get();
                                       // Taken out even if the object turns out to be inactive:
                                       // the action is then dropped, and a later clip end finds
                                       // nothing to run.
                                       auto call = std::exchange(*pending, nullptr);
                                       if (a && a->gameObject().activeInHierarchy()) call();
                                   },
                                   {.owner = engine::Ref<engine::GameObject>(&animation->gameObject())});
}

void AnimatorExtend::AddOverCall(engine::Animator& animation, const AnimatorOverCallMgr::LayerCall& call) {
    AnimatorOverCallMgr::I().AddOverCall(animation, call);
}

void AnimatorExtend::RemoveOverCall(engine::Animator& animation, const AnimatorOverCallMgr::LayerCall& call) {
    AnimatorOverCallMgr::I().RemoveOverCall(animation, call);
}
