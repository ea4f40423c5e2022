/*
 * Converts between directions and Euler angles, and picks the shorter way round between two angles
 * given in degrees from -180 to 180.
 */
#include "core/MathTool.h"

#include <cmath>

namespace Tools {

engine::Vector3 MathTool::AngleToForward(const engine::Vector3& EularAngle) {
    return engine::math::Euler(EularAngle) * engine::math::Forward();
}

engine::Vector3 MathTool::ForwardToAngle(const engine::Vector3& Forward) {
    // A zero vector has no direction to look along, so it comes back as zero angles.
    if (Forward == engine::Vector3(0, 0, 0)) return Forward;
    return engine::math::EulerAngles(engine::math::LookRotation(Forward, engine::math::Up()));
}

engine::Vector3 MathTool::RotationAngle(const engine::Vector3& vStartDir, const engine::Vector3& vEndDir) {
    // Subtracted axis by axis and not wrapped, so a component may exceed half a turn.
    return ForwardToAngle(vEndDir) - ForwardToAngle(vStartDir);
}

engine::Vector3 MathTool::Do360To180(engine::Vector3 vAngle) {
    for (int i = 0; i < 3; ++i)
        if (vAngle[i] >= 180.0f) vAngle[i] -= 360.0f;
    return vAngle;
}

// Gives only the signed step; it is not cut to the remaining distance.
float MathTool::CalcAngleDeltaAround180(float fCurAngle, float fDescAngle, float speed) {
    const float c = fCurAngle, d = fDescAngle;
    if (c * d > 0) return d >= c ? speed : -speed;
    const float throughZero = std::abs(c) + std::abs(d);
    const float throughHalf = 360.0f - std::abs(c) - std::abs(d);
    if (throughHalf < throughZero) return c > 0 ? speed : -speed;
    return c > 0 ? -speed : speed;
}

float MathTool::CalcAngleDeltaAround180(float fCurAngle, float fDescAngle) {
    const float c = fCurAngle, d = fDescAngle;
    if (c * d > 0) return d - c;
    const float throughZero = std::abs(c) + std::abs(d);
    const float throughHalf = 360.0f - std::abs(c) - std::abs(d);
    // From 170 to -170, crossing 180 takes 20 against 340 through zero, so the result is +20.
    if (throughHalf < throughZero) return c > 0 ? throughHalf : -throughHalf;
    return c > 0 ? -throughZero : throughZero;
}

}  // namespace Tools
