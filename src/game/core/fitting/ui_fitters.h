#pragma once

#include "engine/device/screen.h"
#include "engine/scene/component.h"

namespace engine::ui {
class CanvasScaler;
class Canvas;
class Image;
class LayoutElement;
class RectTransform;
} // namespace engine::ui

// Small components that adapt a layout to the screen: each acts when created, before its first
// frame, or every frame, and none is called by feature code.

/// Fits its own rectangle to the device safe area, re-fitting only when that area changes.
class SimpleSafeArea : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> panel;

    void Refresh();
    void ApplySafeArea(engine::Rect r);
    static engine::Rect GetSafeArea();

protected:
    void Awake() override;
    void Update() override { Refresh(); }

private:
    engine::Rect lastSafeArea{0, 0, 0, 0};
};

/// Matches a canvas scaler's width on screens narrower than its reference and its height on
/// wider ones. A reference width of 800 counts as 1080 and matches 0.4 when wider. A desktop
/// window that is resized gets its match again.
class CanvasScalerHelper : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;

    /// The match for a screen of `screen` pixels under `reference`.
    static float MatchFor(glm::vec2 screen, glm::vec2 reference);
    void AdjustMatchWidthOrHeight();

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec2 adjustedFor{0};
};

/// A full-screen background that keeps its aspect: it spans the screen's width or height and
/// overhangs the reference size by 1024 units on the other axis. A desktop window that is resized
/// gets it again.
class BackgroundScaler : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    engine::Ref<engine::ui::Image> image;

    void AdjustMatchWidthOrHeight();

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec2 adjustedFor{0};
};

/// Gives its canvas the main camera's depth when the canvas draws through a camera.
class CanvasCameraHelper : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> m_Canvas;

protected:
    void Awake() override;
};

/// Sizes its rectangle like `targetRect`: before the first frame, and every frame with
/// updateInPlayMode.
class UIMatchRectSize : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> targetRect;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    bool updateInPlayMode = false;

    void Match();

protected:
    void Start() override { Match(); }
    void Update() override;
};

/// Gives its layout element the preferred size of `targetRect`, on the same schedule.
class UILayoutMatchRectSize : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> targetRect;
    engine::Ref<engine::ui::LayoutElement> layoutElement;
    bool updateInPlayMode = false;

    void Match();

protected:
    void Start() override { Match(); }
    void Update() override;
};

/// Widens a side panel to fill the gap between its parent's edge and a target centred in that
/// parent, once, after the first frame's layouts ran.
class UITargetAnchor : public engine::Component {
public:
    enum class AnchorType { TargetRightToThisLeft = 0, TargetLeftToThisRight = 1 };

    AnchorType anchorType = AnchorType::TargetRightToThisLeft;
    engine::Ref<engine::ui::RectTransform> targetRectTransform;
    engine::Ref<engine::ui::RectTransform> parentRectTransform;
    engine::Ref<engine::ui::RectTransform> rectTransform;

    void UpdateAnchor();

protected:
    void Start() override;

private:
    engine::Routine AnchorAfterLayout();
};
