#pragma once
// Scenes own their objects. The active scene receives new objects; the persistent scene holds
// objects that survive scene loads.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SiblingList.h"

namespace engine {

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Root objects in order.
    const std::vector<GameObject*>& roots() const { return roots_.items(); }
    size_t ObjectCount() const { return objects_.size(); }
    // The first root with this name, or a "root/child" path.
    GameObject* Find(std::string_view path) const;

  private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;

    void Own(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void AddRoot(GameObject& object, int index = -1);
    void RemoveRoot(GameObject& object);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<size_t> unusedSlots_;
    SiblingList<GameObject, &GameObject::rootSlot_> roots_;
};

// The asynchronous load of a scene; done in a later frame.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
    int framesLeft = 0;
    int totalFrames = 0;
};

// Fills a new scene with its content (the asset loader installs one).
class SceneLoader {
  public:
    virtual ~SceneLoader() = default;
    virtual bool Exists(std::string_view name) const = 0;
    virtual bool Build(std::string_view name, Scene& into) = 0;
};

class SceneManager {
  public:
    SceneManager();
    ~SceneManager();

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    void SetLoader(std::shared_ptr<SceneLoader> loader) { loader_ = std::move(loader); }

    // Loads at once: the other scenes' objects are destroyed, then the new scene is built.
    // False (with an error logged) when no loader knows the scene.
    bool LoadScene(std::string_view name);
    // Loads over the next frames; nullptr when the scene is unknown. The switch happens at the
    // end of the frame in which the operation completes.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, int frames = 3);
    // Creates an empty active scene (tests, headless runs without assets).
    Scene& CreateEmptyScene(std::string name);

    // Called by the frame loop once per frame.
    void AdvanceAsyncLoads();
    // Destroys every object of every scene (engine shut-down).
    void DestroyAll();

  private:
    void SwitchTo(std::string_view name);

    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::shared_ptr<SceneLoader> loader_;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
};

}  // namespace engine
