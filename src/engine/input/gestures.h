#pragma once

#include "engine/events/multicast.h"
#include "engine/input/input_state.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

/// Possible: waiting. Began, Changed: the gesture is under way ("executing"). Ended: it is over;
/// a tap reports only Ended. After Ended the gesture is Possible again on the next touch.
enum class GestureState { Possible, Began, Changed, Ended };

/// A recogniser of one kind of touch gesture, fed by the GestureHost with the touches that no
/// object captured. Listeners join `stateUpdated`, bound to an owner:
///
///     pinch.stateUpdated.Add(this, &BaseCamera::OnPinch);
///
/// Positions and deltas are screen pixels, y up. Recognisers run while active and enabled;
/// disabling one mid-gesture drops the gesture without an Ended.
class Gesture : public Component {
public:
    GestureState State() const { return state; }
    bool Executing() const { return state == GestureState::Began || state == GestureState::Changed; }
    /// The centre of the gesture's fingers at its last update.
    glm::vec2 Position() const { return position; }
    /// How far that centre moved in the last update.
    glm::vec2 Delta() const { return delta; }

    /// Raised on every update: Began, each Changed, Ended.
    Event<Gesture&> stateUpdated;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// One frame of the touches that reach gestures.
    virtual void Process(const std::vector<Touch>& touches, float unscaledDeltaTime) = 0;
    /// Sets the state, position and delta and raises `stateUpdated`.
    void Report(GestureState newState, glm::vec2 newPosition, glm::vec2 newDelta);
    /// Back to Possible without telling anyone.
    virtual void Reset();
    /// Pixels scaled by the screen's density.
    static float Pixels(float atDensityOne);

private:
    friend class GestureHost;
    GestureState state = GestureState::Possible;
    glm::vec2 position{0};
    glm::vec2 delta{0};
};

/// One finger down and up again quickly without travelling far. Reports Ended with the lift
/// position; its delta is the finger's travel.
class TapGesture : public Gesture {
public:
    float maxSeconds = 0.5f;
    /// At density 1.
    float maxTravelPixels = 20;

protected:
    void Process(const std::vector<Touch>& touches, float unscaledDeltaTime) override;
    void Reset() override;

private:
    int finger = -1;
    glm::vec2 start{0};
    float held = 0;
    bool failed = false;
};

/// Two fingers moving apart or together; on a desktop the wheel (ui::EventSystem::PinchDelta)
/// pinches too. ScaleMultiplier() is the scale change of the last update (1.2: 20% apart).
class PinchGesture : public Gesture {
public:
    float ScaleMultiplier() const { return multiplier; }

protected:
    void Process(const std::vector<Touch>& touches, float unscaledDeltaTime) override;
    void Reset() override;

private:
    float multiplier = 1;
    float lastDistance = 0;
    bool byWheel = false;
};

/// Two fingers turning about their centre. RotationDelta() is the last update's turn in radians,
/// counter-clockwise positive.
class RotateGesture : public Gesture {
public:
    float RotationDelta() const { return rotation; }

protected:
    void Process(const std::vector<Touch>& touches, float unscaledDeltaTime) override;
    void Reset() override;

private:
    float rotation = 0;
    glm::vec2 lastVector{0};
};

/// One finger held and dragged: Began as it lands, Changed as it moves (Delta() the movement),
/// Ended as it lifts or a second finger lands. Dragging up scales: ScaleMultiplier() is
/// 1 + dy / scalePixels of the last update.
class OneFingerScaleGesture : public Gesture {
public:
    /// At density 1.
    float scalePixels = 200;
    float ScaleMultiplier() const { return multiplier; }

protected:
    void Process(const std::vector<Touch>& touches, float unscaledDeltaTime) override;
    void Reset() override;

private:
    int finger = -1;
    float multiplier = 1;
};

/// What a touched object does with a touch that lands on it.
enum class TouchCapture { Default, Capture, Pass };

/// Runs the gesture recognisers each frame, after the UI event system. A touch that lands on a UI
/// object is captured by it (it never reaches gestures) unless the capture hook says otherwise;
/// a touch on nothing always reaches them.
class GestureHost : public System {
public:
    /// The world's host, added (after the UI event system) on first use.
    static GestureHost& Of(World& world);

    void BeginFrame() override;

    /// Decides for each touched object; Default keeps the host's rule. The hook ends with `owner`.
    void SetCaptureHook(const Trackable* owner, std::function<TouchCapture(const Node&)> hook);
    /// The game's rule: names starting "PassThrough" let touches through, "NoPass" capture them.
    static TouchCapture CaptureByNamePrefix(const Node& node);

    /// Whether an object captured that finger's touch.
    bool Captured(int fingerId) const;

private:
    friend class Gesture;
    void Add(Gesture& gesture) { gestures.emplace_back(&gesture); }
    void Remove(const Gesture& gesture);
    bool Captures(glm::vec2 position) const;

    std::vector<Ref<Gesture>> gestures;
    std::vector<int> captured;
    Ref<Trackable> hookOwner;
    std::function<TouchCapture(const Node&)> hook;
};

} // namespace engine
