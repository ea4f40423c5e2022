/*
 * Finds or adds the object's Button on each call, keeping no pointer itself.
 */
#include "engine/ui/UIButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {

Button& UIButton::button() {
    Button* b = gameObject().GetComponent<Button>();
    return b ? *b : gameObject().AddComponent<Button>();
}

}  // namespace engine
