/*
 * Produces reproducible random numbers from 64 bits of state and a per-seed increment. Every draw
 * goes through Next(), so the number and order of calls decide all later results. The shape
 * functions draw points in a box and reject those outside, so they use a varying number of draws.
 */
#include "engine/math/random.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

void Random::Seed(std::uint64_t seed)
{
    state = 0;
    // The increment must be odd for the state to run through its full period.
    increment = (seed << 1u) | 1u;
    Next();
    state += seed;
    Next();
}

std::uint32_t Random::Next()
{
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, undefined when rot is 0, into a shift of 0.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Lemire's multiply-shift with rejection: no modulo bias.
    std::uint64_t m = static_cast<std::uint64_t>(Next()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // For a span of 6 the threshold is 2^32 mod 6 = 4: a draw of 0x80000000 leaves low = 0 and
        // is redrawn, while 0x80000001 leaves 6 and yields 3.
        const auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = static_cast<std::uint64_t>(Next()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

float Random::Value()
{
    return static_cast<float>(Next() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

glm::vec2 Random::InsideUnitCircle()
{
    for (;;) {
        const glm::vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

glm::vec3 Random::InsideUnitSphere()
{
    for (;;) {
        const glm::vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

glm::vec3 Random::OnUnitSphere()
{
    for (;;) {
        const glm::vec3 p = InsideUnitSphere();
        const float len = glm::length(p);
        if (len > 1e-4f)
            return p / len;
    }
}

} // namespace engine
