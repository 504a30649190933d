#pragma once

#include "engine/math/color.h"

#include <boost/json/fwd.hpp>
#include <vector>

namespace engine::anim {

/// A colour that changes along 0..1: colour keys give red, green and blue, alpha keys the
/// alpha, each blended between its neighbours (or held, in Fixed mode).
class Gradient {
public:
    enum class Mode { Blend, Fixed };

    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas, Mode mode = Mode::Blend);
    /// From `a` at 0 to `b` at 1, alpha included.
    static Gradient TwoColor(Color a, Color b);

    /// Reads `{"colors":[{"time":0,"color":[r,g,b]}], "alphas":[{"time":0,"alpha":1}], "mode":"Blend"}`;
    /// colours may also be "#RRGGBB". Throws std::invalid_argument on bad input.
    static Gradient FromJson(const boost::json::value& json);

    /// White and opaque without keys.
    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
    Mode mode = Mode::Blend;
};

} // namespace engine::anim
