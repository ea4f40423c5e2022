#pragma once
// The restaurant's waiter: carries a shelved dish to its guest's seat.

#include "staff/Nurse.h"

class Waiter : public Nurse {
  public:
    // Walking speed and acceleration with the restaurant's waiter speed bonus P.
    static float MoveSpeed(float bonus);
    static float MoveAcceleration(float bonus);

    // The waiter's guest left: a dish in hand is dropped. Nothing while it is not serving.
    void GiveUpFood() {}
};
