/*
 * Registers the component under its type name and makes it deactivate its game object on start.
 */
#include "ui/PlayerLevelProgress.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"

void PlayerLevelProgress::RegisterComponentType() {
    engine::ComponentTypes::Register<PlayerLevelProgress>("PlayerLevelProgress");
}

void PlayerLevelProgress::Start() {
    gameObject().SetActive(false);
}
