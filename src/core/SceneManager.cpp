/*
 * Runs each scene load through a small state machine in which m_bLoading admits one request at a
 * time. Request records the target and the callbacks, then the load starts at once, on the next
 * frame, or with the loading scene first. StartLoad hands the engine's operation to a per-frame
 * WatchLoad, which reports progress, chains the second load when the loading scene was only a
 * stop, and otherwise calls Finish. Finish and Abandon both return the loader to idle, but only
 * Finish runs the loaded callback.
 */
#include "core/SceneManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "ui/UILoadingProgress.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace Game {
namespace {

engine::SceneManager& EngineScenes() {
    return engine::Engine::Current().scenes();
}

// The object a LoadingBar load's deferred start is bound to: the interface root. Without it the
// start is not bound.
engine::GameObject* UIRootObject() {
    if (!UIManager::HasInstance()) return nullptr;
    UIRoot* root = UIManager::GetInstance().GetUiRoot();
    return root ? &root->gameObject() : nullptr;
}

// UILoadingProgress::SetValue, when that page exists.
void SetLoadingProgressValue(float value) {
    if (!UIManager::HasInstance()) return;
    if (UILoadingProgress* page = UIManager::GetInstance().GetPage<UILoadingProgress>())
        page->SetValue(value);
}

}  // namespace

// Both subscriptions run lambdas that capture this, so they are dropped before the members go.
SceneManager::~SceneManager() {
    m_disposable.Dispose();
    m_deferredStart.Dispose();
}

void SceneManager::Init() {
    m_curSceneName = EngineScenes().activeScene().name();
}

void SceneManager::LoadScene(const std::string& sceneName, LoadedCallback onSceneLoaded,
                             ProgressCallback onSceneLoading) {
    LoadScene(sceneName, LoadSceneType::Direct, std::move(onSceneLoaded), std::move(onSceneLoading));
}

void SceneManager::LoadScene(const std::string& sceneName, LoadSceneType loadType,
                             LoadedCallback onSceneLoaded, ProgressCallback onSceneLoading) {
    GetInstance().Request(sceneName, loadType, std::move(onSceneLoaded), std::move(onSceneLoading));
}

void SceneManager::LoadPreScene() {
    // A copy, because Request overwrites m_preSceneName before it stores its sceneName. With A
    // previous and B current, a reference would read B by then; the copy loads A and leaves B as
    // the previous scene, so a later call goes back to B.
    const std::string previous = GetInstance().m_preSceneName;
    if (!previous.empty()) LoadScene(previous, LoadSceneType::Direct);
}

void SceneManager::Request(const std::string& sceneName, LoadSceneType loadType, LoadedCallback onSceneLoaded,
                           ProgressCallback onSceneLoading) {
    if (m_bLoading || sceneName == m_curSceneName) return;
    m_loadType = loadType;
    m_onSceneLoaded = std::move(onSceneLoaded);
    m_onSceneLoading = std::move(onSceneLoading);
    // Set before any start, since a StartLoad that fails at once calls Abandon, which has to clear
    // it again.
    m_bLoading = true;
    // Taken before the LoadingScene case renames the current scene, so it holds the scene being
    // left and not "Login".
    m_preSceneName = m_curSceneName;
    m_nextSceneName = sceneName;

    switch (loadType) {
        case LoadSceneType::Direct:
            StartLoad(m_nextSceneName);
            break;
        case LoadSceneType::LoadingBar: {
            const engine::Ref<engine::GameObject> owner = UIRootObject();
            // Tells a root that was missing from one destroyed before the next frame: without a
            // root the load starts anyway, with a lost one it is abandoned.
            const bool bound = owner != nullptr;
            m_deferredStart = engine::Scheduler::Get().NextFrame([this, owner, bound] {
                if (bound && !owner) {
                    Abandon();
                    return;
                }
                StartLoad(m_nextSceneName);
            });
            break;
        }
        case LoadSceneType::LoadingScene:
            if (m_curSceneName == kLoadingSceneName) {
                StartLoad(m_nextSceneName);
            } else {
                m_curSceneName = std::string(kLoadingSceneName);
                StartLoad(m_curSceneName);
            }
            break;
    }
}

void SceneManager::StartLoad(const std::string& sceneName) {
    m_async = EngineScenes().LoadSceneAsync(sceneName);
    if (!m_async) {
        Abandon();
        return;
    }
    m_disposable = engine::Scheduler::Get().EveryFrame([this] { WatchLoad(); });
}

void SceneManager::WatchLoad() {
    if (!m_async) return;
    if (!m_async->isDone) {
        const float progress = m_async->progress;
        if (m_onSceneLoading) m_onSceneLoading(progress);
        if (m_loadType == LoadSceneType::LoadingBar) SetLoadingProgressValue(progress);
        return;
    }
    const std::string activeName = EngineScenes().activeScene().name();
    // The finished watch goes before StartLoad stores a new one in the same member; disposing
    // afterwards would cancel the second load's watch.
    m_disposable.Dispose();
    m_async.reset();
    // Arrived in the loading scene on the way to the target. A target that is itself the loading
    // scene has arrived: loading it again would never end.
    if (activeName == kLoadingSceneName && m_nextSceneName != kLoadingSceneName) {
        StartLoad(m_nextSceneName);
        return;
    }
    Finish();
}

// Everything is cleared before the loaded callback runs, so a load the callback asks for keeps
// its own type and callbacks.
void SceneManager::Finish() {
    m_bLoading = false;
    SetLoadingProgressValue(1.0f);
    // Takes the requested name, not the engine's active one, and empties the target.
    m_curSceneName = std::exchange(m_nextSceneName, {});
    LoadedCallback loaded = std::exchange(m_onSceneLoaded, nullptr);
    m_onSceneLoading = nullptr;
    m_loadType = LoadSceneType::Direct;
    if (loaded) loaded();
}

// Otherwise the loader would stay loading for good and refuse every later request.
void SceneManager::Abandon() {
    engine::log::Error("scene load of '{}' did not start", m_nextSceneName);
    m_disposable.Dispose();
    m_async.reset();
    m_bLoading = false;
    m_curSceneName = EngineScenes().activeScene().name();
    m_nextSceneName.clear();
    m_onSceneLoaded = nullptr;
    m_onSceneLoading = nullptr;
    m_loadType = LoadSceneType::Direct;
}

}  // namespace Game
