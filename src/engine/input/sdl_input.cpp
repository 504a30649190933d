/*
 * Routes SDL events to the world: pointer, key and text events go into its InputState, while
 * focus, pause and quit go to the world itself. SDL measures y downwards, in window points for the
 * mouse and in 0..1 for fingers, so both are converted before they are passed on. The scale starts
 * at 1 by 1, so SetWindowSizes has to come before the first pointer event and again after a
 * resize. The finger map links the events of one touch: finger down fills it, motion reads it and
 * finger up removes the entry.
 */
#include "engine/input/sdl_input.h"

#include "engine/scene/world.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {

// SDL numbers the middle button before the right one; InputState is fed left 0, right 1, middle 2.
// Other buttons become -1, which InputState::MouseButton ignores.
int ButtonIndex(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

void SdlInput::SetWindowSizes(glm::vec2 pointSize, glm::vec2 drawableSize)
{
    // A side of at least 1 keeps the division in Drawable() away from zero.
    points = glm::max(pointSize, glm::vec2(1));
    drawable = glm::max(drawableSize, glm::vec2(1));
}

glm::vec2 SdlInput::Drawable(glm::vec2 p) const
{
    // With 400x300 points on an 800x600 drawable the scale is 2, so point (100, 50) becomes (200,
    // 600 - 100) = (200, 500).
    const glm::vec2 scale = drawable / points;
    return {p.x * scale.x, drawable.y - p.y * scale.y};
}

glm::vec2 SdlInput::FromNormalised(float x, float y) const
{
    // On an 800x600 drawable, (0.25, 0.25) becomes (200, 600 - 150) = (200, 450).
    return {x * drawable.x, drawable.y - y * drawable.y};
}

Key SdlInput::KeyFromSdl(int keycode)
{
    // Letters, digits and function keys are mapped by offset, so Key must keep A..Z, Num0..Num9
    // and F1..F12 unbroken and in this order. SDLK_c is 2 past SDLK_a and gives Key::C.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (keycode - SDLK_0));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
    switch (keycode) {
    // The Android back button acts as Escape.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_RSHIFT:
        return Key::RightShift;
    case SDLK_LCTRL:
        return Key::LeftControl;
    case SDLK_RCTRL:
        return Key::RightControl;
    default:
        return Key::Unknown;
    }
}

bool SdlInput::Feed(const SDL_Event& e, World& world)
{
    InputState& input = world.Input();
    switch (e.type) {
    case SDL_MOUSEMOTION:
        // The same touch also arrives as finger events, so taking SDL's mouse copy would apply it
        // twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        input.MouseMoved(Drawable({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID)
            return false;
        input.MouseButton(ButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                          Drawable({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
        return true;
    case SDL_MOUSEWHEEL:
        // A flipped wheel reports the opposite sign; negating it keeps positive meaning away from
        // the user.
        input.Wheel(e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
        return true;
    case SDL_FINGERDOWN: {
        const glm::vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
        // The mouse role is free when no finger in the map holds id 0. If fingers 0 and 1 are down
        // and 0 lifts, finger 1 keeps its id and the next finger to land becomes 0.
        const bool mouseFree = std::ranges::none_of(fingers, [](const auto& f) { return f.second == 0; });
        const int id = mouseFree ? 0 : nextFinger++;
        fingers[static_cast<long long>(e.tfinger.fingerId)] = id;
        // MouseButton also creates touch 0, so calling FingerChanged here as well would report it
        // twice.
        if (id == 0)
            input.MouseButton(0, true, p);
        else
            input.FingerChanged(id, p, TouchPhase::Began);
        return true;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto it = fingers.find(static_cast<long long>(e.tfinger.fingerId));
        // Motion or a lift from a finger whose landing was not recorded has no id to report under.
        if (it == fingers.end())
            return false;
        const glm::vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
        const bool up = e.type == SDL_FINGERUP;
        if (it->second == 0) {
            if (up)
                input.MouseButton(0, false, p);
            else
                input.MouseMoved(p);
        } else {
            input.FingerChanged(it->second, p, up ? TouchPhase::Ended : TouchPhase::Moved);
        }
        // Erasing comes after the last use of the iterator, and it frees id 0 for another finger.
        if (up)
            fingers.erase(it);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const Key k = KeyFromSdl(e.key.keysym.sym);
        if (k == Key::Unknown)
            return false;
        input.KeyChanged(k, e.type == SDL_KEYDOWN);
        return true;
    }
    case SDL_TEXTINPUT:
        input.TextInput(e.text.text);
        return true;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world.NotifyFocus(true);
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            world.NotifyFocus(false);
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            world.NotifyPause(true);
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            world.NotifyPause(false);
            return true;
        default:
            return false;
        }
    // Going to the background on a phone gives the same pause notice as minimising a window.
    case SDL_APP_WILLENTERBACKGROUND:
        world.NotifyPause(true);
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        world.NotifyPause(false);
        return true;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        world.RequestQuit();
        return true;
    default:
        return false;
    }
}

} // namespace engine
