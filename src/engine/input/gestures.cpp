/*
 * Turns each frame's touches into tap, pinch, rotate and one-finger scale gestures. Once per frame
 * GestureHost::BeginFrame withholds the touches that UI has captured and hands the remaining list
 * to each active gesture's Process. The gestures keep their own state between frames and announce
 * changes through Report, which raises stateUpdated. They do not exclude one another: two free
 * fingers can drive a pinch and a rotation at once. An Ended state stays readable until the next
 * Process call, which resets it first.
 */
#include "engine/input/gestures.h"

#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Down(const Touch& t)
{
    // A lifted or cancelled touch can still be in the list with its final phase, so being listed
    // does not mean the finger is down.
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

// The touches still on the screen.
std::vector<const Touch*> Held(const std::vector<Touch>& touches)
{
    // The pointers refer into the caller's list and must not outlive it.
    std::vector<const Touch*> out;
    for (const Touch& t : touches)
        if (Down(t))
            out.push_back(&t);
    return out;
}

const Touch* FindFinger(const std::vector<Touch>& touches, int finger)
{
    auto it = std::ranges::find(touches, finger, &Touch::fingerId);
    return it == touches.end() ? nullptr : &*it;
}

} // namespace

// --- Gesture ---------------------------------------------------------------------------------

void Gesture::OnEnable()
{
    GestureHost::Of(World::Current()).Add(*this);
}

void Gesture::OnDisable()
{
    GestureHost::Of(World::Current()).Remove(*this);
    Reset();
}

void Gesture::Report(GestureState newState, glm::vec2 newPosition, glm::vec2 newDelta)
{
    // The fields are stored before the event is raised, so listeners read the new values from the
    // gesture they receive.
    state = newState;
    position = newPosition;
    delta = newDelta;
    stateUpdated.Raise(*this);
}

void Gesture::Reset()
{
    // No event is raised here, so a gesture disabled halfway goes back to Possible without
    // reporting Ended. The position keeps its last value.
    state = GestureState::Possible;
    delta = {0, 0};
}

float Gesture::Pixels(float atDensityOne)
{
    // Scales a length to the screen's density: 10 becomes 20 at density 2. The floor of 0.1 keeps
    // a zero density from shrinking thresholds and divisors to nothing.
    return atDensityOne * std::max(World::Current().Screen().density, 0.1f);
}

// --- Tap -------------------------------------------------------------------------------------

void TapGesture::Reset()
{
    Gesture::Reset();
    finger = -1;
    failed = false;
    held = 0;
}

void TapGesture::Process(const std::vector<Touch>& touches, float unscaledDeltaTime)
{
    if (State() == GestureState::Ended)
        Reset();
    for (const Touch& t : touches)
        if (t.phase == TouchPhase::Began) {
            // A second finger spoils the tap; a first one starts it.
            if (finger >= 0 || touches.size() > 1) {
                // The failure sticks until a lone new touch starts a fresh attempt, so lifting the
                // second finger does not rescue the tap.
                failed = true;
            } else {
                finger = t.fingerId;
                start = t.position;
                held = 0;
                failed = false;
            }
        }
    if (finger < 0)
        return;
    const Touch* t = FindFinger(touches, finger);
    if (!t) {
        Reset();
        return;
    }
    held += unscaledDeltaTime;
    // Travel is measured from the starting point, not summed along the path. Since failure is
    // remembered, a finger that strays too far and returns still gives no tap.
    if (held > maxSeconds || glm::length(t->position - start) > Pixels(maxTravelPixels))
        failed = true;
    if (Down(*t))
        return;
    // The verdict is taken before Reset, which clears the failure flag. A cancelled touch never
    // counts as a tap.
    const bool tapped = !failed && t->phase == TouchPhase::Ended;
    const glm::vec2 travel = t->position - start;
    Reset();
    if (tapped)
        Report(GestureState::Ended, t->position, travel);
}

// --- Pinch -----------------------------------------------------------------------------------

void PinchGesture::Reset()
{
    Gesture::Reset();
    multiplier = 1;
    lastDistance = 0;
    byWheel = false;
}

