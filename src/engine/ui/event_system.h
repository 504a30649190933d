#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_event.h"

#include <map>
#include <vector>

namespace engine::ui {

/// Turns the frame's pointer input into UI events. Each frame, before any script runs, it casts
/// every pointer (the mouse, and each finger) into the UI and calls the handler interfaces of what
/// it hits: enter/exit, down/up, click, the drag sequence, drop and the wheel.
///
/// The mouse is pointer -1 (left), -2 (right) and -3 (middle). The input state reports a held left
/// button as finger 0 as well; that finger is skipped while the mouse button is in use, so a window
/// that feeds real fingers and the mouse never gets a press twice.
class EventSystem : public System {
public:
    /// The world's event system, added on first use (UISystem::Of adds it too).
    static EventSystem& Of(World& world);

    void BeginFrame() override;

    // --- queries ---
    /// Whether the pointer (any pointer for the default) is over a UI graphic that takes pointers.
    bool IsPointerOverUI(int pointerId = anyPointer) const;
    static constexpr int anyPointer = 1 << 30;
    /// The object that took the current press of the mouse or the first finger, if any.
    Node* CurrentPressed() const;
    /// The topmost object under the mouse or the first finger.
    Node* CurrentHovered() const;
    /// Any pointer went down this frame, over UI or not.
    bool AnyPointerDownThisFrame() const { return anyDown; }
    /// The data of a pointer seen this frame or held, or nullptr.
    const PointerEventData* Pointer(int pointerId) const;

    // --- switches ---
    /// While above zero, no UI input is delivered at all (loading overlays, transitions).
    int BlockerCount() const { return blockers; }
    bool Blocked() const { return blockers > 0; }
    void AddBlocker();
    void RemoveBlocker();
    /// With the ray caster off, pointers hit nothing of the UI.
    bool RaycasterEnabled() const { return raycasterEnabled; }
    void SetRaycasterEnabled(bool value) { raycasterEnabled = value; }
    bool MultiTouchEnabled() const;
    void SetMultiTouchEnabled(bool value);

    /// Pixels a pointer must travel, at density 1, before a drag begins.
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }
    /// Seconds between presses that still count as one multi-click.
    static constexpr double doubleClickTime = 0.3;

    // --- selection ---
    Node* Selected() const { return selected.Get(); }
    /// Makes `node` the selected object, telling the old one first.
    void SetSelected(Node* node);

    /// The pinch the wheel stands in for this frame: a relative scale change (0.1 = 10% closer),
    /// positive for a wheel turned away from the user. The wheel pinches with Ctrl held, or when
    /// nothing under the pointer scrolls.
    float PinchDelta() const { return pinchDelta; }
    static constexpr float pinchPerWheelStep = 0.1f;

    /// The back key (Escape) went down and no blocker is up.
    Event<> backPressed;

private:
    struct PointerState {
        PointerEventData data;
        std::vector<Ref<Node>> hoverChain;
        // What the last press went to, for counting multi-clicks.
        Ref<Node> lastPressed;
        glm::vec2 lastPosition{0};
        bool seen = false;
        // Pressed and not yet released, as the event system saw it.
        bool held = false;
    };

    void ProcessMouse(const InputState& input);
    void ProcessTouches(const InputState& input);
    void ProcessPointer(PointerState& p, glm::vec2 position, bool down, bool up, bool hovers);
    Node* CastPointer(glm::vec2 position) const;
    void Press(PointerState& p);
    void Drag(PointerState& p);
    void Release(PointerState& p);
    void UpdateHover(PointerState& p, Node* target);
    void Wheel(PointerState& p, const InputState& input);
    const PointerState* Primary() const;

    std::map<int, PointerState> pointers;
    Ref<Node> selected;
    int blockers = 0;
    bool raycasterEnabled = true;
    bool anyDown = false;
    float dragThreshold = 10;
    float pinchDelta = 0;
};

/// Holds the event system blocked for its lifetime.
class InputGuard {
public:
    InputGuard();
    ~InputGuard();
    InputGuard(const InputGuard&) = delete;
    InputGuard& operator=(const InputGuard&) = delete;
};

} // namespace engine::ui
