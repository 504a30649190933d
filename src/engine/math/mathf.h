#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Scalar and vector helpers with the exact results game formulas expect. Everything computes in 32-bit
/// floats; the build forbids fused multiply-add, so results match on every machine.
namespace engine::mathf {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float deg2Rad = pi / 180.0f;
inline constexpr float rad2Deg = 180.0f / pi;

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

/// a + (b - a) * t with t clamped to 0..1; exactly a at t <= 0 and exactly b at t >= 1.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
/// Where value lies between a and b, clamped to 0..1; 0 when a == b.
float InverseLerp(float a, float b, float value);

/// t wrapped into 0..length; never negative for a positive length.
float Repeat(float t, float length);
/// t bouncing between 0 and length.
float PingPong(float t, float length);
/// The shortest signed difference from current to target in degrees, in -180..180.
float DeltaAngle(float current, float target);

float MoveTowards(float current, float target, float maxDelta);
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistance);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);

/// Eases current towards target like a critically damped spring. `velocity` carries the motion from call
/// to call; `smoothTime` is roughly the time to arrive; the step never overshoots the target. A delta time
/// of zero or less leaves everything unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed,
                     float deltaTime);
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime);

/// True when a and b differ by no more than a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Nearest integer, halves to even: Round(2.5) == 2, Round(3.5) == 4.
float Round(float value);
double Round(double value);
/// Round() as an int, saturating at the int range.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// The integer part, saturating at the int range; NaN gives 0.
int TruncateToInt(double value);
/// The remainder with the sign of the divisor: FloorMod(-1, 5) == 4. A divisor of 0 gives 0.
int FloorMod(int a, int b);
/// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);

/// Interpolates direction by angle and length linearly; t clamped to 0..1.
glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t);
/// The rotation whose z axis points along forward and whose y axis leans towards up.
/// A zero forward gives the identity.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});
/// Rotation from Euler angles in degrees, applied z first, then x, then y.
glm::quat Euler(glm::vec3 degrees);
/// The Euler angles in degrees (each in 0..360) that Euler() turns back into q.
glm::vec3 EulerAngles(const glm::quat& q);

} // namespace engine::mathf
