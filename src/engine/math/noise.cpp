/*
 * Computes two-dimensional gradient noise from a fixed table, keeping no state between calls.
 * PerlinNoise finds the unit cell that holds the point, takes a hashed gradient at each of its
 * four corners and blends the four dot products with eased weights. The helpers each do one step
 * of that: corner hash, easing, gradient product and linear blend.
 */
#include "engine/math/noise.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// A fixed shuffle of 0..255, repeated so corner lookups never wrap.
constexpr std::array<unsigned char, 256> permutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The masks make negative cells wrap too: -1 & 255 is 255, and 255 + 1 masks to 0, so cells on
// both sides of a seam agree on their shared corners.
int Hash(int x, int y)
{
    return permutation[static_cast<unsigned>(permutation[static_cast<unsigned>(x & 255)] + y) & 255u];
}

// Eases 0..1 onto 0..1 with zero slope at both ends, so no crease shows where cells meet;
// Fade(0.5) is 0.125 * 4 = 0.5.
float Fade(float t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Dot product of the offset with one of eight gradient directions.
float Gradient(int hash, float x, float y)
{
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

float Mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

} // namespace

float PerlinNoise(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    float fx = std::floor(x);
    float fy = std::floor(y);
    // Wrapping the cell index keeps huge inputs out of int overflow; the pattern repeats every 256 cells.
    int ix = static_cast<int>(std::fmod(fx, 256.0f));
    int iy = static_cast<int>(std::fmod(fy, 256.0f));
    // At whole numbers the offsets and weights are all 0, so only n00 counts, and it is 0 as well.
    float dx = x - fx;
    float dy = y - fy;
    float u = Fade(dx);
    float v = Fade(dy);
    float n00 = Gradient(Hash(ix, iy), dx, dy);
    // Each corner needs the offset from itself, hence the - 1 towards the far sides.
    float n10 = Gradient(Hash(ix + 1, iy), dx - 1, dy);
    float n01 = Gradient(Hash(ix, iy + 1), dx, dy - 1);
    float n11 = Gradient(Hash(ix + 1, iy + 1), dx - 1, dy - 1);
    float n = Mix(Mix(n00, n10, u), Mix(n01, n11, u), v);
    // Diagonal gradients reach at most 1 in magnitude, so this maps into 0..1.
    float value = (n + 1) * 0.5f;
    // Catches rounding that lands just past either end.
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

} // namespace engine
