#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

#include <glm/vec2.hpp>

namespace engine::ui {

class RectTransform;

/// Scrolls a content rectangle inside a viewport by drag and wheel, with inertia and an elastic or
/// clamped edge. A drag that runs mostly along an axis this view does not scroll is handed to the
/// drag handlers above it, so a horizontal pager works inside a vertical list.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    /// Seconds the content takes to spring back from past an edge.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the velocity left after one second.
    float decelerationRate = 0.135f;
    /// Canvas units per wheel step.
    float scrollSensitivity = 50;
    /// Whether drags across this view's axes go to the handlers above it.
    bool passCrossDragsToParent = true;

    RectTransform* Content() const;
    /// Swaps the content (run time is fine); the motion stops.
    void SetContent(RectTransform* rect);
    /// The visible window; its own rectangle when none is set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* rect);

    /// Canvas units per second.
    glm::vec2 Velocity() const { return velocity; }
    void SetVelocity(glm::vec2 value) { velocity = value; }
    void StopMovement() { velocity = {0, 0}; }
    bool Dragging() const { return dragging; }

    /// 0..1 per axis: x 0 shows the left end, y 1 shows the top.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }

    /// Raised with the normalized position whenever the content moved or resized.
    Event<glm::vec2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 min{0}, max{0};
        glm::vec2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    void SetNormalizedOnAxis(int axis, float value);
    glm::vec2 LocalPointer(glm::vec2 screen) const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    glm::vec2 velocity{0};
    glm::vec2 pointerStart{0};
    glm::vec2 contentStart{0};
    glm::vec2 previousPosition{0};
    Bounds previousContent;
    bool dragging = false;
    bool scrolling = false;
    Ref<engine::Node> parentDrag;
};

} // namespace engine::ui
