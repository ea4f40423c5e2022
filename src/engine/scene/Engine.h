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
// Hooks and services run in creation order (components) and in Order() (services). An exception
// escaping a callback is caught at the boundary of that callback, logged and reported; the frame
// goes on.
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
#include <typeindex>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

class Component;
class GameObject;

// A per-frame part of the engine (scheduler, tweens, navigation ...). Created on first use.
class EngineService {
  public:
    virtual ~EngineService() = default;
    virtual int Order() const { return 0; }
    virtual void OnPlatformEvents() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnStep() {}
    virtual void OnTriggers() {}
    virtual void OnEndOfFrame() {}
    virtual void OnRender() {}
};

enum class AppEvent { FocusGained, FocusLost, Paused, Resumed, Quit };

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

    static Engine& Current();
    static bool HasCurrent();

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

    template <class S>
    S& Service() {
        const std::type_index key(typeid(S));
        for (auto& entry : services_)
            if (entry.type == key) return static_cast<S&>(*entry.service);
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        AddService(key, std::move(owned));
        return ref;
    }
    template <class S>
    S* FindService() {
        const std::type_index key(typeid(S));
        for (auto& entry : services_)
            if (entry.type == key) return static_cast<S*>(entry.service.get());
        return nullptr;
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

    size_t ComponentCount() const { return liveComponents_; }

  private:
    struct ServiceEntry {
        std::type_index type;
        std::unique_ptr<EngineService> service;
    };
    void AddService(std::type_index type, std::unique_ptr<EngineService> service);
    void AdvanceClocks();
    void DeliverAppEvents();
    void RunStarts();
    void RunUpdates(bool late);
    template <class F>
    void ForEachService(F&& f);
    template <class F>
    void ForEachActiveComponent(F&& f);
    void CompactComponents();
    static void RunOnDestroy(std::vector<std::unique_ptr<GameObject>>& objects,
                             std::vector<std::unique_ptr<Component>>& components);

    Options options_;
    Time time_;
    SceneManager scenes_;
    std::vector<ServiceEntry> services_;
    std::vector<AppEvent> appEvents_;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;

    uint64_t nextCreationIndex_ = 1;
    std::vector<Component*> components_;  // creation order; nullptr where removed
    size_t liveComponents_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    std::function<void(const std::string&, const std::exception&)> exceptionReporter_;
    double realStart_ = 0;
    double lastReal_ = 0;
};

}  // namespace engine
