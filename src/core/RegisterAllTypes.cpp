/*
 * Runs the engine's registration, then that of each game folder; a new folder's types stay
 * unregistered until its call is added here.
 */
#include "core/RegisterAllTypes.h"

#include "core/RegisterCoreTypes.h"
#include "engine/BuiltinTypes.h"
#include "hospital/RegisterHospitalTypes.h"
#include "localisation/RegisterLocalisationTypes.h"
#include "services/RegisterServicesTypes.h"
#include "ui/RegisterUITypes.h"

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterHospitalTypes();
    RegisterLocalisationTypes();
    RegisterUITypes();
    RegisterServicesTypes();
}
