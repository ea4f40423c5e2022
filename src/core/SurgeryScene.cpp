/*
 * Registers SurgeryScene under the same type name that TypeName returns.
 */
#include "core/SurgeryScene.h"

#include "engine/assets/ComponentTypes.h"

void SurgeryScene::RegisterComponentType() {
    engine::ComponentTypes::Register<SurgeryScene>("SurgeryScene");
}
