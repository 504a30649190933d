#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

/// The settings of the world-bending look that the battle and the world map's level select
/// share. The look itself is not drawn: the settings are only read (the level nodes lift their
/// touch areas by the curve), and the static switches change nothing.
class WorldCurver : public engine::Component {
public:
    engine::Color m_Tint{1, 1, 1, 1};
    bool m_EnableCurve = false;
    bool m_EnableDistanceFade = false;
    float m_CurveX = 50;
    float m_CurveY = 10;
    float m_CurveScale = 1;
    float m_CurveXFlatMargin = 0;
    float m_CurveYFlatMargin = 0;
    float m_MinDistFade = 1000;
    float m_MaxDistFade = 1500;
    float m_DepthAlpha = 0.5f;

    /// The last one created in the running scenes, or nullptr.
    static WorldCurver* Instance();
    /// Callers may rely on these doing nothing: no setting changes.
    static void SetCurveEnabled(bool /*enabled*/) {}
    static void SetDistanceFadeEnabled(bool /*enabled*/) {}

    bool EnableCurvature() const { return m_EnableCurve; }
    void SetEnableCurvature(bool value) { m_EnableCurve = value; }
    bool EnableDistanceFade() const { return m_EnableDistanceFade; }
    void SetEnableDistanceFade(bool value) { m_EnableDistanceFade = value; }
    float CurveX() const { return m_CurveX; }
    float CurveY() const { return m_CurveY; }
    float CurveScale() const { return m_CurveScale; }
    float CurveFlatMarginX() const { return m_CurveXFlatMargin; }
    float CurveFlatMarginY() const { return m_CurveYFlatMargin; }

private:
    void Awake() override;
};
