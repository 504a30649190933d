/*
 * Adds four gesture recognisers to its own node in Start and turns their stateUpdated callbacks
 * into typed events for the game. A static ref names the current listener, claimed in OnEnable and
 * released in OnDisable, independently of the recognisers' lifetime.
 */
#include "game/core/input/gesture_listener.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"

#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<GestureListener>> instance;

} // namespace

GestureListener* GestureListener::Instance()
{
    return instance->Get();
}

void GestureListener::OnEnable()
{
    if (!instance->Get())
        *instance = engine::Ref<GestureListener>(this);
}

void GestureListener::OnDisable()
{
    // Only the holder clears the ref. Another listener enabled in the meantime does not move up by
    // itself; the place stays empty until some listener's next OnEnable.
    if (instance->Get() == this)
        *instance = {};
}

void GestureListener::Start()
{
    engine::Node& node = Node();
    auto& tap = node.Add<engine::TapGesture>();
    auto& scale = node.Add<engine::PinchGesture>();
    auto& rotate = node.Add<engine::RotateGesture>();
    auto& oneTouch = node.Add<engine::OneFingerScaleGesture>();
    tapGesture = engine::Ref<engine::TapGesture>(&tap);
    scaleGesture = engine::Ref<engine::PinchGesture>(&scale);
    rotateGesture = engine::Ref<engine::RotateGesture>(&rotate);
    oneTouchScaleGesture = engine::Ref<engine::OneFingerScaleGesture>(&oneTouch);
    // The recognisers run side by side, so a pinch and a turn can go on together.
    tap.stateUpdated.Add(this, &GestureListener::Tapped);
    scale.stateUpdated.Add(this, &GestureListener::Scaled);
    rotate.stateUpdated.Add(this, &GestureListener::Rotated);
    oneTouch.stateUpdated.Add(this, &GestureListener::OneTouchScaled);
    engine::GestureHost::Of(engine::World::Current()).SetCaptureHook(this, &engine::GestureHost::CaptureByNamePrefix);
}

void GestureListener::RemoveAllGesture()
{
    // Generic because the four refs differ in type. It unsubscribes before destroying, and the
    // null check makes a repeated call do nothing.
    auto drop = [this](auto& gesture) {
        if (gesture) {
            gesture->stateUpdated.RemoveAll(this);
            gesture->Destroy();
        }
        gesture = {};
    };
    drop(tapGesture);
    drop(scaleGesture);
    drop(rotateGesture);
    drop(oneTouchScaleGesture);
}

void GestureListener::Log(std::string_view text)
{
    // The text goes in as an argument, not as the format string, so braces in it are printed as
    // they stand.
    spdlog::info("{}", text);
}

void GestureListener::Tapped(engine::Gesture& gesture)
{
    if (gesture.State() == engine::GestureState::Ended)
        OnTapGesture.Raise(gesture.State(), gesture.Delta().x, gesture.Delta().y);
}

void GestureListener::Scaled(engine::Gesture& gesture)
{
    // The cast holds because this handler is subscribed only to the pinch recogniser; Rotated
    // relies on the same rule for its own type.
    if (gesture.Executing())
        OnZoomGesture.Raise(static_cast<engine::PinchGesture&>(gesture).ScaleMultiplier());
}

void GestureListener::Rotated(engine::Gesture& gesture)
{
    if (gesture.Executing())
        OnRotateGesture.Raise(static_cast<engine::RotateGesture&>(gesture).RotationDelta());
}

void GestureListener::OneTouchScaled(engine::Gesture& gesture)
{
    // Unlike the other handlers this one does not filter by state, so listeners must check the
    // state they are given.
    OnOneTouchHoldGesture.Raise(gesture.State(), gesture.Delta().x, gesture.Delta().y);
}
