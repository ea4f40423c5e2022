#pragma once
// Registers the template type names of the localisation's components (the localised text).
// Idempotent.

void RegisterLocalisationTypes();
