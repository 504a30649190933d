#pragma once

#include "engine/events/multicast.h"
#include "engine/input/gestures.h"
#include "engine/scene/component.h"

#include <fmt/format.h>
#include <string_view>

/// The scene's one listener to touch gestures: it owns a tap, a pinch (two fingers, or the wheel),
/// a rotate and a one-finger scale recogniser and republishes them as plain callbacks. Touched
/// objects named "PassThrough..." let touches through to the gestures, "NoPass..." keep them.
class GestureListener : public engine::Component {
public:
    /// The enabled listener; the first one enabled keeps the place until it is disabled.
    static GestureListener* Instance();

    /// The pinch's scale change of each update while it runs.
    engine::Event<float> OnZoomGesture;
    /// The turn of each update while a rotation runs, radians, counter-clockwise positive.
    engine::Event<float> OnRotateGesture;
    /// A finished tap: the state, and the finger's travel x and y.
    engine::Event<engine::GestureState, float, float> OnTapGesture;
    /// Every update of a one-finger hold and drag: the state and the movement x and y.
    engine::Event<engine::GestureState, float, float> OnOneTouchHoldGesture;

    /// Takes the four recognisers away and stops listening to them.
    void RemoveAllGesture();

    template <class... A> static void DebugText(fmt::format_string<A...> format, A&&... args)
    {
        Log(fmt::format(format, std::forward<A>(args)...));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    static void Log(std::string_view text);
    void Tapped(engine::Gesture& gesture);
    void Scaled(engine::Gesture& gesture);
    void Rotated(engine::Gesture& gesture);
    void OneTouchScaled(engine::Gesture& gesture);

    engine::Ref<engine::TapGesture> tapGesture;
    engine::Ref<engine::OneFingerScaleGesture> oneTouchScaleGesture;
    engine::Ref<engine::PinchGesture> scaleGesture;
    engine::Ref<engine::RotateGesture> rotateGesture;
};
