/*
 * Reaches the owning object's transforms for UI components; marking an unattached one does
 * nothing.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    return gameObject().rectTransform();
}

void UIBehaviour::SetLayoutDirty() const {
    if (attached()) transform().MarkChanged();
}

}  // namespace engine
