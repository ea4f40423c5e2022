/*
 * Makes an idle doctor's walk begin in the doctor's own moving state.
 */
#include "staff/Doctor_ThinkState.h"

#include "staff/Doctor_MovingState.h"

void Doctor_ThinkState::ChangeMoving() {
    ChangeState<Doctor_MovingState>();
}
