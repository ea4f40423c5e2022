/*
 * Awake runs both hooks; an override must call it to keep them.
 */
#include "core/SceneBase.h"

void SceneBase::Awake() {
    RegisterEvents();
    RegisterComponents();
}
