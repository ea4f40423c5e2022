#pragma once
// Builds live objects from a template. The tree is built under an inactive root, so no hook runs
// while it is incomplete; then references are resolved, after-read hooks run (tree order), and the
// root is activated: Awake and OnEnable run in tree order, as for objects created in code.

#include <string>
#include <vector>

#include "engine/assets/Template.h"

namespace engine {

class TemplateBuilder final : public RefTargets {
  public:
    explicit TemplateBuilder(const Template& t);

    // The template's root object under `parent` (the active scene's root when none). With
    // `activate` false the root is left inactive and its hooks wait for SetActive(true).
    GameObject& Instantiate(Transform* parent, bool activate);
    // The template root's children become root objects of the active scene (scene files).
    void BuildSceneRoots();

    Object* Find(const Json& ref) override;

  private:
    GameObject& Build(const TemplateNode& node, Transform* parent);
    void AddComponents(const TemplateNode& node, GameObject& go);
    void Resolve();

    struct Origin {
        const std::string* where;
        const std::string* field;
    };

    const Template& t_;
    ReadContext ctx_;
    std::vector<Origin> origins_;     // one per deferred reference
    std::vector<GameObject*> built_;  // tree order
    std::vector<GameObject*> roots_;
    std::vector<std::pair<Component*, const ComponentType*>> components_;
    bool scene_ = false;
};

}  // namespace engine
