/*
 * Turns anchors, pivot, size delta and anchored position into a size and a node position. The
 * setters store their values and end in Apply, which works against the parent's size and, when its
 * own size or pivot changed, applies the child rectangles and marks the layout. Size is therefore
 * a cached result of the last Apply, not an input. Re-parenting runs the sum backwards to keep the
 * node in place.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <glm/mat4x4.hpp>

namespace engine::ui {
namespace {
// Shared by all rectangles, so no two changes get the same version, even on different rectangles.
std::uint64_t versionCounter = 1;

// Without a parent rectangle the anchors span nothing, so the size comes from sizeDelta alone.
glm::vec2 ParentSize(const RectTransform* parent)
{
    return parent ? parent->Size() : glm::vec2(0, 0);
}
} // namespace

RectTransform& RectOf(Node& node)
{
    if (auto* rt = node.Get<RectTransform>())
        return *rt;
    return node.Add<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const
{
    engine::Node* p = Node().Parent();
    return p ? p->Get<RectTransform>() : nullptr;
}

void RectTransform::Awake()
{
    // Remembered so that a later re-parenting can still reach the parent that was left.
    lastParent = ParentRect();
    Apply();
}

void RectTransform::OnEnable()
{
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnDisable()
{
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

// Keeps the node where the re-parenting left it: the anchors stay, the offset from them changes.
void RectTransform::OnTransformParentChanged()
{
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = ParentSize(parent);
    const glm::vec2 parentMin = parent ? -parent->Pivot() * parentSize : glm::vec2(0, 0);
    const glm::vec2 refMin = parentMin + anchorMin * parentSize;
    const glm::vec2 refMax = parentMin + anchorMax * parentSize;
    const glm::vec3 local = Node().LocalPosition();
    // Inverse of the pivot position in Apply, which therefore computes the node's current position
    // again.
    anchoredPosition = glm::vec2(local) - (refMin + (refMax - refMin) * pivot);
    // The old parent has lost a child, so its layout needs redoing as well as the new one.
    if (RectTransform* old = lastParent.Get())
        LayoutRebuilder::MarkLayoutForRebuild(*old);
    lastParent = ParentRect();
    Apply();
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::SetAnchorMin(glm::vec2 v)
{
    anchorMin = v;
    Apply();
}

void RectTransform::SetAnchorMax(glm::vec2 v)
{
    anchorMax = v;
    Apply();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(glm::vec2 v)
{
    pivot = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v)
{
    anchoredPosition = v;
    Apply();
}

void RectTransform::SetSizeDelta(glm::vec2 v)
{
    sizeDelta = v;
    Apply();
}

glm::vec2 RectTransform::OffsetMin() const
{
    return anchoredPosition - sizeDelta * pivot;
}

glm::vec2 RectTransform::OffsetMax() const
{
    return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 v)
{
    const glm::vec2 offset = v - OffsetMin();
    // Moves the lower-left corner and keeps the upper-right one. With position 0, size delta 100
    // and pivot 0.5 the offsets are -50 and 50; setting the minimum to -30 gives size delta 80 and
    // position 10, so the maximum is still 50.
    sizeDelta -= offset;
    anchoredPosition += offset * (glm::vec2(1) - pivot);
    Apply();
}

void RectTransform::SetOffsetMax(glm::vec2 v)
{
    const glm::vec2 offset = v - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
    Apply();
}

void RectTransform::Stretch(float left, float bottom, float right, float top)
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // With left 10 and right 30 in a parent 200 wide, the size delta is -40 and the position -10:
    // the width is 160 and the left edge lands 10 from the parent's.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    pivot = {0.5f, 0.5f};
    Apply();
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 newSize, glm::vec2 position, glm::vec2 pivotPoint)
{
    anchorMin = anchorMax = anchor;
    // A negative x in pivotPoint selects the anchor as pivot.
    pivot = pivotPoint.x < 0 ? anchor : pivotPoint;
    sizeDelta = newSize;
    anchoredPosition = position;
    Apply();
}

Rect RectTransform::LocalRect() const
{
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(glm::vec2 newSize)
{
    // Takes off what the anchors already contribute: stretched across a parent 200 wide, a size of
    // 150 needs a delta of -50.
    const glm::vec2 anchorSpan = (anchorMax - anchorMin) * ParentSize(ParentRect());
    sizeDelta = newSize - anchorSpan;
    Apply();
}

void RectTransform::SetSizeOnAxis(int axis, float value)
{
    glm::vec2 s = size;
    s[axis] = value;
    if (s != size)
        SetSize(s);
}

void RectTransform::SetInsetFromParentEdge(int axis, float inset, std::optional<float> length)
{
    const float len = length.value_or(size[axis]);
    const float anchor = axis == 0 ? 0.0f : 1.0f;
    // The y axis hangs from the top anchor with y up, so positions are negative: inset 10, length
    // 40 and pivot 0.5 give -30, which puts the top edge at -10.
    const float position = axis == 0 ? inset + len * pivot.x : -inset - len * (1 - pivot.y);
    // Applied even when the values are the ones already held: a node moved by hand since (a pooled row
    // put back at its parent's origin) goes back to its cell.
    anchorMin[axis] = anchorMax[axis] = anchor;
    sizeDelta[axis] = len;
    anchoredPosition[axis] = position;
    Apply();
}

void RectTransform::Apply()
{
    // Calls that come back in while this rectangle is being applied do nothing.
    if (applying)
        return;
    applying = true;
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = ParentSize(parent);
    // The parent's lower-left corner in its own space, whose origin is its pivot.
    const glm::vec2 parentMin = parent ? -parent->Pivot() * parentSize : glm::vec2(0, 0);

    const glm::vec2 refMin = parentMin + anchorMin * parentSize;
    const glm::vec2 refMax = parentMin + anchorMax * parentSize;
    // A delta that shrinks the rectangle past nothing gives size 0, never a negative one.
    const glm::vec2 newSize = glm::max(refMax - refMin + sizeDelta, glm::vec2(0, 0));
    const glm::vec2 pivotPosition = refMin + (refMax - refMin) * pivot + anchoredPosition;

    // A root rectangle (a canvas, or UI under a plain node) stays where its node is put.
    const glm::vec3 local = Node().LocalPosition();
    // Exact comparison, so a node already in place is not written to; its z is kept in any case.
    const bool moved = parent && (local.x != pivotPosition.x || local.y != pivotPosition.y);
    if (moved)
        Node().SetLocalPosition({pivotPosition.x, pivotPosition.y, local.z});

    // The setters have overwritten pivot by now, so appliedPivot holds the one last laid out. Size
    // and appliedPivot must be stored before the children are applied, since they read this size.
    const bool reshaped = newSize != size || pivot != appliedPivot;
    size = newSize;
    appliedPivot = pivot;
    // Meshes are built in the rectangle's own space, so only a new size or pivot asks for new ones: a widget that
    // follows a unit around keeps its mesh.
    if (reshaped)
        Changed();
    // Children are placed relative to our lower-left corner: only a new size or pivot moves them.
    if (reshaped) {
        for (const auto& child : Node().Children())
            if (auto* rt = child->Get<RectTransform>())
                rt->Apply();
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    applying = false;
}

void RectTransform::Changed()
{
    version = ++versionCounter;
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const
{
    const Rect r = LocalRect();
    const glm::mat4& m = Node().LocalToWorld();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
    // Order: lower left, upper left, upper right, lower right, as seen in the node's own space.
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::WorldRect() const
{
    // The axis-aligned box around the corners, so a rotated rectangle gives a larger one: a 100 by
    // 100 square turned by 45 degrees gives about 141 by 141.
    const auto corners = WorldCorners();
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsWorldPoint(glm::vec2 point) const
{
    // Tested in local space, so rotation and scale count exactly, unlike with the box from
    // WorldRect.
    const glm::vec3 local = Node().InverseTransformPoint({point.x, point.y, 0});
    return LocalRect().Contains({local.x, local.y});
}

} // namespace engine::ui
