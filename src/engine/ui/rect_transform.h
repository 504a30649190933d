#pragma once

#include "engine/device/screen.h"
#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine::ui {

/// Places a UI node inside its parent's rectangle.
///
/// The node's size is the span between its anchors in the parent plus `sizeDelta`; its pivot sits
/// `anchoredPosition` away from the anchors' reference point. Every change is applied at once: the
/// node's local position follows, and children re-place themselves when this size changes, so
/// positions read mid-frame are current. Units are canvas units; y is up.
class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    glm::vec2 Pivot() const { return pivot; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition; }
    glm::vec2 SizeDelta() const { return sizeDelta; }

    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);

    /// Edges relative to the anchors: lower-left and upper-right corners.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    /// Anchors at the parent's corners with the given insets (left, bottom, right, top): fills the parent.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /// Anchors and pivot at one point of the parent (0..1 each), with a fixed size and offset.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0}, glm::vec2 pivotPoint = {-1, -1});

    /// The rectangle in this node's own space: its pivot at the origin.
    Rect LocalRect() const;
    glm::vec2 Size() const { return size; }
    /// Sets the size along the current anchors (what layouts and fitters call).
    void SetSize(glm::vec2 newSize);
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }
    /// Sets the size along one axis (0 = x, 1 = y), keeping the anchors.
    void SetSizeOnAxis(int axis, float value);
    /// Anchors one axis to the parent's left (axis 0) or top (axis 1) edge, `inset` in from it; with
    /// a `length` the size along the axis is set too. Layout groups place children with this.
    void SetInsetFromParentEdge(int axis, float inset, std::optional<float> length);

    /// The four corners in world space (screen pixels for overlay canvases): lower-left, upper-left,
    /// upper-right, lower-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    /// The axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    /// Whether a world point (screen pixel for overlay canvases) lies inside the rectangle.
    bool ContainsWorldPoint(glm::vec2 point) const;

    /// Changes when the size or pivot changes, and only then; for caches of geometry built in the rectangle's own
    /// space. A move leaves it.
    std::uint64_t Version() const { return version; }

    /// The RectTransform of the parent node, if it has one.
    RectTransform* ParentRect() const;

    /// Places this node in its parent again, and its children if the size changed.
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void Changed();

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};
    glm::vec2 size{100, 100};
    glm::vec2 appliedPivot{0.5f, 0.5f};
    std::uint64_t version = 1;
    bool applying = false;
    // Where the node sat when last seen, so leaving a layout group re-lays the group.
    Ref<RectTransform> lastParent;
};

/// The RectTransform of a node, added if missing.
RectTransform& RectOf(Node& node);

} // namespace engine::ui
