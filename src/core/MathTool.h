#pragma once
// Angle and direction helpers for the scripted turning of characters (degrees throughout).

#include "core/Singleton.h"
#include "engine/base/Math.h"

namespace Tools {

class MathTool {
  public:
    // Held by one manager, so that a reset brings it back to zero.
    struct Settings : Strake::Common::Singleton<Settings> {
        void Init() override {}
        engine::Vector2 ScreenSize{0, 0};
    };
    static Settings& Current() { return Settings::GetInstance(); }

    // The forward axis rotated by the Euler angles.
    static engine::Vector3 AngleToForward(const engine::Vector3& EularAngle);
    // Euler angles (each 0 to 360) of the rotation looking along Forward with the world up; the zero
    // vector is returned unchanged.
    static engine::Vector3 ForwardToAngle(const engine::Vector3& Forward);
    static engine::Vector3 RotationAngle(const engine::Vector3& vStartDir, const engine::Vector3& vEndDir);
    // Components of 180 or more are lowered by 360: 0..360 becomes -180..180.
    static engine::Vector3 Do360To180(engine::Vector3 vAngle);
    // The turn step (+speed or -speed) from the current to the target angle along the shorter way.
    static float CalcAngleDeltaAround180(float fCurAngle, float fDescAngle, float speed);
    // The signed shortest difference from the current to the target angle.
    static float CalcAngleDeltaAround180(float fCurAngle, float fDescAngle);
};

}  // namespace Tools
