/*
 * Maps tween progress to eased progress through a table of plain functions. Evaluate answers both
 * ends itself and uses the enum value as an index for what lies strictly between, so the table's
 * functions are not called with t at 0 or 1. The exponential and elastic curves rely on that,
 * because their formulas miss an end value slightly. The table must keep the order of Ease, or a
 * name would select another curve.
 */
#include "engine/time/Ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
// The overshoot of back curves and the amplitude of elastic ones, as tweening libraries use.
constexpr float kOvershoot = 1.70158f;
// One wave takes 0.3 of the progress, so InElastic and OutElastic swing a little over three times.
constexpr float kElasticPeriod = 0.3f;

float Pow2(float e) {
    return std::pow(2.0f, e);
}

// The shift that gives the wave a size of exactly 1 where the decay factor is 1, since kOvershoot
// * sin(asin(1 / kOvershoot)) = 1. The amplitude must be at least 1, or asin gives NaN. A period
// of 0.3 gives about 0.03.
float ElasticPhase(float period) {
    return period / kTwoPi * std::asin(1.0f / kOvershoot);
}

float InElastic(float t) {
    const float s = ElasticPhase(kElasticPeriod);
    const float u = t - 1;
    // At t = 1 the sine is -1 / kOvershoot, so the result is 1. At t = 0 the factor 2^-10 still
    // leaves about 0.0007.
    return -(kOvershoot * Pow2(10 * u) * std::sin((u - s) * kTwoPi / kElasticPeriod));
}

float OutElastic(float t) {
    const float s = ElasticPhase(kElasticPeriod);
    return kOvershoot * Pow2(-10 * t) * std::sin((t - s) * kTwoPi / kElasticPeriod) + 1;
}

float InOutElastic(float t) {
    // u covers two units, from -1 to 1, so a period of 0.45 in u is 0.225 of t.
    const float period = kElasticPeriod * 1.5f;
    const float s = ElasticPhase(period);
    const float u = t * 2 - 1;
    const float wave = kOvershoot * std::sin((u - s) * kTwoPi / period);
    // At u = 0 the wave is -1, so this half and the next both reach 0.5 and join without a jump.
    if (u < 0) return -0.5f * Pow2(10 * u) * wave;
    return 0.5f * Pow2(-10 * u) * wave + 1;
}

float InBack(float t) {
    // Negative until t = kOvershoot / (kOvershoot + 1), about 0.63: t = 0.5 gives 0.25 * (1.351 -
    // 1.702), about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
float OutBack(float t) {
    const float u = t - 1;
    // Equals 1 - InBack(1 - t), so t = 0.5 gives about 1.088.
    return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
}
float InOutBack(float t) {
    const float s = kOvershoot * 1.525f;
    const float u = t * 2;
    // The s terms cancel at u = 1, leaving 0.5; the other half starts from v = -1 with the same
    // 0.5, whatever s is.
    if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
    const float v = u - 2;
    return 0.5f * (v * v * ((s + 1) * v + s) + 2);
}

// Four parabolas that meet at 1, where t * d is 1, 2 and 2.5. This works because n = d * d: the
// second arc is half a unit wide on each side of 1.5 / d, so it rises 0.25 above its low point of
// 0.75. For t = 0.5, t * d is 1.375, which gives 0.125 * 0.125 + 0.75 = 0.765625. Changing n or d
// alone opens gaps between the arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? InBounce(t * 2) * 0.5f : OutBounce(t * 2 - 1) * 0.5f + 0.5f;
}

