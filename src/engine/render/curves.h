/*
 * Evaluates keyed values and colours at a given time by linear interpolation. Curve and Gradient
 * search alike: they hold the first key before its time, find the first later key at or after t,
 * and hold the last key beyond the end. Keys must be in ascending time, as nothing here sorts
 * them.
 */
#pragma once

#include "engine/math/color.h"

#include <algorithm>
#include <vector>

namespace engine::render {

/// A value over 0..1 given by keys, linear between them; no keys is 1 everywhere.
struct Curve {
    struct Key {
        float time = 0;
        float value = 1;
    };
    std::vector<Key> keys;

    static Curve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }

    float Evaluate(float t) const
    {
        if (keys.empty())
            return 1;
        if (t <= keys.front().time)
            return keys.front().value;
        // With keys (0, 0), (0.5, 1), (1, 0), t = 0.75 falls between the last two and gives 1 + (0
        // - 1) * 0.25 / 0.5 = 0.5. Two keys at one time make a step, where that exact time still
        // gives the earlier value.
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                const Key& a = keys[i - 1];
                const Key& b = keys[i];
                const float span = b.time - a.time;
                return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
            }
        return keys.back().value;
    }
};

/// A colour over 0..1 given by keys, linear between them; no keys is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;

    static Gradient Linear(Color from, Color to) { return {{{0, from}, {1, to}}}; }

    Color Evaluate(float t) const
    {
        if (keys.empty())
            return Color::White();
        if (t <= keys.front().time)
            return keys.front().color;
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                const Key& a = keys[i - 1];
                const Key& b = keys[i];
                const float span = b.time - a.time;
                const float f = span <= 0 ? 1 : (t - a.time) / span;
                // Alpha is blended as a channel of its own; the colour channels are not weighted
                // by it.
                return {a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
                        a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f};
            }
        return keys.back().color;
    }
};

} // namespace engine::render
