/*
 * Implements the scalar, vector and rotation helpers on a few shared pieces: Repeat underlies the
 * angle functions, TruncateToInt the float-to-int conversions, and Damping the scalar and vector
 * SmoothDamp. The functions keep no state; SmoothDamp's motion lives in the caller's velocity,
 * which must be passed back on the next call. Results are meant to match bit for bit, so even an
 * algebraically equal rewrite of a formula can change them.
 */
#include "engine/math/mathf.h"

#include <cmath>
#include <limits>

namespace engine::mathf {

float Clamp(float value, float min, float max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

int Clamp(int value, int min, int max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t)
{
    // The early returns give the exact ends, since a + (b - a) can round to something other than
    // b.
    if (t <= 0)
        return a;
    if (t >= 1)
        return b;
    return a + (b - a) * t;
}

float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value)
{
    if (a == b)
        return 0;
    return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length)
{
    // Floor, unlike truncation, wraps negatives upwards: Repeat(-30, 360) is -30 + 360 = 330. The
    // clamp catches rounding, and a tiny negative t can still give length itself.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length)
{
    // One full bounce takes two lengths. For t 4 and length 3, Repeat(4, 6) is 4 and the result is
    // 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target)
{
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    // Exactly half a turn stays +180.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float MoveTowards(float current, float target, float maxDelta)
{
    // Arriving returns the target itself, so steps of 3 from 2 to 10 go 5, 8, 10. A negative
    // maxDelta moves away from the target.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

namespace {

template <class V> V MoveTowardsVector(V current, V target, float maxDistance)
{
    V toTarget = target - current;
    float squared = glm::dot(toTarget, toTarget);
    // Equal points leave here before the division by distance. The sign test is needed because
    // squaring would make a negative maxDistance look like a positive one.
    if (squared == 0 || (maxDistance >= 0 && squared <= maxDistance * maxDistance))
        return target;
    float distance = std::sqrt(squared);
    return current + toTarget / distance * maxDistance;
}

struct DampFactors {
    float omega;
    float decay;
};

DampFactors Damping(float& smoothTime, float deltaTime)
{
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

template <class V>
V SmoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    // Written as a negation so that NaN is turned away as well.
    if (!(deltaTime > 0))
        return current;
    auto [omega, decay] = Damping(smoothTime, deltaTime);
    V change = current - target;
    V originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float squared = glm::dot(change, change);
    // Limits the length of the whole vector, not each component, so the direction of travel is
    // kept.
    if (squared > maxChange * maxChange) {
        float length = std::sqrt(squared);
        change = change / length * maxChange;
    }
    target = current - change;
    V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;
    // A positive dot product means the output lies beyond the target as seen from current.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

} // namespace

glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistance)
{
    return MoveTowardsVector(current, target, maxDistance);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance)
{
    return MoveTowardsVector(current, target, maxDistance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    if (!(deltaTime > 0))
        return current;
    // From 0 to 10 at rest, with smoothTime 0.5, maxSpeed 100 and deltaTime 0.1: change is -10,
    // temp -4, velocity becomes 10.7 and the output 10 - 14 * 0.670 = 0.62.
    auto [omega, decay] = Damping(smoothTime, deltaTime);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The sides are equal on overshoot in either direction: rising to 10 with output 10.2 both are
    // true, falling to 0 with output -0.1 both are false. The output then snaps to the target and
    // the velocity becomes zero.
    if ((originalTarget - current > 0) == (output > originalTarget)) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed,
                     float deltaTime)
{
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime)
{
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b)
{
    // The tiny floor keeps the tolerance above zero, so that two zeros pass the strict comparison.
    float tolerance =
        std::fmax(0.000001f * std::fmax(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

// nearbyint follows the default rounding mode, which is to nearest with ties to even.
float Round(float value)
{
    return std::nearbyint(value);
}

double Round(double value)
{
    return std::nearbyint(value);
}

int TruncateToInt(double value)
{
    // Casting NaN or an out-of-range value to int is undefined, so both are handled first. NaN
    // needs its own test because it fails the two comparisons below.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int RoundToInt(float value)
{
    return TruncateToInt(std::nearbyint(static_cast<double>(value)));
}

int FloorToInt(float value)
{
    // Flooring comes before truncation: -0.5 becomes -1, where truncation alone would give 0.
    return TruncateToInt(std::floor(static_cast<double>(value)));
}

int CeilToInt(float value)
{
    return TruncateToInt(std::ceil(static_cast<double>(value)));
}

int FloorMod(int a, int b)
{
    // The remainder by -1 is 0 for every a, and computing it for the lowest int would overflow.
    if (b == 0 || b == -1)
        return 0;
    int r = a % b;
    // C++ gives the remainder the sign of a, so it is shifted by b when the signs differ: -7 % 3
    // is -1, which becomes 2.
    return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t)
{
    t = Clamp01(t);
    float lengthA = glm::length(a);
    float lengthB = glm::length(b);
    // A zero vector has no direction to turn, so the blend is a straight line.
    if (lengthA == 0 || lengthB == 0)
        return a + (b - a) * t;
    glm::vec3 dirA = a / lengthA;
    glm::vec3 dirB = b / lengthB;
    // Length and direction are blended apart: halfway from (2, 0, 0) to (0, 4, 0) is length 3 at
    // 45 degrees, about (2.12, 2.12, 0).
    float length = lengthA + (lengthB - lengthA) * t;
    float cosine = Clamp(glm::dot(dirA, dirB), -1.0f, 1.0f);
    float angle = std::acos(cosine);
    // Nearly parallel directions have a cross product too short to normalise as an axis.
    if (angle < 1e-5f) {
        glm::vec3 dir = dirA + (dirB - dirA) * t;
        return glm::normalize(dir) * length;
    }
    glm::vec3 axis = glm::cross(dirA, dirB);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Opposite directions: any axis at right angles to a will do.
        axis = glm::cross(dirA, glm::vec3(1, 0, 0));
        // The x axis fails when a itself lies along it; y is then at right angles.
        if (glm::dot(axis, axis) < 1e-6f)
            axis = glm::cross(dirA, glm::vec3(0, 1, 0));
    }
    glm::quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
    return (turn * dirA) * length;
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up)
{
    if (glm::dot(forward, forward) < 1e-12f)
        return glm::quat(1, 0, 0, 0);
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, f);
    // A zero up also lands here, as its cross product vanishes.
    if (glm::dot(right, right) < 1e-12f) {
        // Up is parallel to forward: lean towards another axis.
        right = glm::cross(std::fabs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    }
    right = glm::normalize(right);
    // Both inputs are unit length and perpendicular, so this needs no normalising, and the basis
    // is a pure rotation as quat_cast requires.
    glm::vec3 newUp = glm::cross(f, right);
    glm::mat3 basis(right, newUp, f);
    return glm::normalize(glm::quat_cast(basis));
}

glm::quat Euler(glm::vec3 degrees)
{
    glm::quat x = glm::angleAxis(degrees.x * deg2Rad, glm::vec3(1, 0, 0));
    glm::quat y = glm::angleAxis(degrees.y * deg2Rad, glm::vec3(0, 1, 0));
    glm::quat z = glm::angleAxis(degrees.z * deg2Rad, glm::vec3(0, 0, 1));
    // The rightmost factor acts first. EulerAngles() relies on this order, so the two must change
    // together.
    return y * x * z;
}

namespace {

float WrapDegrees(float radians)
{
    float degrees = radians * rad2Deg;
    degrees = Repeat(degrees, 360.0f);
    // Repeat can round a tiny negative angle up to 360, which is the same as 0.
    return degrees >= 360.0f ? 0.0f : degrees;
}

} // namespace

glm::vec3 EulerAngles(const glm::quat& q)
{
    // With R = Ry * Rx * Rz, row 1 column 2 is -sin(x); m is column-major, so m[col][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the value just past 1, where asin would return NaN.
    float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    // Near 90 degrees of x, cos(x) is almost zero and so are the arguments of both atan2 calls.
    // There only a combination of y and z is defined: (90, 50, 20) comes back as (90, 30, 0), the
    // same rotation.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: z folds into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(x), WrapDegrees(y), WrapDegrees(z)};
}

} // namespace engine::mathf
