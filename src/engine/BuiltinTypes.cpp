/*
 * Gathers the engine modules' registration calls in one place, each module naming its own types. A
 * new module with components needs its call added here before templates can use them.
 */
#include "engine/BuiltinTypes.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/Camera.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UIComponents.h"

namespace engine {

void RegisterEngineTypes() {
    Physics::RegisterComponentTypes();
    Camera::RegisterComponentType();
    RegisterAnimComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
    NavMesh::RegisterComponentTypes();
    RegisterUIComponents();
}

}  // namespace engine
