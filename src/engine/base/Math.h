#pragma once
// Vector math on glm with the conventions the game expects: Y up, forward +Z,
// Euler angles in degrees applied Z, then X, then Y.

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace math {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline Quaternion Identity() {
    return Quaternion(1, 0, 0, 0);
}
inline Vector3 Forward() {
    return {0, 0, 1};
}
inline Vector3 Up() {
    return {0, 1, 0};
}
inline Vector3 Right() {
    return {1, 0, 0};
}

Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
// Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up());

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
float Distance(const Vector3& a, const Vector3& b);
// Distance in the ground plane (x, z).
float HorizontalDistance(const Vector3& a, const Vector3& b);
bool Approximately(float a, float b);
// Signed smallest difference from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
int32_t RoundToInt(float v);  // halves to even
int32_t FloorToInt(float v);
int32_t CeilToInt(float v);

// Rounding of the original runtime's Math.Round: to the nearest integer, or to `digits` decimals
// (0 to 15), an exact half going to the even neighbour or away from zero. Values of 1e16 and more
// are returned unchanged; digits outside 0..15 throw std::out_of_range.
double RoundBankers(double v);
double RoundBankers(double v, int32_t digits);
double RoundAwayFromZero(double v, int32_t digits = 0);

}  // namespace math
}  // namespace engine
