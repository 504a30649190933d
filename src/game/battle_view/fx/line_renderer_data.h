#pragma once

#include "engine/math/color.h"
#include "engine/render/curves.h"

#include <vector>

/// Shared settings of a line whose bright tip runs along it: key times between the two bounds.
struct CustomLineRendererData {
    float _value_min_f = 0.1f;
    float _value_max_f = 0.9f;

    virtual ~CustomLineRendererData() = default;
    virtual float GetClampedTimeValue(float f) const;
};

/// The width of such a line: 1 at the tip, the tip size a tip radius either side of it.
struct CustomLineWidthData : CustomLineRendererData {
    float _lineWidth_tipSize = 0.5f;
    float _lineWidth_startSize = 0.1f;
    float _lineWidth_endSize = 0.1f;
    float _lineWidth_tipRadius = 0.1f;

    /// The width curve for a tip at `time` (0 to 1 along the line). A key at a time the curve
    /// already has is left out.
    engine::render::Curve GetWidthCurve(float time) const;
};

/// The colour and alpha of such a line: a bright tip of `_tipColor` between faded ends.
struct CustomColorGradientData : CustomLineRendererData {
    engine::Color _tipColor = engine::Color::White();
    engine::Color _endColors = engine::Color::White();
    float _alphaTip = 1;
    float _alphaEnd = 0.25f;
    float _tipRadius = 0.1f;
    /// The alpha multiplier over the flight.
    engine::render::Curve _widthCurve = engine::render::Curve::Linear(1, 1);

    /// Seven alpha keys and seven colour keys for a tip at `time`; colour and alpha are
    /// evaluated separately, so the gradient carries both key lists.
    struct Gradient {
        engine::render::Curve alpha;
        engine::render::Gradient color;
    };
    Gradient GetColorGradient(float time) const;
    /// The same alpha keys with the caller's colour keys (a line that keeps its own colours).
    Gradient GetColorGradient(float time, std::vector<engine::render::Gradient::Key> overrideColorKeys) const;
    std::vector<engine::render::Curve::Key> GetGradientAlphaKeys(float time) const;
    std::vector<engine::render::Gradient::Key> GetGradientColorKeys(float time) const;

    float GetAlphaMultiplier(float time) const { return _widthCurve.Evaluate(time); }
    engine::Color GetStartColor(float time) const;
    engine::Color GetEndColor(float time) const;
    float GetStartAlpha(float time) const;
    float GetEndAlpha(float time) const;
};
