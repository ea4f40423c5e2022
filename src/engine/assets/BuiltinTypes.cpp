/*
 * Registers the component types that the physics and camera code bring along.
 */
#include "engine/assets/BuiltinTypes.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"

namespace engine {

void RegisterBuiltinComponentTypes() {
    Physics::RegisterComponentTypes();
    Camera::RegisterComponentType();
}

}  // namespace engine
