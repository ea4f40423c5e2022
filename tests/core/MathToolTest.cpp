/*
 * Pins the sign and range conventions of the angle helpers, with plain tests that need no engine
 * fixture.
 */
#include "core/MathTool.h"

#include <gtest/gtest.h>

namespace {

using Tools::MathTool;

TEST(MathTool, TurnsTheShorterWayAroundHalfATurn) {
    struct Case {
        float current, target;
        float step, difference;
    };
    const Case cases[] = {
        {170, -170, 5, 20},                     // through 180
        {-170, 170, -5, -20},                   // through -180
        {10, -10, -5, -20},                     // through 0
        {-10, 10, 5, 20},     {30, 50, 5, 20},  // same side
        {0, 0, 5, 0},
    };
    // Both overloads turn the same way; the one with a step returns just that step, signed. From
    // 170 to -170 the plain difference is -340, and adding 360 gives 20, hence +5.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MathTool::CalcAngleDeltaAround180(c.current, c.target, 5), c.step)
            << c.current << " -> " << c.target;
        EXPECT_FLOAT_EQ(MathTool::CalcAngleDeltaAround180(c.current, c.target), c.difference)
            << c.current << " -> " << c.target;
    }
}

TEST(MathTool, NormalisesAnglesAndDirections) {
    // 180 itself wraps to -180, while 359 becomes 359 - 360 = -1.
    const engine::Vector3 a = MathTool::Do360To180({180, 359, 10});
    EXPECT_FLOAT_EQ(a.x, -180);
    EXPECT_FLOAT_EQ(a.y, -1);
    EXPECT_FLOAT_EQ(a.z, 10);
    // A zero vector has no direction and gives zero angles.
    EXPECT_EQ(MathTool::ForwardToAngle({0, 0, 0}), engine::Vector3(0, 0, 0));
    EXPECT_NEAR(MathTool::ForwardToAngle({1, 0, 0}).y, 90, 1e-3);
    const engine::Vector3 f = MathTool::AngleToForward({0, 90, 0});
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
}

}  // namespace
