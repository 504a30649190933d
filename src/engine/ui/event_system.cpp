/*
 * Turns the frame's raw mouse and touch state into calls on UI handlers. BeginFrame feeds the
 * mouse buttons and then the touches through ProcessPointer, which casts the position into the UI,
 * updates the hover chain and then runs Press, Drag and Release as the button state asks. What
 * must survive between frames, such as the hover chain, the pressed node and the dragged node,
 * sits in a PointerState per pointer id. The blocker count is shared by the cast, the drag, the
 * wheel and the back key, and InputGuard raises it for a scope.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/fault.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine::ui {
namespace {

constexpr int mouseLeft = -1;

// Calls `method` on the nearest handler from `node` up; a throw becomes a fault of the handler.
// Returns the node that handled it.
template <class Handler> Node* Send(Node* node, void (Handler::*method)(PointerEventData&), PointerEventData& data)
{
    Node* where = nullptr;
    Handler* h = FindHandler<Handler>(node, &where);
    if (!h)
        return nullptr;
    // The handler interface is cast across to Component to describe it, so a class that implements
    // a handler must also be a Component.
    Guarded([&] { return dynamic_cast<Component*>(h)->Describe(); }, [&] { (h->*method)(data); });
    return where;
}

// Only the node itself, not its ancestors: enter and exit walk the chain themselves.
template <class Handler> void SendTo(Node& node, void (Handler::*method)(PointerEventData&), PointerEventData& data)
{
    // Unlike Send, this calls the method on each enabled component of the node that implements
    // Handler, not just on one.
    for (const auto& c : node.Components())
        if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsActiveAndEnabled())
            Guarded([&] { return c->Describe(); }, [&] { (h->*method)(data); });
}

// Finds who would take an event without sending it. Press and Release use it to pick click, drag
// and selection targets.
template <class Handler> Node* HandlerNode(Node* node)
{
    Node* where = nullptr;
    FindHandler<Handler>(node, &where);
    return where;
}

} // namespace

EventSystem& EventSystem::Of(World& world)
{
    if (auto* s = world.GetSystem<EventSystem>())
        return *s;
    return world.AddSystem<EventSystem>();
}

void EventSystem::AddBlocker()
{
    // Blockers nest: with two up, removing one leaves the UI blocked.
    ++blockers;
}

void EventSystem::RemoveBlocker()
{
    // The count stops at zero. At -1, the next AddBlocker would only bring it back to 0 and block
    // nothing.
    if (blockers > 0)
        --blockers;
}

bool EventSystem::MultiTouchEnabled() const
{
    return World::Current().Input().MultiTouchEnabled();
}

void EventSystem::SetMultiTouchEnabled(bool value)
{
    World::Current().Input().SetMultiTouchEnabled(value);
}

void EventSystem::BeginFrame()
{
    const InputState& input = World::Current().Input();
    // These two hold for one frame and are set again during pointer processing below, so they must
    // be cleared first.
    anyDown = false;
    pinchDelta = 0;
    for (auto& [id, p] : pointers)
        p.seen = false;
    ProcessMouse(input);
    ProcessTouches(input);
    // A finger that lifted last frame is gone; the mouse stays, hovering.
    std::erase_if(pointers, [](const auto& entry) { return entry.first >= 0 && !entry.second.seen; });
    // Checked after the pointers, so a handler that put up a blocker this frame also holds back
    // the back key.
    if (input.GetKeyDown(Key::Escape) && !Blocked())
        backPressed.Raise();
}

void EventSystem::ProcessMouse(const InputState& input)
{
    // Indexed by the input state's button number, so buttonCount must not exceed these three
    // entries.
    static constexpr PointerButton buttons[] = {PointerButton::Left, PointerButton::Right, PointerButton::Middle};
    // A mouse that never reported is no pointer: casting for its hover would cost every frame.
    if (!input.MousePresent())
        return;
    const glm::vec2 position = input.MousePosition();
    for (int b = 0; b < InputState::buttonCount; ++b) {
        // Buttons 0, 1 and 2 become ids -1, -2 and -3, which keeps them apart from finger ids,
        // counted from 0.
        const int id = mouseLeft - b;
        const bool down = input.GetMouseButtonDown(b), up = input.GetMouseButtonUp(b), held = input.GetMouseButton(b);
        // The right and middle buttons exist only while in use; the left one also hovers.
        if (b > 0 && !down && !up && !held && !pointers.contains(id))
            continue;
        PointerState& p = pointers[id];
        p.data.pointerId = id;
        p.data.button = buttons[b];
        ProcessPointer(p, position, down, up, b == 0);
        // The wheel goes to the node that ProcessPointer has just stored as hovered, so it has to
        // come second.
        if (b == 0)
            Wheel(p, input);
    }
}

void EventSystem::ProcessTouches(const InputState& input)
{
    // The frames of press and release count as use too; otherwise finger 0 could slip through on
    // the frame the button goes up.
    const bool mouseInUse = input.GetMouseButton(0) || input.GetMouseButtonUp(0) || input.GetMouseButtonDown(0);
    bool first = true;
    for (const Touch& t : input.Touches()) {
        if (t.fingerId == 0 && mouseInUse)
            continue;
        // With multi-touch off only one finger is processed. A finger 0 skipped above doesn't use
        // up that place, because first is still true.
        if (!first && !input.MultiTouchEnabled())
            break;
        first = false;
        PointerState& p = pointers[t.fingerId];
        p.data.pointerId = t.fingerId;
        const bool down = t.phase == TouchPhase::Began;
        // A cancelled touch ends like a lifted one, so the pressed node still gets its up and a
        // running drag its end.
        const bool up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(p, t.position, down, up, false);
    }
}

Node* EventSystem::CastPointer(glm::vec2 position) const
{
    // A null hit also makes UpdateHover leave the nodes hovered so far, so raising a blocker ends
    // the hover on the next frame.
    if (!raycasterEnabled || Blocked())
        return nullptr;
    auto* ui = World::Current().GetSystem<UISystem>();
    if (!ui)
        return nullptr;
    const auto hits = ui->Raycast(position);
    return hits.empty() ? nullptr : &hits.front().graphic->Node();
}

// Press, then movement, then release: a release in the same frame as the last move still
// delivers that move as a drag first.
void EventSystem::ProcessPointer(PointerState& p, glm::vec2 position, bool down, bool up, bool hovers)
{
    p.seen = true;
    if (down)
        anyDown = true;
    PointerEventData& d = p.data;
    // A finger that has just landed has no earlier position to measure from: landing at (300, 200)
    // must not report a move of (300, 200).
    d.delta = p.held || hovers ? position - p.lastPosition : glm::vec2(0);
    d.position = position;
    d.used = false;
    Node* hit = CastPointer(position);
    d.hovered = hit;
    // Hover goes first, so a node gets its enter before its down. An idle right or middle button
    // sends no enter or exit.
    if (hovers || down || p.held)
        UpdateHover(p, hit);
    if (down) {
        d.delta = {0, 0};
        Press(p);
        p.held = true;
    }
    // The frame of the press never drags. A tap that goes down and up within one frame runs Press
    // and Release in this same call.
    if (p.held && !down)
        Drag(p);
    // An up without a press seen here is ignored.
    if (up && p.held) {
        Release(p);
        p.held = false;
        // A lifted finger is over nothing any more, while the mouse keeps hovering. This follows
        // Release so that the exit comes after the up and the click.
        if (!hovers)
            UpdateHover(p, nullptr);
    }
    p.lastPosition = position;
}

void EventSystem::Press(PointerState& p)
{
    PointerEventData& d = p.data;
    Node* hit = d.hovered.Get();
    d.pressPosition = d.position;
    d.rawPressed = hit;
    d.eligibleForClick = true;
    d.useDragThreshold = true;
    d.dragging = false;

    // Selection follows the press: the nearest selectable thing, or nothing.
    SetSelected(HandlerNode<SelectHandler>(hit));

    // A node that only handles clicks still counts as pressed, though it gets no down call.
    Node* pressed = Send(hit, &PointerDownHandler::OnPointerDown, d);
    if (!pressed)
        pressed = HandlerNode<PointerClickHandler>(hit);

    const double now = World::Current().Clock().UnscaledTime();
    // Measured from press to press on the same node: presses at 1.0, 1.2 and 1.6 s count 1, 2 and
    // 1, since the last gap of 0.4 s is over the limit. lastPressed is kept apart because Release
    // clears d.pressed.
    if (pressed && p.lastPressed.Same(pressed) && now - d.clickTime < doubleClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pressed = pressed;
    p.lastPressed = pressed;

    // The drag target is fixed at the press; Drag does nothing when there is none. The handler
    // called next may clear useDragThreshold, which was set above, to start the drag at once.
    d.dragged = HandlerNode<DragHandler>(hit);
    if (Node* dragged = d.dragged.Get())
        Send(dragged, &InitializePotentialDragHandler::OnInitializePotentialDrag, d);
}

void EventSystem::Drag(PointerState& p)
{
    PointerEventData& d = p.data;
    Node* dragged = d.dragged.Get();
    // A blocker only suspends a drag; the target is kept and the drag goes on once the blocker is
    // gone.
    if (!dragged || Blocked())
        return;
    if (!d.dragging) {
        // The threshold is for density 1: 10 pixels become 20 at density 2.
        const float threshold = dragThreshold * World::Current().Screen().density;
        if (d.useDragThreshold && glm::length(d.position - d.pressPosition) < threshold)
            return;
        // The begin carries the movement since the press, so the deltas add up to the whole drag.
        d.delta = d.position - d.pressPosition;
        Send(dragged, &BeginDragHandler::OnBeginDrag, d);
        d.dragging = true;
        // A button inside a scrolling list, say, gets its up as soon as the list starts to move.
        // Clearing pressed keeps Release from sending a second up.
        if (Node* pressed = d.pressed.Get(); pressed && pressed != dragged) {
            Send(pressed, &PointerUpHandler::OnPointerUp, d);
            d.pressed.Reset();
        }
        d.eligibleForClick = false;
        d.used = false;
        // This frame's movement went out with the begin, so OnDrag starts on a later frame.
        return;
    }
    if (d.delta != glm::vec2(0) && d.dragged)
        Send(d.dragged.Get(), &DragHandler::OnDrag, d);
}

void EventSystem::Release(PointerState& p)
{
    PointerEventData& d = p.data;
    // Blocking isn't checked here: a press made before the blocker still gets its up and end of
    // drag, but the null hit leaves no target for a click or drop.
    Node* hit = d.hovered.Get();
    if (Node* pressed = d.pressed.Get()) {
        Send(pressed, &PointerUpHandler::OnPointerUp, d);
        // A click needs the nearest click handler under the pointer to be the pressed node itself.
        // If a child took the down and its parent handles clicks, no click is sent.
        if (d.eligibleForClick && HandlerNode<PointerClickHandler>(hit) == pressed)
            Send(pressed, &PointerClickHandler::OnPointerClick, d);
    }
    if (d.dragging) {
        // The drop comes before the end of the drag, and d.dragged is still set, so the target can
        // see what was dropped on it.
        if (hit)
            Send(hit, &DropHandler::OnDrop, d);
        if (Node* dragged = d.dragged.Get())
            Send(dragged, &EndDragHandler::OnEndDrag, d);
    }
    d.pressed.Reset();
    d.dragged.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
}

// Exits the nodes the pointer left, deepest first, then enters the new ones, outermost first.
void EventSystem::UpdateHover(PointerState& p, Node* target)
{
    // Runs from the hit node up to the root. Refs are kept because a node may be gone by the next
    // frame; Get then gives null and the node is skipped.
    std::vector<Ref<Node>> chain;
    for (Node* n = target; n; n = n->Parent())
        chain.emplace_back(n);
    if (chain == p.hoverChain)
        return;
    auto inChain = [](const std::vector<Ref<Node>>& list, const Ref<Node>& n) {
        return std::ranges::find(list, n) != list.end();
    };
    // Moving from C to its sibling D under B exits C and enters D; B is in both chains and hears
    // nothing.
    for (const Ref<Node>& old : p.hoverChain)
        if (Node* n = old.Get(); n && !inChain(chain, old))
            SendTo(*n, &PointerExitHandler::OnPointerExit, p.data);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (Node* n = it->Get(); n && !inChain(p.hoverChain, *it))
            SendTo(*n, &PointerEnterHandler::OnPointerEnter, p.data);
    // Replaced last, because both loops compare against the old chain.
    p.hoverChain = std::move(chain);
}

void EventSystem::Wheel(PointerState& p, const InputState& input)
{
    const float steps = input.WheelDelta();
    if (steps == 0 || Blocked())
        return;
    const bool ctrl = input.GetKey(Key::LeftControl) || input.GetKey(Key::RightControl);
    if (!ctrl) {
        // Set only around the call, so later events of this pointer carry no stale scroll.
        p.data.scrollDelta = {0, steps};
        const Node* scrolled = Send(p.data.hovered.Get(), &ScrollHandler::OnScroll, p.data);
        p.data.scrollDelta = {0, 0};
        if (scrolled)
            return;
    }
    // Reached with Ctrl held or when no handler took the scroll: two steps give 0.2.
    pinchDelta = steps * pinchPerWheelStep;
}

void EventSystem::SetSelected(Node* node)
{
    if (selected.Same(node))
        return;
    if (Node* old = selected.Get())
        if (auto* h = FindHandler<DeselectHandler>(old))
            Guarded([&] { return old->Describe(); }, [&] { h->OnDeselect(); });
    // Changed between the two calls, so OnDeselect still sees the old node as selected and
    // OnSelect sees the new one.
    selected = node;
    if (node)
        if (auto* h = FindHandler<SelectHandler>(node))
            Guarded([&] { return node->Describe(); }, [&] { h->OnSelect(); });
}

bool EventSystem::TextInputWanted() const
{
    // Looks only at the selected node itself; a field on a parent or child doesn't count.
    const Node* n = selected.Get();
    const auto* field = n ? n->Get<InputField>() : nullptr;
    return field && field->IsFocused() && !field->ReadOnly();
}

const EventSystem::PointerState* EventSystem::Primary() const
{
    // A held mouse button first, then the first finger, then the hovering mouse.
    if (auto it = pointers.find(mouseLeft); it != pointers.end() && it->second.held)
        return &it->second;
    // The map is sorted by id, so this finds the lowest finger id.
    for (const auto& [id, p] : pointers)
        if (id >= 0)
            return &p;
    auto it = pointers.find(mouseLeft);
    return it == pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverUI(int pointerId) const
{
    if (pointerId != anyPointer) {
        auto it = pointers.find(pointerId);
        return it != pointers.end() && it->second.data.hovered;
    }
    return std::ranges::any_of(pointers, [](const auto& entry) { return bool(entry.second.data.hovered); });
}

Node* EventSystem::CurrentPressed() const
{
    const PointerState* p = Primary();
    return p ? p->data.pressed.Get() : nullptr;
}

Node* EventSystem::CurrentHovered() const
{
    const PointerState* p = Primary();
    return p ? p->data.hovered.Get() : nullptr;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const
{
    // The pointer leads into the map and stays valid until that entry is erased, for a finger in
    // the BeginFrame after it is gone.
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second.data;
}

InputGuard::InputGuard()
{
    EventSystem::Of(World::Current()).AddBlocker();
}

InputGuard::~InputGuard()
{
    // Uses GetSystem rather than Of, so that ending a guard never adds an event system to a world
    // without one.
    if (World::Exists())
        if (auto* es = World::Current().GetSystem<EventSystem>())
            es->RemoveBlocker();
}

} // namespace engine::ui
