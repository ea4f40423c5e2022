/*
 * Passes the registration on to LocalNotify, the one type listed here.
 */
#include "services/RegisterServicesTypes.h"

#include "services/LocalNotify.h"

void RegisterServicesTypes() {
    LocalNotify::RegisterComponentType();
}
