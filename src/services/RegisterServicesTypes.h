#pragma once
// Registers the template type names of the platform services' components. Idempotent.

void RegisterServicesTypes();