// In, out and in-out forms of t^n.
float InPow(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float OutPow(float t, int n) {
    return 1 - std::pow(1 - t, static_cast<float>(n));
}
float InOutPow(float t, int n) {
    // Each half is scaled to half the height, so both give 0.5 in the middle. With n = 2, t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? std::pow(2 * t, static_cast<float>(n)) / 2
                    : 1 - std::pow(2 - 2 * t, static_cast<float>(n)) / 2;
}

float InExpo(float t) {
    // Tends to 2^-10, about 0.001, as t nears 0; the exact 0 comes from Evaluate.
    return Pow2(10 * (t - 1));
}
float OutExpo(float t) {
    return 1 - Pow2(-10 * t);
}
float InOutExpo(float t) {
    return t < 0.5f ? 0.5f * Pow2(20 * t - 10) : 1 - 0.5f * Pow2(10 - 20 * t);
}

float InCirc(float t) {
    // Needs t within [-1, 1]; beyond that the root is of a negative number and the result is NaN.
    return 1 - std::sqrt(1 - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
float InOutCirc(float t) {
    const float u = 2 * t;
    if (u < 1) return 0.5f * (1 - std::sqrt(1 - u * u));
    return 0.5f * (std::sqrt(1 - (u - 2) * (u - 2)) + 1);
}

using Curve = float (*)(float);

// One curve per member of Ease, in declaration order.
constexpr std::array<Curve, 31> kCurves = {
    [](float t) { return t; },
    [](float t) { return 1 - std::cos(t * kHalfPi); },
    [](float t) { return std::sin(t * kHalfPi); },
    [](float t) { return -0.5f * (std::cos(kPi * t) - 1); },
    [](float t) { return InPow(t, 2); },
    [](float t) { return OutPow(t, 2); },
    [](float t) { return InOutPow(t, 2); },
    [](float t) { return InPow(t, 3); },
    [](float t) { return OutPow(t, 3); },
    [](float t) { return InOutPow(t, 3); },
    [](float t) { return InPow(t, 4); },
    [](float t) { return OutPow(t, 4); },
    [](float t) { return InOutPow(t, 4); },
    [](float t) { return InPow(t, 5); },
    [](float t) { return OutPow(t, 5); },
    [](float t) { return InOutPow(t, 5); },
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

}  // namespace

const EnumTable<Ease>& EnumNames(Ease) {
    // Built on the first call and shared by later ones. The unnamed parameter only selects the
    // overload.
    static const EnumTable<Ease> table("Ease", {
                                                   {Ease::Linear, "Linear"},
                                                   {Ease::InSine, "InSine"},
                                                   {Ease::OutSine, "OutSine"},
                                                   {Ease::InOutSine, "InOutSine"},
                                                   {Ease::InQuad, "InQuad"},
                                                   {Ease::OutQuad, "OutQuad"},
                                                   {Ease::InOutQuad, "InOutQuad"},
                                                   {Ease::InCubic, "InCubic"},
                                                   {Ease::OutCubic, "OutCubic"},
                                                   {Ease::InOutCubic, "InOutCubic"},
                                                   {Ease::InQuart, "InQuart"},
                                                   {Ease::OutQuart, "OutQuart"},
                                                   {Ease::InOutQuart, "InOutQuart"},
                                                   {Ease::InQuint, "InQuint"},
                                                   {Ease::OutQuint, "OutQuint"},
                                                   {Ease::InOutQuint, "InOutQuint"},
                                                   {Ease::InExpo, "InExpo"},
                                                   {Ease::OutExpo, "OutExpo"},
                                                   {Ease::InOutExpo, "InOutExpo"},
                                                   {Ease::InCirc, "InCirc"},
                                                   {Ease::OutCirc, "OutCirc"},
                                                   {Ease::InOutCirc, "InOutCirc"},
                                                   {Ease::InElastic, "InElastic"},
                                                   {Ease::OutElastic, "OutElastic"},
                                                   {Ease::InOutElastic, "InOutElastic"},
                                                   {Ease::InBack, "InBack"},
                                                   {Ease::OutBack, "OutBack"},
                                                   {Ease::InOutBack, "InOutBack"},
                                                   {Ease::InBounce, "InBounce"},
                                                   {Ease::OutBounce, "OutBounce"},
                                                   {Ease::InOutBounce, "InOutBounce"},
                                               });
    return table;
}

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // NaN too
    if (t >= 1) return 1;
    const auto index = static_cast<size_t>(ease);
    // A value outside the enum falls back to linear; a negative one becomes a huge index and takes
    // the same path.
    return index < kCurves.size() ? kCurves[index](t) : t;
}

}  // namespace engine
