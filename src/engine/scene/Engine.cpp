#include "engine/scene/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

double MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

const Time& Time::Now() {
    return Engine::Current().time();
}

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : options_(options), previous_(g_current) {
    g_current = this;
    realStart_ = lastReal_ = MonotonicSeconds();
    SharedRandom().Seed(options_.seed);
}

Engine::~Engine() {
    Engine* saved = g_current;
    g_current = this;
    scenes_.DestroyAll();
    FlushDestroyed();
    services_.clear();
    FlushDestroyed();
    g_current = saved == this ? previous_ : saved;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::AddService(std::type_index type, std::unique_ptr<EngineService> service) {
    const int order = service->Order();
    auto it = std::find_if(services_.begin(), services_.end(),
                           [&](const ServiceEntry& e) { return e.service->Order() > order; });
    services_.insert(it, ServiceEntry{type, std::move(service)});
}

template <class F>
void Engine::ForEachService(F&& f) {
    // A service created while a phase runs joins at the next phase: walk a snapshot, so that an
    // insertion by order never runs a service twice or skips one.
    std::vector<EngineService*> snapshot;
    snapshot.reserve(services_.size());
    for (auto& entry : services_)
        snapshot.push_back(entry.service.get());
    for (EngineService* s : snapshot)
        f(*s);
}

template <class F>
void Engine::ForEachActiveComponent(F&& f) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) f(*c);
    }
}

void Engine::ReportException(const char* what, const std::exception& e) {
    log::Error("exception in {}: {}", what, e.what());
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
    DeliverAppEvents();
}

void Engine::AdvanceClocks() {
    float unscaled;
    if (options_.fixedStep) {
        unscaled = static_cast<float>(options_.fixedDelta);
        time_.realtimeSinceStartup += options_.fixedDelta;
    } else {
        const double now = MonotonicSeconds();
        unscaled = static_cast<float>(std::min<double>(now - lastReal_, time_.maximumDeltaTime));
        if (time_.frameCount == 0) unscaled = static_cast<float>(options_.fixedDelta);
        time_.realtimeSinceStartup += now - lastReal_;
        lastReal_ = now;
    }
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
}

void Engine::AdvanceRealTime(double seconds) {
    if (seconds > 0) time_.realtimeSinceStartup += seconds;
}

void Engine::DeliverAppEvents() {
    std::vector<AppEvent> events;
    events.swap(appEvents_);
    for (AppEvent event : events) {
        const size_t count = components_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = components_[i];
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
}

void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Component>> pending;
    pending.swap(pendingStart_);
    std::vector<Component*> due;
    for (const Ref<Component>& ref : pending)
        if (Component* c = ref.Get()) due.push_back(c);
    std::sort(due.begin(), due.end(),
              [](Component* a, Component* b) { return a->creationIndex_ < b->creationIndex_; });
    due.erase(std::unique(due.begin(), due.end()), due.end());
    for (Component* c : due) {
        Ref<Component> alive(c);
        if (!alive || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guard("Start", [&] { c->Start(); });
    }
}

void Engine::RunUpdates(bool late) {
    if (late)
        ForEachActiveComponent([&](Component& c) { Guard("LateUpdate", [&] { c.LateUpdate(); }); });
    else
        ForEachActiveComponent([&](Component& c) { Guard("Update", [&] { c.Update(); }); });
}

void Engine::Step() {
    AdvanceClocks();
    ForEachService([&](EngineService& s) { Guard("platform events", [&] { s.OnPlatformEvents(); }); });
    DeliverAppEvents();
    RunStarts();
    RunUpdates(false);
    ForEachService([&](EngineService& s) { Guard("update", [&] { s.OnUpdate(); }); });
    RunUpdates(true);
    ForEachService([&](EngineService& s) { Guard("late update", [&] { s.OnLateUpdate(); }); });
    ForEachService([&](EngineService& s) { Guard("step", [&] { s.OnStep(); }); });
    ForEachService([&](EngineService& s) { Guard("triggers", [&] { s.OnTriggers(); }); });
    FlushDestroyed();
    Guard("scene load", [&] { scenes_.AdvanceAsyncLoads(); });
    FlushDestroyed();
    ForEachService([&](EngineService& s) { Guard("end of frame", [&] { s.OnEndOfFrame(); }); });
    ForEachService([&](EngineService& s) { Guard("render", [&] { s.OnRender(); }); });
    CompactComponents();
}

void Engine::StepFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i)
        Step();
}

void Engine::StepSeconds(double seconds) {
    const double end = time_.unscaledTime + seconds - 1e-9;
    while (time_.unscaledTime < end)
        Step();
}

void Engine::RegisterComponent(Component& component) {
    component.creationIndex_ = nextCreationIndex_++;
    component.listIndex_ = components_.size();
    components_.push_back(&component);
    ++liveComponents_;
}

void Engine::UnregisterComponent(Component& component) {
    if (component.listIndex_ < components_.size() && components_[component.listIndex_] == &component) {
        components_[component.listIndex_] = nullptr;
        --liveComponents_;
    }
    component.listIndex_ = SIZE_MAX;
}

void Engine::CompactComponents() {
    const size_t dead = components_.size() - liveComponents_;
    if (dead < 256 || dead * 2 < components_.size()) return;
    size_t out = 0;
    for (Component* c : components_) {
        if (!c) continue;
        c->listIndex_ = out;
        components_[out++] = c;
    }
    components_.resize(out);
}

void Engine::DestroyObject(GameObject& object, bool immediate) {
    if (object.destroyed_) return;
    std::vector<GameObject*> subtree;
    object.CollectSubtree(subtree);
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

    std::vector<std::unique_ptr<GameObject>> taken;
    for (GameObject* go : subtree) {
        go->MarkDestroyed();
        if (go->scene_)
            if (auto owned = go->scene_->Release(*go)) taken.push_back(std::move(owned));
    }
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
    if (dynamic_cast<Transform*>(&component)) {
        log::Error("the transform of '{}' cannot be destroyed; destroy the object",
                   component.gameObject().name());
        return;
    }
    ComponentLifecycle::Deactivate(component);
    component.MarkDestroyed();
    auto& list = component.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it == list.end()) return;
    graveyardComponents_.push_back(std::move(*it));
    list.erase(it);
}

void Engine::MakePersistent(GameObject& root) {
    Scene* from = root.scene_;
    Scene& to = scenes_.persistentScene();
    if (!from || from == &to || root.transform().parent()) return;
    std::vector<GameObject*> subtree;
    root.CollectSubtree(subtree);
    for (GameObject* go : subtree)
        to.Own(from->Release(*go));
    to.AddRoot(root);
}

void Engine::RunOnDestroy(std::vector<std::unique_ptr<GameObject>>& objects,
                          std::vector<std::unique_ptr<Component>>& components) {
    Engine& engine = Current();
    for (auto& go : objects)
        for (auto& c : go->components_)
            if (c->awoken_ && c.get() != go->transform_) engine.Guard("OnDestroy", [&] { c->OnDestroy(); });
    for (auto& c : components)
        if (c->awoken_) engine.Guard("OnDestroy", [&] { c->OnDestroy(); });
    components.clear();
    objects.clear();
}

void Engine::FlushDestroyed() {
    // OnDestroy may destroy more; repeat until nothing is left.
    while (!graveyardObjects_.empty() || !graveyardComponents_.empty()) {
        std::vector<std::unique_ptr<GameObject>> objects;
        std::vector<std::unique_ptr<Component>> components;
        objects.swap(graveyardObjects_);
        components.swap(graveyardComponents_);
        RunOnDestroy(objects, components);
    }
}

}  // namespace engine
