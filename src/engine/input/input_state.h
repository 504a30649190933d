#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {

/// The keys the game reads.
enum class Key : std::uint8_t {
    Unknown,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Count
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger, or the mouse as finger 0 while a button is held.
struct Touch {
    int fingerId = 0;
    /// Screen pixels, y up.
    glm::vec2 position{0};
    glm::vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;
};

/// Polled input of the current frame. The platform (a window, or the test driver) feeds events
/// before each frame; game code reads edges ("went down this frame") and levels ("is held").
/// Positions are screen pixels with y up.
class InputState {
public:
    static constexpr int buttonCount = 3;

    // --- reading ---
    glm::vec2 MousePosition() const { return mousePosition; }
    /// Whether a mouse has reported since the start; without one (a phone, a scripted run) nothing hovers.
    bool MousePresent() const { return mousePresent; }
    bool GetMouseButton(int button) const { return Valid(button) && held[button]; }
    bool GetMouseButtonDown(int button) const { return Valid(button) && pressed[button]; }
    bool GetMouseButtonUp(int button) const { return Valid(button) && released[button]; }
    /// Wheel steps of this frame, positive away from the user.
    float WheelDelta() const { return wheel; }

    bool GetKey(Key k) const { return keyHeld[Index(k)]; }
    bool GetKeyDown(Key k) const { return keyPressed[Index(k)]; }
    bool GetKeyUp(Key k) const { return keyReleased[Index(k)]; }
    /// Any key or pointer went down this frame.
    bool AnyDown() const { return anyDown; }
    /// UTF-8 text typed this frame.
    const std::string& TextTyped() const { return text; }

    const std::vector<Touch>& Touches() const { return touches; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    bool MultiTouchEnabled() const { return multiTouch; }
    void SetMultiTouchEnabled(bool value) { multiTouch = value; }

    // --- feeding ---
    /// Clears the edges of the last frame; ended touches leave, the rest become stationary.
    void NewFrame();
    void MouseMoved(glm::vec2 position);
    void MouseButton(int button, bool down, glm::vec2 position);
    void Wheel(float steps)
    {
        wheel += steps;
        mousePresent = true;
    }
    void KeyChanged(Key k, bool down);
    void TextInput(const std::string& utf8) { text += utf8; }
    void FingerChanged(int fingerId, glm::vec2 position, TouchPhase phase);

private:
    static bool Valid(int button) { return button >= 0 && button < buttonCount; }
    static int Index(Key k) { return static_cast<int>(k); }
    Touch* FindTouch(int fingerId);

    glm::vec2 mousePosition{0};
    bool mousePresent = false;
    bool held[buttonCount]{};
    bool pressed[buttonCount]{};
    bool released[buttonCount]{};
    float wheel = 0;
    bool keyHeld[static_cast<int>(Key::Count)]{};
    bool keyPressed[static_cast<int>(Key::Count)]{};
    bool keyReleased[static_cast<int>(Key::Count)]{};
    bool anyDown = false;
    std::string text;
    std::vector<Touch> touches;
    bool multiTouch = true;
};

} // namespace engine
