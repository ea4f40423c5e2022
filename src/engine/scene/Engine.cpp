/*
 * Runs the frame loop and owns what it walks: services sorted by their order, and components
 * sorted by creation index. Step moves the clocks, delivers app events, runs due starts, then
 * alternates component updates with service phases. Destroyed objects and components leave their
 * owners at once but normally wait in graveyards until FlushDestroyed runs OnDestroy and frees
 * them. Removal during a walk leaves a null hole in a list, and the holes are closed at the end of
 * the frame, when no walk is under way.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

double MonotonicSeconds() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, so the differences taken
    // from it are never negative.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

namespace detail {

size_t NextServiceSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

template <size_t Component::*Slot>
void ComponentList<Slot>::Add(Component& c) {
    c.*Slot = items_.size();
    items_.push_back(&c);
    ++live_;
}

template <size_t Component::*Slot>
void ComponentList<Slot>::Remove(Component& c) {
    // A component that is not listed has slot SIZE_MAX and fails this test, so removing it again
    // does nothing. The entry is nulled rather than erased because erasing would shift later
    // components under a walk that goes by index.
    const size_t slot = c.*Slot;
    if (slot < items_.size() && items_[slot] == &c) {
        items_[slot] = nullptr;
        --live_;
    }
    c.*Slot = SIZE_MAX;
}

template <size_t Component::*Slot>
void ComponentList<Slot>::Insert(Component& c, size_t at) {
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), &c);
    // The loop dereferences every entry from the insertion point on, so the list must have no
    // holes there. JoinInOrder compacts it first.
    for (size_t i = at; i < items_.size(); ++i)
        items_[i]->*Slot = i;
    ++live_;
}

template <size_t Component::*Slot>
void ComponentList<Slot>::Compact(bool always) {
    // Holes cost the walks every frame; closing them costs one pass, once an eighth are holes.
    const size_t dead = items_.size() - live_;
    // With 100 slots, 12 holes stay (96 is below 100) and 13 are closed (104 is not).
    if (dead == 0 || (!always && dead * 8 < items_.size())) return;
    size_t out = 0;
    for (Component* c : items_) {
        if (!c) continue;
        c->*Slot = out;
        items_[out++] = c;
    }
    items_.resize(out);
}

}  // namespace detail

const Time& Time::Now() {
    return Engine::Current().time();
}

Engine::Engine() : Engine(Options{}) {}

// Remembers the engine that was current, so that the destructor can make it current again.
Engine::Engine(Options options) : options_(options), previous_(current_) {
    current_ = this;
    realStart_ = lastReal_ = MonotonicSeconds();
    SharedRandom().Seed(options_.seed);
}

Engine::~Engine() {
    Engine* saved = current_;
    // Hooks and destructors run below look up the current engine, so it must be this one even if
    // another has become current since. The second flush takes what the services destroyed while
    // they went down.
    current_ = this;
    scenes_.DestroyAll();
    FlushDestroyed();
    DestroyServices();
    FlushDestroyed();
    current_ = saved == this ? previous_ : saved;
}

void Engine::NoEngine() {
    throw std::logic_error("no engine is running");
}

void Engine::AddService(size_t slot, uint8_t hooks, std::unique_ptr<EngineService> service) {
    const ServiceOrder order = service->Order();
    auto it = std::lower_bound(services_.begin(), services_.end(), order,
                               [](const ServiceEntry& e, ServiceOrder o) { return e.service->Order() < o; });
    // The order doubles as a unique key. The check comes before either table is changed, so a
    // refused service leaves no trace in them.
    if (it != services_.end() && it->service->Order() == order) {
        log::Error("two services at frame place {}", static_cast<int>(order));
        throw std::logic_error("two services at one place in the frame");
    }
    if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
    // The raw pointer has to be taken before the insertion below moves the ownership away.
    bySlot_[slot] = service.get();
    services_.insert(it, ServiceEntry{slot, hooks, std::move(service)});
    servicesChanged_ = true;
}

void Engine::DestroyServices() {
    // One at a time, in frame order: a service that looks another up while it goes finds it or
    // finds none, never a half-destroyed one. One created meanwhile goes in the next round.
    for (auto& walk : phaseServices_)
        walk.clear();
    while (!services_.empty()) {
        std::vector<ServiceEntry> going;
        going.swap(services_);
        for (ServiceEntry& entry : going) {
            bySlot_[entry.slot] = nullptr;
            entry.service.reset();
        }
    }
    bySlot_.clear();
    for (auto& walk : phaseServices_)
        walk.clear();
}

template <class F>
void Engine::ForEachService(detail::ServicePhase phase, F&& f) {
    // A service created while a phase runs joins at the next phase: the phase walks the list as it
    // was when it began, so an insertion by order never runs a service twice or skips one. A
    // service without a phase's hook is not walked in it: most have two or three of the seven.
    if (servicesChanged_) {
        for (int p = 0; p < detail::kServicePhases; ++p) {
            phaseServices_[p].clear();
            for (auto& entry : services_)
                if (entry.hooks & (1u << p)) phaseServices_[p].push_back(entry.service.get());
        }
        servicesChanged_ = false;
    }
    const std::vector<EngineService*>& walk = phaseServices_[phase];
    const size_t count = walk.size();
    for (size_t i = 0; i < count; ++i)
        f(*walk[i]);
}

template <class F>
void Engine::ForEachActiveComponent(const std::vector<Component*>& list, F&& f) {
    // Components added by a hook join next frame; removals leave holes until the end of the frame.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Components join these lists when their start is requested, so the started_ test is what
        // keeps an update from running before Start.
        if (c && c->started_ && c->isActiveAndEnabled()) f(*c);
    }
}

void Engine::ReportException(const char* what, const std::exception& e) {
    log::Error("exception in {}: {}", what, e.what());
    // The exception is logged first, and a reporter that throws is caught here, so its failure
    // cannot replace the first error or leave this method.
    if (exceptionReporter_) {
        try {
            exceptionReporter_(what, e);
        } catch (...) {
            log::Error("the exception reporter failed");
        }
    }
}

void Engine::Post(AppEvent event) {
    appEvents_.push_back(event);
}

void Engine::Quit() {
    appEvents_.push_back(AppEvent::Quit);
    // Delivers at once instead of at the next Step. Events posted earlier are still in the queue
    // and go out before the quit.
    DeliverAppEvents();
}

void Engine::AdvanceClocks() {
    float unscaled;
    if (options_.fixedStep) {
        unscaled = static_cast<float>(options_.fixedDelta);
        time_.realtimeSinceStartup += options_.fixedDelta;
    } else {
        const double now = MonotonicSeconds();
        // Only the frame's delta is capped. With a maximum of 0.1, a stall of 2 seconds moves
        // unscaledTime by 0.1 but realtimeSinceStartup by the full 2.
        unscaled = static_cast<float>(std::min<double>(now - lastReal_, time_.maximumDeltaTime));
        // The first measured gap reaches back to the constructor and would count loading as play,
        // so the first frame takes the fixed delta.
        if (time_.frameCount == 0) unscaled = static_cast<float>(options_.fixedDelta);
        time_.realtimeSinceStartup += now - lastReal_;
        lastReal_ = now;
    }
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaled;
    // A time scale of 0 freezes time and deltaTime, while the unscaled clock goes on.
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
}

void Engine::AdvanceRealTime(double seconds) {
    if (seconds > 0) time_.realtimeSinceStartup += seconds;
}

void Engine::DeliverAppEvents() {
    std::vector<AppEvent> events;
    // The queue is emptied before any hook runs, so an event posted by a hook waits for the next
    // delivery and the loop never walks a growing vector.
    events.swap(appEvents_);
    for (AppEvent event : events) {
        const std::vector<Component*>& all = components_.slots();
        const size_t count = all.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = all[i];
            // Being awoken is enough here: a component still waiting for its Start gets these
            // events too.
            if (!c || !c->awoken_ || !c->isActiveAndEnabled()) continue;
            switch (event) {
                case AppEvent::FocusGained:
                    Guard("OnApplicationFocus", [&] { c->OnApplicationFocus(true); });
                    break;
                case AppEvent::FocusLost:
                    Guard("OnApplicationFocus", [&] { c->OnApplicationFocus(false); });
                    break;
                case AppEvent::Paused:
                    Guard("OnApplicationPause", [&] { c->OnApplicationPause(true); });
                    break;
                case AppEvent::Resumed:
                    Guard("OnApplicationPause", [&] { c->OnApplicationPause(false); });
                    break;
                case AppEvent::Quit:
                    Guard("OnApplicationQuit", [&] { c->OnApplicationQuit(); });
                    break;
            }
        }
        if (event == AppEvent::Quit) quitRequested_ = true;
    }
}

void Engine::RequestStart(Component& component) {
    pendingStart_.emplace_back(&component);
    // Joins only if it can go at the end, since an update walk may be running. A component that is
    // older than the last one listed waits for RunStarts, which puts it in its place.
    JoinUpdates(component, true);
}

void Engine::JoinUpdates(Component& component, bool appendOnly) {
    const auto known = typeKinds_.find(&typeid(component));
    // Until a base hook has run for the type, it may have either update.
    const uint8_t kinds = known == typeKinds_.end() ? (kUpdate | kLateUpdate) : known->second;
    if (kinds & kUpdate) JoinInOrder(updates_, component, appendOnly);
    if (kinds & kLateUpdate) JoinInOrder(lateUpdates_, component, appendOnly);
}

template <size_t Component::*Slot>
void Engine::JoinInOrder(detail::ComponentList<Slot>& list, Component& component, bool appendOnly) {
    if (component.*Slot != SIZE_MAX) return;
    const std::vector<Component*>& items = list.slots();
    const Component* last = nullptr;
    // The list may end in holes, so the last live component is the one to compare with.
    for (auto it = items.rbegin(); it != items.rend() && !last; ++it)
        last = *it;
    if (!last || last->creationIndex_ < component.creationIndex_) {
        list.Add(component);
        return;
    }
    // Compacting or inserting in the middle moves entries, and a walk by index could then visit
    // one twice or miss one.
    if (appendOnly) return;
    list.Compact(true);
    // With indexes 3 and 5 listed, a component with index 4 lands at position 1, and Insert
    // renumbers the slots so that 5 moves to position 2.
    const auto at =
        std::upper_bound(items.begin(), items.end(), component.creationIndex_,
                         [](uint64_t index, const Component* c) { return index < c->creationIndex_; });
    list.Insert(component, static_cast<size_t>(at - items.begin()));
}

void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Component>> pending;
    // A component enabled by one of the Start hooks goes into the emptied queue and starts in the
    // next frame.
    pending.swap(pendingStart_);
    std::vector<Component*> due;
    for (const Ref<Component>& ref : pending)
        if (Component* c = ref.Get()) due.push_back(c);
    std::sort(due.begin(), due.end(),
              [](Component* a, Component* b) { return a->creationIndex_ < b->creationIndex_; });
    // A component enabled, disabled and enabled again before its start is queued twice. Sorting by
    // the creation index puts the copies side by side, so one pass drops them.
    due.erase(std::unique(due.begin(), due.end()), due.end());
    for (Component* c : due) {
        Ref<Component> alive(c);
        if (!alive || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            // Put away before its start (a pooled copy is made active, then stored): it leaves the
            // update walks, which skip it until it starts, and joins them again in order then.
            updates_.Remove(*c);
            lateUpdates_.Remove(*c);
            continue;
        }
        // No update walk runs at this point of the frame, so an insertion in the middle is
        // allowed.
        JoinUpdates(*c, false);
        // Set before the hook, so a Start that throws or that disables and enables its own
        // component is not run again.
        c->started_ = true;
        Guard("Start", [&] { c->Start(); });
    }
}

void Engine::RunUpdates(bool late) {
    if (late)
        ForEachActiveComponent(lateUpdates_.slots(),
                               [&](Component& c) { Guard("LateUpdate", [&] { c.LateUpdate(); }); });
    else
        ForEachActiveComponent(updates_.slots(), [&](Component& c) { Guard("Update", [&] { c.Update(); }); });
}

void Engine::Step() {
    AdvanceClocks();
    using namespace detail;
    ForEachService(kPlatformEventsPhase,
                   [&](EngineService& s) { Guard("platform events", [&] { s.OnPlatformEvents(); }); });
    // Comes after the platform events, so that what a service posts there reaches the components
    // in the same frame.
    DeliverAppEvents();
    RunStarts();
    RunUpdates(false);
    ForEachService(kUpdatePhase, [&](EngineService& s) { Guard("update", [&] { s.OnUpdate(); }); });
    RunUpdates(true);
    ForEachService(kLateUpdatePhase,
                   [&](EngineService& s) { Guard("late update", [&] { s.OnLateUpdate(); }); });
    ForEachService(kStepPhase, [&](EngineService& s) { Guard("step", [&] { s.OnStep(); }); });
    ForEachService(kTriggersPhase, [&](EngineService& s) { Guard("triggers", [&] { s.OnTriggers(); }); });
    // Objects destroyed during the frame are gone before scene loads advance. The flush after the
    // loads clears what those destroyed, before the end-of-frame and render phases.
    FlushDestroyed();
    Guard("scene load", [&] { scenes_.AdvanceAsyncLoads(); });
    FlushDestroyed();
    ForEachService(kEndOfFramePhase,
                   [&](EngineService& s) { Guard("end of frame", [&] { s.OnEndOfFrame(); }); });
    ForEachService(kRenderPhase, [&](EngineService& s) { Guard("render", [&] { s.OnRender(); }); });
    CompactComponents();
}

void Engine::StepFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i)
        Step();
}

void Engine::StepSeconds(double seconds) {
    // The small allowance keeps rounding in the summed steps from adding one frame too many.
    // Unscaled time is compared, so the loop ends even with a time scale of 0. Zero or negative
    // seconds run no frame.
    const double end = time_.unscaledTime + seconds - 1e-9;
    while (time_.unscaledTime < end)
        Step();
}

void Engine::RegisterComponent(Component& component) {
    component.creationIndex_ = nextCreationIndex_++;
    components_.Add(component);
}

void Engine::UnregisterComponent(Component& component) {
    components_.Remove(component);
    updates_.Remove(component);
    lateUpdates_.Remove(component);
}

void Engine::NoUpdateOfKind(Component& component, bool late) {
    // Reached only through the base hooks. The first such call clears the bit for the whole type,
    // so components of it that ask to join later stay out of that list. Those already listed drop
    // out one by one, as each gets its own call. An override that called the base would take its
    // own component off the list.
    uint8_t& kinds = typeKinds_.try_emplace(&typeid(component), kUpdate | kLateUpdate).first->second;
    kinds &= static_cast<uint8_t>(late ? ~kLateUpdate : ~kUpdate);
    if (late)
        lateUpdates_.Remove(component);
    else
        updates_.Remove(component);
}

void Engine::CompactComponents() {
    components_.Compact();
    updates_.Compact();
    lateUpdates_.Compact();
}

void Engine::DestroyObject(GameObject& object, bool immediate) {
    if (object.destroyed_) return;
    std::vector<GameObject*> subtree;
    object.CollectSubtree(subtree);
    // Collected before the flags are set, because only objects active until now have components to
    // disable.
    std::vector<GameObject*> wereActive;
    for (GameObject* go : subtree)
        if (go->activeInHierarchy()) wereActive.push_back(go);
    // Flag first so that disable hooks see the objects as inactive and cannot destroy them twice.
    for (GameObject* go : subtree)
        go->destroyed_ = true;
    for (GameObject* go : wereActive)
        for (size_t i = 0; i < go->components_.size(); ++i)
            ComponentLifecycle::Deactivate(*go->components_[i]);
    Transform& t = object.transform();
    if (t.parent())
        t.DetachFromParent();
    else if (object.scene_)
        object.scene_->RemoveRoot(object);

    // The scene gives up ownership here, but the objects stay alive in this vector until OnDestroy
    // has run or the graveyard takes them.
    std::vector<std::unique_ptr<GameObject>> taken;
    for (GameObject* go : subtree) {
        go->MarkDestroyed();
        if (go->scene_)
            if (auto owned = go->scene_->Release(*go)) taken.push_back(std::move(owned));
    }
    // Immediate destruction frees the objects before returning, so pointers to them are dead
    // afterwards. Otherwise they stay valid until the next flush.
    if (immediate) {
        std::vector<std::unique_ptr<Component>> none;
        RunOnDestroy(taken, none);
    } else {
        for (auto& go : taken)
            graveyardObjects_.push_back(std::move(go));
    }
}

void Engine::DestroyComponent(Component& component) {
    if (component.destroyed_) return;
    if (&component == component.gameObject_->transform_) {
        log::Error("the transform of '{}' cannot be destroyed; destroy the object",
                   component.gameObject().name());
        return;
    }
    // Runs while the component is still unmarked and attached, so OnDisable can use it normally.
    ComponentLifecycle::Deactivate(component);
    component.MarkDestroyed();
    auto& list = component.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    // OnDisable may have destroyed this same component. The inner call has then already moved it
    // to the graveyard, and there is nothing left to move.
    if (it == list.end()) return;
    graveyardComponents_.push_back(std::move(*it));
    list.erase(it);
}

void Engine::MakePersistent(GameObject& root) {
    Scene* from = root.scene_;
    Scene& to = scenes_.persistentScene();
    // Only a root can move. A child, an object without a scene or one that is already persistent
    // is left as it is.
    if (!from || from == &to || root.transform().parent()) return;
    std::vector<GameObject*> subtree;
    root.CollectSubtree(subtree);
    // A scene owns each object separately, so every object of the subtree has to change hands, not
    // just the root.
    for (GameObject* go : subtree)
        to.Own(from->Release(*go));
    to.AddRoot(root);
}

void Engine::RunOnDestroy(std::vector<std::unique_ptr<GameObject>>& objects,
                          std::vector<std::unique_ptr<Component>>& components) {
    Engine& engine = Current();
    // Every OnDestroy runs before anything is freed, so a hook can still reach other objects of
    // the same batch. Components that never had their Awake get no OnDestroy.
    for (auto& go : objects)
        for (auto& c : go->components_)
            if (c->awoken_ && c.get() != go->transform_) engine.Guard("OnDestroy", [&] { c->OnDestroy(); });
    for (auto& c : components)
        if (c->awoken_) engine.Guard("OnDestroy", [&] { c->OnDestroy(); });
    // Components go first, so one destroyed on its own is freed while an object in the same batch
    // still exists.
    components.clear();
    objects.clear();
}

void Engine::FlushDestroyed() {
    // OnDestroy may destroy more; repeat until nothing is left.
    while (!graveyardObjects_.empty() || !graveyardComponents_.empty()) {
        std::vector<std::unique_ptr<GameObject>> objects;
        std::vector<std::unique_ptr<Component>> components;
        // Swapped out so that hooks which destroy more fill the empty graveyards, not the vectors
        // being walked.
        objects.swap(graveyardObjects_);
        components.swap(graveyardComponents_);
        RunOnDestroy(objects, components);
    }
}

}  // namespace engine
