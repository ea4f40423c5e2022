/*
 * Switches a light sweep on a button's image by swapping its material; without a button or image
 * it does nothing.
 */
#include "ui/ButtonExtension.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIMaterial.h"

void ButtonExtension::EnableFlowEffect(engine::Button* button, bool enable) {
    if (!button) return;
    engine::Image* image = button->gameObject().GetComponent<engine::Image>();
    if (!image) return;
    if (!enable) {
        image->material.reset();
        return;
    }
    // The sweep's own shader also stops here, so enabling twice keeps the first material.
    if (image->material && image->material->shader != engine::UIMaterial::kDefaultShader) return;
    image->material = std::make_shared<engine::UIMaterial>("Flowlight", kFlowShader);
}
