#pragma once

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// The root of a drawn UI tree. A top-level canvas covers the screen: its RectTransform is sized to
/// the screen divided by the scale factor, and its node scales canvas units to screen pixels, so the
/// world space of an overlay canvas is screen pixels with y up. A nested canvas with
/// `overrideSorting` draws as a layer of its own.
class Canvas : public Component {
public:
    RenderMode Mode() const { return mode; }
    void SetMode(RenderMode value) { mode = value; }

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    /// For ScreenSpaceCamera: the depth of the camera it draws with, and its distance from it.
    /// Such canvases draw just above that camera's world, below overlay canvases.
    float CameraDepth() const { return cameraDepth; }
    void SetCameraDepth(float value) { cameraDepth = value; }
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value) { planeDistance = value; }

    /// An opaque screen over everything below it (a full-screen map or list): while it is a
    /// shown root canvas at full strength, the layers below it are not drawn, so their graphics
    /// build no meshes and lay out no text; they still update.
    bool CoversScreen() const { return coversScreen; }
    void SetCoversScreen(bool value) { coversScreen = value; }
    /// True while it hides the layers below it (see CoversScreen).
    bool HidesBelow() const;

    /// Canvas units to screen pixels.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value);

    /// A root canvas: not nested inside another canvas.
    bool IsRoot() const;
    /// Draws as its own layer: a root, or nested with overrideSorting.
    bool IsLayer() const { return IsRoot() || overrideSorting; }
    /// The layer order in the frame; higher draws later (on top) and is hit first.
    double LayerOrder() const;

    /// Sizes a root canvas to the screen. Called by the UI system each frame.
    void FitScreen(glm::vec2 screenPixels);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool coversScreen = false;
    float cameraDepth = 0;
    float planeDistance = 100;
    float scaleFactor = 1;
    glm::vec2 fittedScreen{0, 0};
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// How a screen-size scale treats a screen whose shape differs from the reference: blend between fitting
/// the width and the height by `match`, or expand the canvas so the whole reference size stays visible.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

/// Scales a root canvas so that a layout made for the reference size fits any screen: the scale
/// blends, in log space, between fitting the width (match 0) and the height (match 1).
class CanvasScaler : public Component {
public:
    ScaleMode Mode() const { return mode; }
    void SetMode(ScaleMode value) { mode = value; }
    glm::vec2 ReferenceResolution() const { return reference; }
    void SetReferenceResolution(glm::vec2 value) { reference = value; }
    ScreenMatchMode MatchMode() const { return matchMode; }
    void SetMatchMode(ScreenMatchMode value) { matchMode = value; }
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value) { match = value; }
    float ConstantScale() const { return constantScale; }
    void SetConstantScale(float value) { constantScale = value; }

    float ScaleFor(glm::vec2 screenPixels) const;

private:
    ScaleMode mode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 reference{1080, 1920};
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float match = 0.5f;
    float constantScale = 1;
};

} // namespace engine::ui
