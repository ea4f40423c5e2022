/*
 * Keeps each scene's objects and ordered roots, and replaces the active scene on a load. Scene
 * owns its objects in objects_, while roots_ only points at those without a parent and holds their
 * order. A load first destroys the active scene's objects through the Engine, then puts a new
 * Scene in place and lets the loader fill it; the persistent scene is left alone until DestroyAll.
 * Delayed loads wait in pending_ and end in the same LoadScene.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots_.items()) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // A root without the rest of the path does not end the search: a later root of the same
        // name may have it.
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void Scene::Own(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    // The object remembers its index, so Release finds it without a search.
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const size_t index = object.sceneIndex_;
    if (object.scene_ != this || index >= objects_.size() || objects_[index].get() != &object) return nullptr;
    std::unique_ptr<GameObject> out = std::move(objects_[index]);
    if (index + 1 != objects_.size()) {
        // The last object fills the gap and gets the new index: releasing 1 of 4 moves the object
        // at 3 to 1. objects_ is therefore unordered.
        objects_[index] = std::move(objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();
    RemoveRoot(object);
    out->scene_ = nullptr;
    return out;
}

void Scene::AddRoot(GameObject& object, int index) {
    // An object that is already a root keeps its place, whatever index is asked for.
    if (roots_.Contains(object)) return;
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.PushBack(object);
    else
        roots_.Insert(static_cast<size_t>(index), object);
}

void Scene::RemoveRoot(GameObject& object) {
    roots_.Remove(object);
}

SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      active_(std::make_unique<Scene>("Untitled")) {}

SceneManager::~SceneManager() = default;

Scene& SceneManager::CreateEmptyScene(std::string name) {
    SwitchTo({});
    active_ = std::make_unique<Scene>(std::move(name));
    return *active_;
}

void SceneManager::SwitchTo(std::string_view) {
    Engine& engine = Engine::Current();
    // A copy, since destroying a root alters the list being walked.
    const std::vector<GameObject*> roots = active_->roots();
    for (GameObject* root : roots)
        engine.DestroyObject(*root, true);
}

bool SceneManager::LoadScene(std::string_view name) {
    // Checked before SwitchTo, so an unknown name leaves the current scene as it was.
    if (!loader_ || !loader_->Exists(name)) {
        log::Error("scene '{}' is not known", name);
        return false;
    }
    SwitchTo(name);
    active_ = std::make_unique<Scene>(std::string(name));
    if (!loader_->Build(name, *active_)) log::Error("scene '{}' was loaded with errors", name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, int frames) {
    if (!loader_ || !loader_->Exists(name)) {
        log::Error("scene '{}' is not known", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    // At least one frame, which also keeps the division in AdvanceAsyncLoads away from zero.
    op->totalFrames = std::max(1, frames);
    op->framesLeft = op->totalFrames;
    pending_.push_back(op);
    return op;
}

void SceneManager::AdvanceAsyncLoads() {
    if (pending_.empty()) return;
    // One load at a time, in request order.
    std::shared_ptr<AsyncOperation> op = pending_.front();
    // With 3 frames, progress reads 0.3, then 0.6; the third call reaches 0.9, loads, and sets 1.
    --op->framesLeft;
    op->progress =
        0.9f * static_cast<float>(op->totalFrames - op->framesLeft) / static_cast<float>(op->totalFrames);
    if (op->framesLeft > 0) return;
    pending_.erase(pending_.begin());
    LoadScene(op->sceneName);
    op->progress = 1.0f;
    op->isDone = true;
}

void SceneManager::DestroyAll() {
    // Dropped first, so no queued load can follow the destruction.
    pending_.clear();
    Engine& engine = Engine::Current();
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        const std::vector<GameObject*> roots = scene->roots();
        for (GameObject* root : roots)
            engine.DestroyObject(*root, true);
    }
}

}  // namespace engine
