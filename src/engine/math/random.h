#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// A small, fast, seedable generator (PCG32) whose sequence is the same on every machine.
/// The game draws all randomness from the world's instance, so a seed and a script replay exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x853C49E6748FEA9BULL) { Seed(seed); }

    void Seed(std::uint64_t seed);

    std::uint32_t Next();

    /// An integer in [min, max). Returns min when the range is empty.
    int Range(int min, int maxExclusive);

    /// A float in [min, max], both ends reachable.
    float Range(float min, float max);

    /// A float in [0, 1].
    float Value();

    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();

private:
    std::uint64_t state = 0;
    std::uint64_t increment = 0;
};

} // namespace engine
