/*
 * Passes the registration on to the localised text component.
 */
#include "localisation/RegisterLocalisationTypes.h"

#include "localisation/TextLocalization.h"

void RegisterLocalisationTypes() {
    TextLocalization::RegisterComponentType();
}
