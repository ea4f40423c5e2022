#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Loops of one clip whose events one step raises at most (a very short looping clip in a long
// frame); earlier loops of that step are skipped.
constexpr double kMaxLoopsPerStep = 64;

// Calls `emit` for every event whose time the clip passes going from `from` to `to` seconds.
template <class Emit>
void ForEachPassedEvent(const AnimationClip& clip, double from, double to, bool entered, Emit&& emit) {
    const auto passed = [&](double t, double end) {
        return (t > from || (entered && t >= from)) && t <= end;
    };
    const double length = clip.length();
    if (!clip.isLooping() || length <= 0) {
        // The clip holds at its end, so no later time is ever passed.
        const double end = std::min(to, length);
        for (const AnimationEvent& e : clip.events())
            if (passed(e.time, end)) emit(e);
        return;
    }
    const double last = std::floor(to / length);
    const double first = std::max(std::floor(from / length), last - kMaxLoopsPerStep);
    for (double loop = first; loop <= last; ++loop)
        for (const AnimationEvent& e : clip.events())
            if (passed(loop * length + e.time, to)) emit(e);
}

// The first time after `at` seconds at which the clip raises an event; infinite when it never
// will again, negative when the clip's events cannot be foreseen this way. Times are formed as
// ForEachPassedEvent forms them, so that a step that ends before this time raises nothing.
double NextEventAfter(const AnimationClip& clip, double at) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    const double length = clip.length();
    double next = kNever;
    if (!clip.isLooping() || length <= 0) {
        for (const AnimationEvent& e : clip.events())
            if (e.time > at && e.time <= length) next = std::min(next, static_cast<double>(e.time));
        return next;
    }
    const double loop = std::floor(at / length);
    for (const AnimationEvent& e : clip.events()) {
        if (e.time < 0 || e.time > length) return -1;
        for (double l = loop; l <= loop + 1; ++l)
            if (l * length + e.time > at) next = std::min(next, l * length + e.time);
    }
    return next;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view n) const {
    return !n.empty() &&
           (Animator::StringToHash(n) == shortNameHash || Animator::StringToHash(n) == fullPathHash);
}

int32_t Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

void Animator::runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    controllerPath_ = controller_ ? controller_->path() : std::string();
    Rebind();
}

void Animator::SetInteger(std::string_view name, int32_t value) {
    int32_t* current = parameters_.Find(std::string(name));
    if (current && *current == value) return;
    if (current)
        *current = value;
    else
        parameters_.Set(std::string(name), value);
    ++parameterVersion_;
    Unsettle();
}

void Animator::Unsettle() {
    if (listed_ && system_) system_->Unsettle(*this);
}

int32_t Animator::GetInteger(std::string_view name) const {
    const int32_t* v = parameters_.Find(std::string(name));
    return v ? *v : 0;
}

int32_t Animator::layerCount() const {
    return controller_ ? static_cast<int32_t>(controller_->layers().size()) : 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    AnimatorStateInfo info;
    if (lazy_ && system_) system_->CatchUp(*this);
    if (!controller_ || layer < 0 || layer >= layerCount() || static_cast<size_t>(layer) >= layers_.size())
        return info;
    const LayerPlay& play = layers_[static_cast<size_t>(layer)];
    if (play.state < 0) return info;
    const AnimatorState& state =
        controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(play.state)];
    info.name = state.name;
    info.shortNameHash = state.shortNameHash;
    info.fullPathHash = state.fullPathHash;
    info.speed = state.speed;
    if (state.clip) {
        info.length = state.clip->length();
        info.loop = state.clip->isLooping();
    }
    info.normalizedTime = info.length > 0 ? static_cast<float>(play.time / info.length) : 1.0f;
    return info;
}

void Animator::Rebind() {
    Unsettle();  // before its layer goes
    parameters_.Clear();
    layers_.clear();
    ++parameterVersion_;
    if (!controller_) return;
    for (const auto& [name, value] : controller_->parameters())
        parameters_.Set(name, value);
    for (const AnimatorControllerLayer& layer : controller_->layers())
        layers_.push_back(Entered(layer, layer.defaultState));
}

Animator::LayerPlay Animator::Entered(const AnimatorControllerLayer& layer, int state) {
    LayerPlay play;
    play.state = state;
    // Without a state the layer stays as it is until a parameter changes.
    if (state < 0) {
        play.nextEvent = std::numeric_limits<double>::infinity();
        return play;
    }
    const AnimatorState& s = layer.states[static_cast<size_t>(state)];
    play.entered = true;
    play.rate = std::max(0.0f, s.speed);
    play.clip = s.clip.get();
    // Without a clip there is nothing to raise: the layer only moves its time.
    if (!play.clip) play.nextEvent = std::numeric_limits<double>::infinity();
    return play;
}

