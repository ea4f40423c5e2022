#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UISystem.h"

namespace engine {

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

int32_t Graphic::depth() const {
    // A depth from an older draw list is stale: the graphic was not drawn in the last one.
    return drawnIn_ == UISystem::Get().numberings() ? depth_ : -1;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = &transform(); t;) {
        bool continueTraversal = true;
        const auto& components = t->gameObject().components();
        for (size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
            Component* c = components[i].get();
            if (!c->Alive()) continue;
            UIBehaviour* ui = UIBehaviour::Of(c);
            const uint32_t parts = ui ? ui->parts() : 0;
            if ((parts & kCanvas) && static_cast<const Canvas*>(ui)->overrideSorting)
                continueTraversal = false;
            // Other components may filter hits too; asked only for a graphic under the pointer.
            ICanvasRaycastFilter* filter =
                ui ? ui->AsRaycastFilter() : dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            bool valid = true;
            if (parts & kCanvasGroup) {
                auto* group = static_cast<CanvasGroup*>(ui);
                if (!group->enabled()) continue;
                // A group that ignores its parents is the last one asked.
                if (!ignoreParentGroups) {
                    if (group->ignoreParentGroups) ignoreParentGroups = true;
                    valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
                }
            } else {
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            }
            if (!valid) return false;
        }
        t = continueTraversal ? t->parent() : nullptr;
    }
    return true;
}

void Graphic::AfterRead() {
    if (!materialName.empty() && !material) material = std::make_shared<UIMaterial>(materialName);
}

}  // namespace engine
