/*
 * Loads a scene's template from the scenes folder through the engine's asset service and builds
 * its root objects into the active scene.
 */
#include "engine/assets/TemplateSceneLoader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::string ScenePath(std::string_view name) {
    return std::string(Assets::kScenes) + std::string(name);
}

}  // namespace

bool TemplateSceneLoader::Exists(std::string_view name) const {
    return Engine::Current().Service<Assets>().Exists(ScenePath(name));
}

bool TemplateSceneLoader::Build(std::string_view name, Scene& into) {
    Engine& engine = Engine::Current();
    std::shared_ptr<const Template> t = engine.Service<Assets>().Load(ScenePath(name));
    if (!t) return false;
    // New objects go to the active scene, which is the one being built.
    if (&into != &engine.scenes().activeScene()) {
        log::Error("scene '{}' can only be built as the active scene", name);
        return false;
    }
    TemplateBuilder(*t).BuildSceneRoots();
    // The roots are built even when the template has errors, so false here can leave a partly
    // filled scene, unlike the earlier returns, which build nothing.
    return t->errors() == 0;
}

}  // namespace engine
