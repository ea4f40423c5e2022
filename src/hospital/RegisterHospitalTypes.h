#pragma once
// Registers the template type names of the hospital's scene components (points, department click
// boxes, lock markers, scene roots, doors), so that the hospital scene can carry them. Idempotent.

void RegisterHospitalTypes();