void PinchGesture::Process(const std::vector<Touch>& touches, float /*unscaledDeltaTime*/)
{
    if (State() == GestureState::Ended)
        Reset();
    const auto held = Held(touches);
    // While a wheel pinch is running, two fingers are ignored until it has ended and been reset.
    if (held.size() == 2 && !byWheel) {
        const glm::vec2 centre = (held[0]->position + held[1]->position) * 0.5f;
        const float distance = glm::length(held[0]->position - held[1]->position);
        if (!Executing()) {
            multiplier = 1;
            lastDistance = distance;
            Report(GestureState::Began, centre, {0, 0});
            return;
        }
        // A small lastDistance cannot serve as divisor. When the spacing is unchanged nothing is
        // reported, and the centre's movement carries over into the next reported delta, because
        // Position() changes only on a report.
        if (distance == lastDistance || lastDistance < 1e-3f)
            return;
        // The multiplier is relative to the previous reported step, not to the start: spacings of
        // 100, 120 and 150 give 1.2 and then 1.25. Listeners multiply the steps to get the total
        // of 1.5.
        multiplier = distance / lastDistance;
        const glm::vec2 moved = centre - Position();
        lastDistance = distance;
        Report(GestureState::Changed, centre, moved);
        return;
    }
    // A touch pinch ends as soon as the count is not two, so a third finger ends it as well as a
    // lifted one.
    if (Executing() && !byWheel) {
        multiplier = 1;
        Report(GestureState::Ended, Position(), {0, 0});
        return;
    }
    // The desktop's pinch: a run of wheel frames is one gesture.
    const ui::EventSystem* events = World::Current().GetSystem<ui::EventSystem>();
    const float wheel = events ? events->PinchDelta() : 0;
    if (wheel != 0) {
        // A wheel delta of 0.1 gives 1.1. Unlike a finger pinch, which begins at 1, the first
        // wheel report already carries a change; the first frame without wheel movement ends the
        // run.
        multiplier = 1 + wheel;
        const GestureState s = Executing() ? GestureState::Changed : GestureState::Began;
        byWheel = true;
        Report(s, World::Current().Input().MousePosition(), {0, 0});
    } else if (byWheel && Executing()) {
        multiplier = 1;
        Report(GestureState::Ended, Position(), {0, 0});
    }
}

// --- Rotate ----------------------------------------------------------------------------------

void RotateGesture::Reset()
{
    Gesture::Reset();
    rotation = 0;
}

void RotateGesture::Process(const std::vector<Touch>& touches, float /*unscaledDeltaTime*/)
{
    if (State() == GestureState::Ended)
        Reset();
    const auto held = Held(touches);
    if (held.size() != 2) {
        if (Executing()) {
            rotation = 0;
            Report(GestureState::Ended, Position(), {0, 0});
        }
        return;
    }
    const glm::vec2 centre = (held[0]->position + held[1]->position) * 0.5f;
    const glm::vec2 v = held[1]->position - held[0]->position;
    if (!Executing()) {
        rotation = 0;
        lastVector = v;
        Report(GestureState::Began, centre, {0, 0});
        return;
    }
    // Cross and dot product together give the signed angle in radians since the last report,
    // within half a turn either way. From (1, 0) to (0, 1) the cross is 1 and the dot 0, so the
    // turn is a positive quarter.
    const float cross = lastVector.x * v.y - lastVector.y * v.x;
    const float dot = glm::dot(lastVector, v);
    const float turn = std::atan2(cross, dot);
    if (turn == 0)
        return;
    rotation = turn;
    lastVector = v;
    Report(GestureState::Changed, centre, centre - Position());
}

// --- One finger ------------------------------------------------------------------------------

void OneFingerScaleGesture::Reset()
{
    Gesture::Reset();
    finger = -1;
    multiplier = 1;
}

