/*
 * Moves a content rectangle by writing its anchored position, from drags, the wheel, normalized
 * positions and a per-frame step. The pointer handlers place the content at once. LateUpdate
 * springs or coasts it while no drag is on, samples the speed of a drag for the coast that
 * follows, and raises onValueChanged. CalculateOffset measures how far the content has left the
 * view, with both boxes in the viewport's space. A drag taken by a handler above is remembered in
 * parentDrag, and its events go there until it ends.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Share of an overshoot that stays visible; it grows ever more slowly and stays below viewSize.
// With a view of 400, an overshoot of 100 gives (1 - 1 / 1.1375) * 400, about 48.
float RubberDelta(float overStretch, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped approach of `target`, as springs in the UI move.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // A step that reaches or passes the target lands on it with no speed left, so the spring
    // cannot swing to the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

template <class Handler> Handler* HandlerOn(engine::Node* node)
{
    return node ? FindHandler<Handler>(node) : nullptr;
}

} // namespace

RectTransform* ScrollRect::Content() const
{
    return content.Get();
}

void ScrollRect::SetContent(RectTransform* rect)
{
    content = rect;
    // Speed and reference position belong to the old content. Keeping them would fling the new
    // one, or read the jump between the two as drag speed.
    velocity = {0, 0};
    dragging = false;
    if (rect)
        previousPosition = rect->AnchoredPosition();
}

RectTransform& ScrollRect::Viewport() const
{
    if (RectTransform* v = viewport.Get())
        return *v;
    // RectOf adds a RectTransform when the node has none, so even this const call can change the
    // node.
    return RectOf(Node());
}

void ScrollRect::SetViewport(RectTransform* rect)
{
    viewport = rect;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const
{
    const Rect r = Viewport().LocalRect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const
{
    const RectTransform* c = content.Get();
    if (!c)
        return {};
    const engine::Node& view = Viewport().Node();
    // Inverted start values, so the first corner replaces both. Taking all four corners keeps the
    // box right when the content is rotated or scaled against the viewport.
    Bounds b{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (const glm::vec3& corner : c->WorldCorners()) {
        const glm::vec2 p(view.InverseTransformPoint(corner));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

// How far the content, moved by `delta`, would have to move back to sit inside the view. Content
// smaller than the view is treated as the view's size, kept around its pivot.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const
{
    glm::vec2 offset{0};
    if (movementType == Movement::Unrestricted || !content)
        return offset;
    const Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    c.min += delta;
    c.max += delta;
    for (int a = 0; a < 2; ++a) {
        if (!Scrolls(a))
            continue;
        const float excess = (view.max[a] - view.min[a]) - (c.max[a] - c.min[a]);
        // Pads small content to the view's size. With a view of 0..400, content at 50..350 and
        // pivot 1, the box becomes -50..350 and the offset 50, which brings the content's top to
        // the view's top.
        if (excess > 0) {
            const float pivot = content->Pivot()[a];
            c.min[a] -= excess * pivot;
            c.max[a] += excess * (1 - pivot);
        }
        // The box is now at least as large as the view, so at most one side can show a gap.
        if (c.min[a] > view.min[a])
            offset[a] = view.min[a] - c.min[a];
        else if (c.max[a] < view.max[a])
            offset[a] = view.max[a] - c.max[a];
    }
    return offset;
}

// Drag, wheel and LateUpdate move the content through here, which holds an axis that does not
// scroll at its present position.
void ScrollRect::SetContentPosition(glm::vec2 position)
{
    RectTransform* c = content.Get();
    if (!c)
        return;
    const glm::vec2 now = c->AnchoredPosition();
    if (!horizontal)
        position.x = now.x;
    if (!vertical)
        position.y = now.y;
    if (position != now)
        c->SetAnchoredPosition(position);
}

glm::vec2 ScrollRect::LocalPointer(glm::vec2 screen) const
{
    return glm::vec2(Viewport().Node().InverseTransformPoint({screen.x, screen.y, 0}));
}

glm::vec2 ScrollRect::NormalizedPosition() const
{
    const Bounds view = ViewBounds(), c = ContentBounds();
    glm::vec2 out{0};
    for (int a = 0; a < 2; ++a) {
        const float range = c.Size()[a] - view.Size()[a];
        // Nothing to scroll on this axis, and dividing by the range would fail or flip the sign,
        // so the answer is one end or the other.
        if (range <= 0)
            out[a] = view.min[a] > c.min[a] ? 1.0f : 0.0f;
        else
            out[a] = (view.min[a] - c.min[a]) / range;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value)
{
    SetNormalizedOnAxis(0, value.x);
    SetNormalizedOnAxis(1, value.y);
}

// Inverse of NormalizedPosition: with a view of 400 from 0 and content of 1000, the range is 600
// and 0.25 puts the content's lower edge at -150. The value is not clamped, and an axis that is
// switched off for scrolling still moves.
void ScrollRect::SetNormalizedOnAxis(int axis, float value)
{
    RectTransform* rc = content.Get();
    if (!rc)
        return;
    const Bounds view = ViewBounds(), c = ContentBounds();
    const float range = c.Size()[axis] - view.Size()[axis];
    const float wantedMin = view.min[axis] - value * range;
    glm::vec2 p = rc->AnchoredPosition();
    p[axis] += wantedMin - c.min[axis];
    if (std::abs(p[axis] - rc->AnchoredPosition()[axis]) > 0.01f)
        rc->SetAnchoredPosition(p);
    velocity[axis] = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data)
{
    // A press catches coasting content, even if no drag follows.
    if (data.button == PointerButton::Left)
        velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !content)
        return;
    const glm::vec2 d = data.delta;
    // In a vertical-only view a first delta of (8, 3) counts as across; (3, 8) does not.
    const bool across = (!horizontal && std::abs(d.x) > std::abs(d.y)) || (!vertical && std::abs(d.y) > std::abs(d.x));
    // The search starts at the parent, so it cannot find this view again. With no handler above,
    // the drag is handled here after all.
    if (passCrossDragsToParent && across)
        if (auto* h = HandlerOn<BeginDragHandler>(Node().Parent())) {
            parentDrag = &dynamic_cast<Component*>(h)->Node();
            h->OnBeginDrag(data);
            return;
        }
    parentDrag.Reset();
    // From the press, so the content stays under the finger through the drag threshold.
    pointerStart = LocalPointer(data.pressPosition);
    contentStart = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    if (parentDrag) {
        if (auto* h = HandlerOn<DragHandler>(parentDrag.Get()))
            h->OnDrag(data);
        return;
    }
    if (!dragging || !content || data.button != PointerButton::Left)
        return;
    // Measured from the start of the drag rather than summed from deltas, so after an overshoot
    // the content meets the pointer again at the same spot.
    glm::vec2 position = contentStart + (LocalPointer(data.position) - pointerStart);
    const glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    // This puts the content exactly on the edge; the elastic case then gives back the rubber
    // share, on the side the drag came from.
    position += offset;
    if (movementType == Movement::Elastic) {
        const glm::vec2 view = ViewBounds().Size();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0)
                position[a] -= RubberDelta(offset[a], view[a]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    if (engine::Node* parent = parentDrag.Get()) {
        // Cleared before the call, so this view has already let go when the handler runs.
        parentDrag.Reset();
        if (auto* h = HandlerOn<EndDragHandler>(parent))
            h->OnEndDrag(data);
        return;
    }
    if (data.button == PointerButton::Left)
        dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    RectTransform* c = content.Get();
    if (!c)
        return;
    // Turning the wheel away shows what is above: the content moves down.
    glm::vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    // A view that scrolls only sideways takes the vertical wheel: turning it away moves the
    // content right, towards its left end.
    if (!vertical && horizontal && delta.x == 0)
        delta = {-delta.y, 0};
    glm::vec2 position = c->AnchoredPosition() + delta * scrollSensitivity;
    // Only the clamped mode stops here. An elastic view may pass the edge and is pulled back by
    // LateUpdate.
    if (movementType == Movement::Clamped)
        position += CalculateOffset(position - c->AnchoredPosition());
    scrolling = true;
    SetContentPosition(position);
}

void ScrollRect::OnDisable()
{
    dragging = false;
    velocity = {0, 0};
    parentDrag.Reset();
}

void ScrollRect::LateUpdate()
{
    RectTransform* c = content.Get();
    if (!c)
        return;
    const float dt = World::Current().Clock().UnscaledDeltaTime();
    // Also protects the division by dt in the speed sample below.
    if (dt <= 0)
        return;
    const glm::vec2 offset = CalculateOffset({0, 0});
    if (!dragging && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
        glm::vec2 position = c->AnchoredPosition();
        // The axes are independent: one can spring back while the other still coasts.
        for (int a = 0; a < 2; ++a) {
            if (movementType == Movement::Elastic && offset[a] != 0) {
                float speed = velocity[a];
                // The spring starts from the coasting speed, so a fling runs past the edge before
                // it returns. A wheel move since the last step triples the smoothing time for this
                // frame.
                position[a] =
                    SmoothDamp(position[a], position[a] + offset[a], speed, elasticity * (scrolling ? 3 : 1), dt);
                velocity[a] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of the frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second. Below 1 unit per second it stops.
                velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[a]) < 1)
                    velocity[a] = 0;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0;
            }
        }
        if (movementType == Movement::Clamped)
            position += CalculateOffset(position - c->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        const glm::vec2 fresh = (c->AnchoredPosition() - previousPosition) / dt;
        // Blends in the new sample by 10 * dt, 16% at 16 ms, so one uneven frame does not decide
        // the fling. The cap keeps long frames from overshooting the sample.
        velocity += (fresh - velocity) * std::min(dt * 10, 1.0f);
    }
    scrolling = false;
    const Bounds bounds = ContentBounds();
    if (c->AnchoredPosition() != previousPosition || bounds.min != previousContent.min ||
        bounds.max != previousContent.max) {
        // Stored before the event is raised, so a listener that moves the content is noticed on
        // the next frame.
        previousPosition = c->AnchoredPosition();
        previousContent = bounds;
        onValueChanged.Raise(NormalizedPosition());
    }
}

} // namespace engine::ui
