#pragma once
// The engine: scenes, clocks, services and the frame loop.
//
// One frame, all on the main thread, in this order:
//   1. platform events (input, focus, pause, quit) -> application hooks of every component
//   2. Start of components that became active and enabled and have not started
//   3. update: component Update, then services' OnUpdate (due timers and next-frame calls, then
//      every-frame streams)
//   4. late update: component LateUpdate, then services' OnLateUpdate (late streams)
//   5. services' OnStep: navigation agents, animators (clip events), tweens
//   6. services' OnTriggers: trigger volumes raise enter / exit
//   7. deferred destroys (OnDestroy, then memory), asynchronous scene switches, then OnRender
// Hooks run in creation order (components); services run in the order of the table in
// ServiceOrder.h. Only components whose type has an Update (a LateUpdate) are visited in 3 (in 4),
// and only from their first activation on, so an object without one, or one that was never
// active, costs nothing per frame. An exception escaping a callback is caught at
// the boundary of that callback, logged and reported; the frame goes on.
//
// Component lifecycle: Awake when the component first exists on an active object (or when its
// object first becomes active); OnEnable after Awake and whenever it becomes active and enabled;
// Start once, before its first Update; OnDisable when it stops being active and enabled;
// OnDestroy at the end of the frame it was destroyed in (only when it had awoken).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/ServiceOrder.h"
#include "engine/scene/Time.h"

namespace engine {

class Component;
class GameObject;
class PoseWatcher;

// A per-frame part of the engine (scheduler, tweens, navigation ...). Created on first use.
class EngineService {
  public:
    virtual ~EngineService() = default;
    // Its place in every phase, from the one table.
    virtual ServiceOrder Order() const = 0;
    virtual void OnPlatformEvents() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnStep() {}
    virtual void OnTriggers() {}
    virtual void OnEndOfFrame() {}
    virtual void OnRender() {}
};

enum class AppEvent { FocusGained, FocusLost, Paused, Resumed, Quit };

namespace detail {
// The service phases of a frame, in their order; a service is walked only in the ones whose hook
// its type declares.
enum ServicePhase : uint8_t {
    kPlatformEventsPhase,
    kUpdatePhase,
    kLateUpdatePhase,
    kStepPhase,
    kTriggersPhase,
    kEndOfFramePhase,
    kRenderPhase,
    kServicePhases
};
// Bit p is set when S (or a class between it and EngineService) declares phase p's hook.
template <class S>
constexpr uint8_t ServiceHooks() {
    using Hook = void (EngineService::*)();
    constexpr bool declares[kServicePhases] = {!std::is_same_v<decltype(&S::OnPlatformEvents), Hook>,
                                               !std::is_same_v<decltype(&S::OnUpdate), Hook>,
                                               !std::is_same_v<decltype(&S::OnLateUpdate), Hook>,
                                               !std::is_same_v<decltype(&S::OnStep), Hook>,
                                               !std::is_same_v<decltype(&S::OnTriggers), Hook>,
                                               !std::is_same_v<decltype(&S::OnEndOfFrame), Hook>,
                                               !std::is_same_v<decltype(&S::OnRender), Hook>};
    uint8_t hooks = 0;
    for (int p = 0; p < kServicePhases; ++p)
        if (declares[p]) hooks = static_cast<uint8_t>(hooks | (1u << p));
    return hooks;
}

size_t NextServiceSlot();
// Every service type gets a slot of its own the first time it is asked for, so that finding a
// service is an index instead of a search.
template <class S>
size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
}

// A list in creation order whose members know their slot: O(1) removal leaves a hole that the
// end of the frame closes; a walk by index stays valid while hooks add or remove members.
template <size_t Component::*Slot>
class ComponentList {
  public:
    const std::vector<Component*>& slots() const { return items_; }
    size_t size() const { return live_; }
    void Add(Component& c);
    // At a place in the walk order, holes closed first; not while the list is walked.
    void Insert(Component& c, size_t at);
    void Remove(Component& c);
    void Compact(bool always = false);

  private:
    std::vector<Component*> items_;
    size_t live_ = 0;
};
}  // namespace detail

class Engine {
  public:
    struct Options {
        bool fixedStep = true;  // headless: every frame is fixedDelta long
        double fixedDelta = 1.0 / 60.0;
        uint32_t seed = 1;
    };

    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; read everywhere, so inline.
    static Engine& Current() {
        if (!current_) NoEngine();
        return *current_;
    }
    static bool HasCurrent() { return current_ != nullptr; }

