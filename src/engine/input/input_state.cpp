/*
 * Folds pointer, key and finger events into the state that one frame reads. Edges come from
 * comparing an event with the held level, so a repeated down raises no second edge. Mouse button 0
 * is mirrored into the touch list as finger 0. NewFrame must run before the frame's events are
 * fed, since it wipes the edges, wheel steps and text they leave.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace engine {

void InputState::NewFrame()
{
    std::fill(std::begin(pressed), std::end(pressed), false);
    std::fill(std::begin(released), std::end(released), false);
    std::fill(std::begin(keyPressed), std::end(keyPressed), false);
    std::fill(std::begin(keyReleased), std::end(keyReleased), false);
    wheel = 0;
    anyDown = false;
    text.clear();
    // Finished touches must go before the loop below, which would turn them Stationary and keep
    // them in the list.
    std::erase_if(touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = {0, 0};
    }
}

void InputState::MouseMoved(glm::vec2 position)
{
    mousePosition = position;
    mousePresent = true;
    if (held[0])
        FingerChanged(0, position, TouchPhase::Moved);
}

void InputState::MouseButton(int button, bool down, glm::vec2 position)
{
    if (!Valid(button))
        return;
    mousePosition = position;
    mousePresent = true;
    if (down && !held[button]) {
        pressed[button] = true;
        anyDown = true;
    } else if (!down && held[button]) {
        released[button] = true;
    }
    held[button] = down;
    if (button == 0)
        FingerChanged(0, position, down ? TouchPhase::Began : TouchPhase::Ended);
}

void InputState::KeyChanged(Key k, bool down)
{
    const int i = Index(k);
    if (down && !keyHeld[i]) {
        keyPressed[i] = true;
        anyDown = true;
    } else if (!down && keyHeld[i]) {
        keyReleased[i] = true;
    }
    keyHeld[i] = down;
}

Touch* InputState::FindTouch(int fingerId)
{
    auto it = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return it == touches.end() ? nullptr : &*it;
}

void InputState::FingerChanged(int fingerId, glm::vec2 position, TouchPhase phase)
{
    Touch* t = FindTouch(fingerId);
    if (phase == TouchPhase::Began) {
        // With multi-touch off a second finger gets no Touch, so its later moves and lift find
        // nothing and are dropped too.
        if (!multiTouch && !touches.empty() && !t)
            return;
        if (!t) {
            touches.push_back({fingerId, position, {0, 0}, TouchPhase::Began});
            anyDown = true;
            return;
        }
    }
    if (!t)
        return;
    // Deltas add up within a frame: moves from x 10 to 14 and then to 19 leave 4 + 5 = 9.
    t->delta += position - t->position;
    t->position = position;
    // A touch that began this frame stays Began until the next frame, whatever else happened.
    if (t->phase != TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        t->phase = phase;
}

} // namespace engine