void OneFingerScaleGesture::Process(const std::vector<Touch>& touches, float /*unscaledDeltaTime*/)
{
    if (State() == GestureState::Ended)
        Reset();
    const auto held = Held(touches);
    if (!Executing()) {
        // Only a finger landing alone starts the gesture; one left over from a two-finger gesture
        // is past Began and does not.
        if (held.size() == 1 && held[0]->phase == TouchPhase::Began) {
            finger = held[0]->fingerId;
            multiplier = 1;
            Report(GestureState::Began, held[0]->position, {0, 0});
        }
        return;
    }
    // The search covers the full list rather than the held touches, so a lifting finger still
    // supplies its final position.
    const Touch* t = FindFinger(touches, finger);
    if (!t || !Down(*t) || held.size() > 1) {
        multiplier = 1;
        Report(GestureState::Ended, t ? t->position : Position(), {0, 0});
        return;
    }
    const glm::vec2 moved = t->position - Position();
    if (moved == glm::vec2(0))
        return;
    // Each step is relative to the last report. Moving up by a quarter of the scaled distance
    // gives 1.25; moving down by twice that distance would give -1, so the floor keeps the factor
    // positive.
    multiplier = std::max(0.01f, 1 + moved.y / Pixels(scalePixels));
    Report(GestureState::Changed, t->position, moved);
}

// --- Host ------------------------------------------------------------------------------------

GestureHost& GestureHost::Of(World& world)
{
    if (GestureHost* h = world.GetSystem<GestureHost>())
        return *h;
    ui::EventSystem::Of(world);
    return world.AddSystem<GestureHost>();
}

void GestureHost::Remove(const Gesture& gesture)
{
    // Empty references are dropped along with the requested gesture.
    std::erase_if(gestures, [&](const Ref<Gesture>& g) { return !g || g.Same(&gesture); });
}

void GestureHost::SetCaptureHook(const Trackable* owner, std::function<TouchCapture(const Node&)> value)
{
    // The hook is consulted only while this reference to its owner holds, so it falls silent once
    // the owner is gone. The cast only serves to build the reference; the owner is later read
    // through a const pointer.
    hookOwner = Ref<Trackable>(const_cast<Trackable*>(owner));
    hook = std::move(value);
}

TouchCapture GestureHost::CaptureByNamePrefix(const Node& node)
{
    if (node.Name().starts_with("PassThrough"))
        return TouchCapture::Pass;
    if (node.Name().starts_with("NoPass"))
        return TouchCapture::Capture;
    return TouchCapture::Default;
}

bool GestureHost::Captured(int fingerId) const
{
    return std::ranges::find(captured, fingerId) != captured.end();
}

// The topmost UI object under the point decides; with no hook, or Default, it captures.
bool GestureHost::Captures(glm::vec2 position) const
{
    World& world = World::Current();
    const ui::UISystem* ui = world.GetSystem<ui::UISystem>();
    if (!ui)
        return false;
    const auto hits = ui->Raycast(position);
    if (hits.empty())
        return false;
    const Node& touched = hits.front().graphic->Node();
    // Starting from Default means that UI captures the touch if the hook never assigns a decision.
    TouchCapture decision = TouchCapture::Default;
    if (hook && hookOwner) {
        const Trackable* owner = hookOwner.Get();
        Guarded([&] { return owner->Describe(); }, [&] { decision = hook(touched); });
    }
    return decision != TouchCapture::Pass;
}

void GestureHost::BeginFrame()
{
    const InputState& input = World::Current().Input();
    std::vector<Touch> free;
    for (const Touch& t : input.Touches()) {
        // Capture is decided only when a touch begins. A finger that starts on free ground and
        // slides over UI stays with the gestures.
        if (t.phase == TouchPhase::Began && !Captured(t.fingerId) && Captures(t.position))
            captured.push_back(t.fingerId);
        if (!Captured(t.fingerId))
            free.push_back(t);
    }
    // A captured touch stays captured until it lifts.
    std::erase_if(captured, [&](int id) {
        auto it = std::ranges::find(input.Touches(), id, &Touch::fingerId);
        return it == input.Touches().end() || !Down(*it);
    });

    const float dt = World::Current().Clock().UnscaledDeltaTime();
    std::erase_if(gestures, [](const Ref<Gesture>& g) { return !g; });
    // Handlers may enable or disable gestures, which changes the list, so the loop walks a copy. A
    // gesture disabled earlier in the frame is skipped by the check below, and one added now waits
    // for the next frame.
    const auto snapshot = gestures;
    for (const Ref<Gesture>& g : snapshot)
        if (Gesture* gesture = g.Get(); gesture && gesture->IsActiveAndEnabled())
            Guarded([&] { return gesture->Describe(); }, [&] { gesture->Process(free, dt); });
}

} // namespace engine