    const Options& options() const { return options_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    SceneManager& scenes() { return scenes_; }

    // One frame (see the order above).
    void Step();
    void StepFrames(int64_t frames);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);
    // Moves real time on without a frame (the application was away).
    void AdvanceRealTime(double seconds);

    // Application events, delivered at the start of the next frame.
    void Post(AppEvent event);
    // The application is closing: the quit hooks run at once, without a frame.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    // Hears the pose changes of watched transforms (the physics, while it runs).
    PoseWatcher* poseWatcher = nullptr;

    // The service of type S, created on first use. Creating one at a place in the frame that
    // another service holds logs an error and throws std::logic_error.
    template <class S>
    S& Service() {
        if (S* found = FindService<S>()) return *found;
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        AddService(detail::ServiceSlot<S>(), detail::ServiceHooks<S>(), std::move(owned));
        return ref;
    }
    template <class S>
    S* FindService() {
        const size_t slot = detail::ServiceSlot<S>();
        return slot < bySlot_.size() ? static_cast<S*>(bySlot_[slot]) : nullptr;
    }

    // Runs a callback, catching and reporting what escapes it.
    template <class F>
    void Guard(const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportException(what, e);
        } catch (...) {
            ReportException(what, std::runtime_error("unknown exception"));
        }
    }
    void ReportException(const char* what, const std::exception& e);
    // The crash-report stand-in receives every exception caught at a boundary.
    void SetExceptionReporter(std::function<void(const std::string& where, const std::exception&)> reporter) {
        exceptionReporter_ = std::move(reporter);
    }

    // Component bookkeeping (used by GameObject).
    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    void RequestStart(Component& component);
    void DestroyObject(GameObject& object, bool immediate);
    void DestroyComponent(Component& component);
    void MakePersistent(GameObject& root);
    // OnDestroy and freeing of everything destroyed so far.
    void FlushDestroyed();

    size_t ComponentCount() const { return components_.size(); }
    // Components visited by the update (late update) phase; the rest cost nothing per frame.
    size_t UpdatedComponentCount(bool late) const { return late ? lateUpdates_.size() : updates_.size(); }

  private:
    [[noreturn]] static void NoEngine();
    static inline Engine* current_ = nullptr;
    friend class Component;
    enum UpdateKinds : uint8_t { kUpdate = 1, kLateUpdate = 2 };
    // The base Update / LateUpdate ran: the component's type has none, and no component of it is
    // visited in that phase again.
    void NoUpdateOfKind(Component& component, bool late);
    // The component joins the update lists of its type's kinds, in creation order. `appendOnly`: only
    // when it is the newest (an append, safe while a list is walked); otherwise when it starts.
    void JoinUpdates(Component& component, bool appendOnly);
    template <size_t Component::*Slot>
    static void JoinInOrder(detail::ComponentList<Slot>& list, Component& component, bool appendOnly);
    struct ServiceEntry {
        size_t slot;
        uint8_t hooks;  // ServiceHooks of its type
        std::unique_ptr<EngineService> service;
    };
    void AddService(size_t slot, uint8_t hooks, std::unique_ptr<EngineService> service);
    void AdvanceClocks();
    void DeliverAppEvents();
    void RunStarts();
    void RunUpdates(bool late);
    template <class F>
    void ForEachService(detail::ServicePhase phase, F&& f);
    template <class F>
    void ForEachActiveComponent(const std::vector<Component*>& list, F&& f);
    void CompactComponents();
    void DestroyServices();
    static void RunOnDestroy(std::vector<std::unique_ptr<GameObject>>& objects,
                             std::vector<std::unique_ptr<Component>>& components);

    Options options_;
    Time time_;
    SceneManager scenes_;
    std::vector<ServiceEntry> services_;  // by Order()
    std::vector<EngineService*> bySlot_;  // by service type; nullptr where none
    // What each phase walks: those of services_ with its hook, as they were when a phase began.
    std::vector<EngineService*> phaseServices_[detail::kServicePhases];
    bool servicesChanged_ = false;
    std::vector<AppEvent> appEvents_;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;

    uint64_t nextCreationIndex_ = 1;
    // Creation order: every component (application events), and those of a type that may have an
    // Update / a LateUpdate.
    detail::ComponentList<&Component::listIndex_> components_;
    detail::ComponentList<&Component::updateIndex_> updates_;
    detail::ComponentList<&Component::lateUpdateIndex_> lateUpdates_;
    // What the base hooks taught about each component type (UpdateKinds bits it may have).
    std::unordered_map<const std::type_info*, uint8_t> typeKinds_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    std::function<void(const std::string&, const std::exception&)> exceptionReporter_;
    double realStart_ = 0;
    double lastReal_ = 0;
};

}  // namespace engine
