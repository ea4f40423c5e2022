#pragma once
// Registers the template type names of every component, the engine's and each game folder's, so
// that scenes and templates can carry them. The executable and the test runners call it once at
// start-up, before the first template is read. Idempotent.

void RegisterAllTypes();
