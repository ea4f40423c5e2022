#pragma once
// Builds scenes from template files: <asset root>/Scenes/<name>.json is an object whose children
// are the scene's root objects (its own name, transform and components are not used). References
// in a scene are paths that start with a root object's name.

#include "engine/scene/Scene.h"

namespace engine {

class TemplateSceneLoader final : public SceneLoader {
  public:
    bool Exists(std::string_view name) const override;
    bool Build(std::string_view name, Scene& into) override;
};

}  // namespace engine
