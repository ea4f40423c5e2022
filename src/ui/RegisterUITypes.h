#pragma once
// Registers the template type names of the interface's components (the root, texts, buttons,
// scroll lists, effects). Idempotent.

void RegisterUITypes();