bool Animator::Holds(const AnimatorState& state) const {
    if (state.conditions.empty()) return false;
    for (const AnimatorCondition& c : state.conditions) {
        const int32_t* v = parameters_.Find(c.parameter);  // the name as it is: no copy
        if ((v ? *v : 0) != c.value) return false;
    }
    return true;
}

void Animator::EnterMatchingState(const AnimatorControllerLayer& layer, LayerPlay& play) const {
    if (!layer.selector.empty()) {
        // One parameter decides: the current state holds while it has the value's condition, else
        // the first state with it is entered, as the search below would find.
        const int32_t* v = parameters_.Find(layer.selector);
        const int32_t value = v ? *v : 0;
        if (play.state >= 0) {
            const auto& conditions = layer.states[static_cast<size_t>(play.state)].conditions;
            if (!conditions.empty() && conditions[0].value == value) return;
        }
        const auto& first = layer.firstStateByValue;
        const auto at = std::lower_bound(first.begin(), first.end(), std::pair(value, -1));
        if (at != first.end() && at->first == value) play = Entered(layer, at->second);
        return;
    }
    if (play.state >= 0 && Holds(layer.states[static_cast<size_t>(play.state)])) return;
    for (size_t i = 0; i < layer.states.size(); ++i) {
        if (Holds(layer.states[i])) {
            play = Entered(layer, static_cast<int>(i));
            return;
        }
    }
}

void Animator::StepLayers(size_t first, double advance, bool rematch) {
    matchedVersion_ = parameterVersion_;
    eventsSeen_ = AnimationClip::EventsAddedAnywhere();
    if (!controller_) return;
    const auto& layers = controller_->layers();  // layers_ matches it since the controller was set
    std::vector<Fired> fired = std::move(fired_);
    fired.clear();
    for (size_t i = first; i < layers.size(); ++i) {
        LayerPlay& play = layers_[i];
        if (rematch) EnterMatchingState(layers[i], play);
        if (play.state < 0) continue;
        const AnimationClip* clip = play.clip;
        const double from = play.time;
        const double to = from + advance * play.rate;
        if (clip && (play.entered || play.nextEvent < 0 || to >= play.nextEvent ||
                     play.eventsVersion != clip->eventsVersion())) {
            ForEachPassedEvent(*clip, from, to, play.entered, [&](const AnimationEvent& e) {
                fired.push_back(Fired{clip, e.functionName, e.intParameter});
            });
            play.nextEvent = NextEventAfter(*clip, to);
            play.eventsVersion = clip->eventsVersion();
        }
        play.time = to;
        play.entered = false;
    }
    if (fired.empty()) {
        fired_ = std::move(fired);
        return;
    }
    // A receiver may set another controller: the clips stay until the last event is delivered.
    const std::shared_ptr<RuntimeAnimatorController> keep = controller_;
    Dispatch(fired, gameObject().life());
    fired_ = std::move(fired);
}

void Animator::Dispatch(const std::vector<Fired>& fired, uint32_t life) {
    // The argument list keeps its room from event to event; a dispatch of this animator from
    // inside one of its receivers has a list of its own.
    std::vector<Value> own;
    const bool nested = dispatching_;
    std::vector<Value>& args = nested ? own : eventArgs_;
    dispatching_ = true;
    struct Done {
        bool& flag;
        bool nested;
        ~Done() {
            if (!nested) flag = false;
        }
    } done{dispatching_, nested};
    for (const Fired& f : fired) {
        // A receiver may destroy, disable or deactivate the animator, or despawn its object (and
        // spawn it again): the rest is not delivered.
        if (!Alive() || !isActiveAndEnabled() || gameObject().life() != life) return;
        bool handled = false;
        args.assign(1, Value(f.parameter));
        Engine::Current().Guard("animation event",
                                [&] { handled = gameObject().SendMessage(f.function, args); });
        if (!handled)
            AnimationLibrary::Get().LogOnce(
                log::Level::Warning,
                fmt::format("animation event '{}' of clip '{}' has no receiver", f.function, f.clip->name()));
    }
}

void Animator::LoadFromField() {
    const std::string path = controllerPath_;
    runtimeAnimatorController(path.empty() ? nullptr : AnimationLibrary::Get().LoadController(path));
    controllerPath_ = path;  // kept when the asset is missing, so that copies name it too
}

Animator::~Animator() {
    if (listed_ && system_) system_->Forget(*this);
}

void Animator::Awake() {
    AnimationSystem::Get().Add(*this);
}

void Animator::OnEnable() {
    if (rebindOnEnable_) Rebind();
    rebindOnEnable_ = false;
    playing_ = true;
    if (AnimationSystem* system = AnimationSystem::Find()) system->Play(*this);
}

void Animator::OnDisable() {
    rebindOnEnable_ = true;
    playing_ = false;
    if (AnimationSystem* system = AnimationSystem::Find()) system->Stop(*this);
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::controllerPath_)
        .Add("speed", &Animator::speed_)
        .OnDeserialized([](Animator& a) { a.LoadFromField(); });
}

}  // namespace engine
