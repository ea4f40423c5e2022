/*
 * Builds and takes apart rotations, and interpolates, compares and rounds numbers, in free
 * functions that share no changing state. Euler and LookRotation build quaternions; EulerAngles
 * reads angles back and depends on the rotation order in Euler. Zero-length vectors and equal
 * bounds are caught before a division and give a fixed result.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine::math {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    if (len <= 1e-12f) return Identity();
    return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quaternion Euler(const Vector3& d) {
    // The rightmost factor acts first. EulerAngles inverts exactly this product, so a new order
    // here needs other matrix elements there.
    return AngleAxis(d.y, Up()) * AngleAxis(d.x, Right()) * AngleAxis(d.z, Forward());
}

namespace {
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle such as -1e-9 plus 360 rounds to 360 in float; this brings it back to
    // 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& qIn) {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    const Quaternion q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; element (row r, col c) = m[c][r].
    const float r12 = m[2][1];  // row 1, col 2
    // The element is -sin(x), and rounding can push it just past 1, where asin would return NaN.
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near x = 90 or -90 degrees cos(x) nears zero, and it scales all the atan2 arguments below,
    // so they no longer tell y from z.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) <= 1e-12f) return Identity();
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // The cross product vanishes when up is zero or parallel to forward. The X axis then stands
    // in, or Z if forward lies along X too.
    if (glm::length(r) <= 1e-6f) r = glm::cross(Vector3(1, 0, 0), f);
    if (glm::length(r) <= 1e-6f) r = glm::cross(Vector3(0, 0, 1), f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float HorizontalDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000. The fixed term keeps it
    // above zero, so two zeros pass the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.17549435e-38f * 8);
}

float DeltaAngle(float a, float b) {
    // From 350 to 10 the remainder is -340, which becomes 20; from 10 to 350 it is 340, which
    // becomes -20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

int32_t RoundToInt(float v) {
    return static_cast<int32_t>(std::nearbyint(v));
}
int32_t FloorToInt(float v) {
    return static_cast<int32_t>(std::floor(v));
}
int32_t CeilToInt(float v) {
    return static_cast<int32_t>(std::ceil(v));
}

double RoundBankers(double v) {
    if (!(std::abs(v) < 4503599627370496.0)) return v;  // 2^52 and beyond are whole (or NaN)
    const double lower = std::floor(v);
    const double diff = v - lower;  // exact below 2^52
    double r = lower + 1.0;
    // 2.5 has the even floor 2 and stays there; 3.5 has the odd floor 3 and goes to 4; -2.5 has
    // floor -3 and goes to -2.
    if (diff < 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) == 0.0)) r = lower;
    return std::copysign(r, v);  // -0.4 rounds to -0, as the runtime does
}

namespace {
constexpr double kRoundLimit = 1e16;
constexpr std::array<double, 16> kPower10 = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double Power10(int32_t digits) {
    if (digits < 0 || digits > 15) throw std::out_of_range("rounding digits must be 0 to 15");
    return kPower10[static_cast<size_t>(digits)];
}
}  // namespace

// Scale, round, scale back: the runtime's own steps, so the results match it bit for bit.
double RoundBankers(double v, int32_t digits) {
    const double p = Power10(digits);
    if (!(std::abs(v) < kRoundLimit)) return v;
    return RoundBankers(v * p) / p;
}

double RoundAwayFromZero(double v, int32_t digits) {
    const double p = Power10(digits);
    if (!(std::abs(v) < kRoundLimit)) return v;
    double whole;
    const double fraction = std::modf(v * p, &whole);
    // modf gives the fraction the sign of v, so 2.5 becomes 3 and -2.5 becomes -3.
    if (std::abs(fraction) >= 0.5) whole += fraction > 0 ? 1.0 : -1.0;
    return whole / p;
}

}  // namespace engine::math
