#pragma once
// Loads scenes by name, one at a time: a request while a load runs, or for the current scene, is
// ignored (its callbacks never run). A LoadingBar load starts on the next frame and reports its
// progress; a LoadingScene load passes through the scene "Login" first.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/LoadSceneType.h"
#include "core/Singleton.h"
#include "engine/scene/Scene.h"
#include "engine/time/Subscription.h"

namespace Game {

class SceneManager : public Strake::Common::Singleton<SceneManager> {
  public:
    using LoadedCallback = std::function<void()>;
    using ProgressCallback = std::function<void(float progress)>;

    static constexpr std::string_view kLoadingSceneName = "Login";

    ~SceneManager() override;
    // The current scene is the engine's active one.
    void Init() override;

    static void LoadScene(const std::string& sceneName, LoadedCallback onSceneLoaded = {},
                          ProgressCallback onSceneLoading = {});
    static void LoadScene(const std::string& sceneName, LoadSceneType loadType,
                          LoadedCallback onSceneLoaded = {}, ProgressCallback onSceneLoading = {});
    // Back to the scene that was current when the last load began; nothing when there was none.
    static void LoadPreScene();

    const std::string& GetCurSceneName() const { return m_curSceneName; }
    const std::string& GetPreSceneName() const { return m_preSceneName; }

    std::shared_ptr<engine::AsyncOperation> m_async;  // none when idle
    engine::Subscription m_disposable;                // the per-frame watch of m_async
    LoadSceneType m_loadType = LoadSceneType::Direct;
    LoadedCallback m_onSceneLoaded;
    ProgressCallback m_onSceneLoading;
    std::string m_nextSceneName;
    std::string m_curSceneName;
    std::string m_preSceneName;
    bool m_bLoading = false;

  private:
    void Request(const std::string& sceneName, LoadSceneType loadType, LoadedCallback onSceneLoaded,
                 ProgressCallback onSceneLoading);
    void StartLoad(const std::string& sceneName);
    void WatchLoad();
    void Finish();
    // Back to idle without loading (the scene is unknown, or the deferred start lost its owner).
    void Abandon();

    engine::Subscription m_deferredStart;
};

}  // namespace Game
