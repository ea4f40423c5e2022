#pragma once
// Registers the template type names of every game component, so that scenes and templates can
// carry them. Idempotent; start-up calls it before the first scene is loaded.

void RegisterGameComponentTypes();
