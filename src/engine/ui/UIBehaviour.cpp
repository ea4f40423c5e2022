#include "engine/ui/UIBehaviour.h"

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    return gameObject().rectTransform();
}

}  // namespace engine
