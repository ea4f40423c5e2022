#pragma once
// Registers the template type names of the core's components (the root, the scenes' controllers,
// the cameras and the mini map). Idempotent.

void RegisterCoreTypes();
