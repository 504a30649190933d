/*
 * Checks the float helpers at the places where they are easy to break: exact ends, halves, values
 * beyond the int range, zero divisors and vectors without a direction. A second suite samples the
 * noise along a line for range, repetition and smoothness.
 */
#include "engine/math/mathf.h"
#include "engine/math/noise.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace engine::mathf {
namespace {

TEST(Mathf, InterpolationHitsItsEndsExactly)
{
    // Compared exactly, because the form a + (b - a) * t can miss b by a rounding error at t = 1.
    EXPECT_EQ(Lerp(0.1f, 0.7f, 1.0f), 0.7f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, 5.0f), 0.7f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, -1.0f), 0.1f);
    EXPECT_EQ(LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_EQ(InverseLerp(10, 20, 15), 0.5f);
    // With equal ends there is nothing to divide by, and the result is 0.
    EXPECT_EQ(InverseLerp(5, 5, 7), 0.0f);
    EXPECT_EQ(Repeat(-1.0f, 5.0f), 4.0f);
    EXPECT_EQ(Repeat(7.5f, 5.0f), 2.5f);
    // 7 is 2 past the end, so the value runs back from 5 to 3.
    EXPECT_EQ(PingPong(7.0f, 5.0f), 3.0f);
    // The shorter way round is taken and the sign gives its direction, so this crosses 360 instead
    // of going back 340.
    EXPECT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_EQ(MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_EQ(MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_EQ(MoveTowards(glm::vec2(0, 0), glm::vec2(3, 4), 10.0f), glm::vec2(3, 4));
    glm::vec3 step = MoveTowards(glm::vec3(0), glm::vec3(0, 0, 10), 2.0f);
    EXPECT_EQ(step, glm::vec3(0, 0, 2));
}

TEST(Mathf, RoundingHalvesGoToEvenAndCastsSaturate)
{
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_EQ(Round(0.5f), 0.0f);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(-0.5f), 0);
    EXPECT_EQ(TruncateToInt(-3.9), -3);
    // Converting a float beyond the int range is undefined in C++, so the helper has to limit the
    // value first and treat NaN separately.
    EXPECT_EQ(TruncateToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorMod(-1, 5), 4);
    // The result takes the sign of the divisor: 7 = -5 * -2 - 3.
    EXPECT_EQ(FloorMod(7, -5), -3);
    EXPECT_EQ(FloorMod(3, 0), 0);
    // The quotient of this pair doesn't fit an int, so a plain % would be undefined.
    EXPECT_EQ(FloorMod(std::numeric_limits<int>::min(), -1), 0);
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-2.0f), -1.0f);
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
}

TEST(Mathf, SmoothDampArrivesWithoutOvershootAndRespectsMaxSpeed)
{
    float value = 0;
    float velocity = 0;
    for (int i = 0; i < 200; ++i) {
        // The caller keeps the velocity between calls. A fresh one each frame would lose the
        // motion so far.
        value = SmoothDamp(value, 10.0f, velocity, 0.3f, 1000.0f, 1.0f / 60);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    float slow = 0;
    float slowVelocity = 0;
    slow = SmoothDamp(slow, 100.0f, slowVelocity, 0.1f, 1.0f, 0.1f);
    // At most 1 unit per second for 0.1 seconds allows a step of 0.1, and the rest is tolerance.
    EXPECT_LE(slow, 0.11f);

    glm::vec3 v(0);
    glm::vec3 vel(0);
    for (int i = 0; i < 300; ++i)
        v = SmoothDamp(v, glm::vec3(1, 2, 3), vel, 0.2f, 100.0f, 1.0f / 60);
    EXPECT_NEAR(glm::length(v - glm::vec3(1, 2, 3)), 0.0f, 1e-3f);
    glm::vec2 still(0);
    // A step of zero time must leave the value alone and not divide by the time.
    EXPECT_EQ(SmoothDamp(glm::vec2(1, 1), glm::vec2(0, 0), still, 0.2f, 1.0f, 0.0f), glm::vec2(1, 1));
}

TEST(Mathf, EulerAnglesRoundTripInZxyOrder)
{
    glm::quat yaw = Euler({0, 90, 0});
    glm::vec3 forward = yaw * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

    glm::quat q = Euler({30, 45, 60});
    // Products of quaternions apply the rightmost first, so this turns about z, then x, then y.
    glm::quat expected = Euler({0, 45, 0}) * Euler({30, 0, 0}) * Euler({0, 0, 60});
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::fabs(glm::dot(q, expected)), 1.0f, 1e-5f);
    glm::vec3 back = EulerAngles(q);
    EXPECT_NEAR(back.x, 30, 1e-3f);
    EXPECT_NEAR(back.y, 45, 1e-3f);
    EXPECT_NEAR(back.z, 60, 1e-3f);
    glm::vec3 negative = EulerAngles(Euler({-10, 0, 0}));
    // Angles come back as positive degrees, so -10 reads as 350.
    EXPECT_NEAR(negative.x, 350, 1e-3f);

    glm::quat look = LookRotation({1, 0, 0});
    glm::vec3 lookForward = look * glm::vec3(0, 0, 1);
    EXPECT_NEAR(lookForward.x, 1.0f, 1e-5f);
    glm::vec3 lookUp = look * glm::vec3(0, 1, 0);
    EXPECT_NEAR(lookUp.y, 1.0f, 1e-5f);
    EXPECT_EQ(LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));

    glm::vec3 half = Slerp({1, 0, 0}, {0, 0, 2}, 0.5f);
    // The length is blended separately from the direction: halfway between 1 and 2 is 1.5.
    EXPECT_NEAR(glm::length(half), 1.5f, 1e-5f);
    EXPECT_NEAR(half.x, half.z, 1e-5f);
    // Opposite vectors don't determine a plane to turn in, so only the length and the right angle
    // to the start are checked.
    glm::vec3 opposite = Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(glm::length(opposite), 1.0f, 1e-5f);
    EXPECT_NEAR(opposite.x, 0.0f, 1e-5f);
}

TEST(Noise, StaysInRangeRepeatsAndVariesSmoothly)
{
    float previous = PerlinNoise(0.05f, 0.3f);
    for (int i = 1; i < 2000; ++i) {
        float x = 0.05f + static_cast<float>(i) * 0.01f;
        float n = PerlinNoise(x, 0.3f);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        ASSERT_LT(std::fabs(n - previous), 0.05f);
        previous = n;
    }
    EXPECT_EQ(PerlinNoise(12.3f, -4.5f), PerlinNoise(12.3f, -4.5f));
    EXPECT_NE(PerlinNoise(0.3f, 0.7f), PerlinNoise(1.7f, 0.2f));
    // Gradient noise is zero at whole coordinates, which is the middle of the range from 0 to 1.
    EXPECT_EQ(PerlinNoise(3, 4), 0.5f);
    float huge = PerlinNoise(1e30f, -1e30f);
    // Both comparisons are false for NaN, so this also rules out a broken result from coordinates
    // too large for an int.
    EXPECT_TRUE(huge >= 0 && huge <= 1);
}

} // namespace
} // namespace engine::mathf
