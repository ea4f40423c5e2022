#include "core/RegisterAllTypes.h"

#include "core/RegisterCoreTypes.h"
#include "engine/BuiltinTypes.h"
#include "localisation/RegisterLocalisationTypes.h"
#include "ui/RegisterUITypes.h"

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterLocalisationTypes();
    RegisterUITypes();
}
