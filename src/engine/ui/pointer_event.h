#pragma once

#include "engine/scene/node.h"

#include <glm/vec2.hpp>

namespace engine::ui {

enum class PointerButton { Left, Right, Middle };

/// What the event system knows about one pointer when it calls a handler. Positions are screen
/// pixels with y up. The mouse is pointer -1 (its left button; -2 right, -3 middle), fingers keep
/// their finger ids.
struct PointerEventData {
    int pointerId = -1;
    glm::vec2 position{0};
    /// Movement since the last frame.
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    /// Wheel steps of this frame, y positive away from the user.
    glm::vec2 scrollDelta{0};
    PointerButton button = PointerButton::Left;

    /// The topmost node under the pointer, and the node that took the press or the drag.
    Ref<Node> hovered;
    Ref<Node> pressed;
    Ref<Node> dragged;
    /// The node the pointer went down on, whether or not anything handled the press.
    Ref<Node> rawPressed;

    /// Presses in a row on the same object, each within the double-click time of the last.
    int clickCount = 0;
    /// Unscaled time of the last press.
    double clickTime = 0;
    bool dragging = false;
    /// Whether a drag starts only after the threshold; a handler of InitializePotentialDrag may clear it.
    bool useDragThreshold = true;
    bool eligibleForClick = false;

    /// Set by a handler that consumed the event, for handlers later in the same dispatch.
    bool used = false;
    void Use() { used = true; }
};

// The handler interfaces. A component derives from Component and from those it answers; the
// event system calls the nearest one on the hit node or its ancestors.

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// Sent to the object that took the press, wherever the pointer is released.
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// Only when the pointer is released over the object that took the press, without a drag.
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    /// On the object under the pointer when a drag ends over it.
    virtual void OnDrop(PointerEventData& data) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    /// This object became the selected one (a press on it, or EventSystem::SetSelected).
    virtual void OnSelect() = 0;
};

class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

/// The nearest enabled component on `node` or its ancestors that implements `Handler`, and the
/// node it sits on.
template <class Handler> Handler* FindHandler(Node* node, Node** where = nullptr)
{
    for (Node* n = node; n; n = n->Parent()) {
        if (!n->ActiveInHierarchy())
            continue;
        for (const auto& c : n->Components())
            if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsActiveAndEnabled() && !c->Destroying()) {
                if (where)
                    *where = n;
                return h;
            }
    }
    return nullptr;
}

} // namespace engine::ui
