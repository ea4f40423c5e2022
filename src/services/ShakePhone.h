#pragma once
// Vibration feedback, each only while the player's vibration setting is on.

class ShakePhone {
  public:
    // 30 ms.
    static void ShakeLight();
    // The short pop.
    static void ShakeMedium();
    // The stronger peek.
    static void ShakeHeavy();
};
