/*
 * Moves a tween's playhead through delay and loops and turns each position into an eased Render
 * call. Advance drives a tween by frame time and SeekFromParent by a time counted from its delay;
 * both end in MoveTo, which renders the loop ends it passes, updates the completion state and
 * raises callbacks. Callbacks may kill or pause the tween, so the state is tested again after
 * several of them. Kill only sets a flag and raises onKill; it does not free the object.
 */
#include "engine/animation/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::anim::detail {
namespace {
constexpr double infinity = std::numeric_limits<double>::infinity();
// Guards against a tiny looping tween spinning through thousands of loops in one frame.
constexpr int maxLoopsPerStep = 1000;
} // namespace

bool TweenCore::OwnersAlive() const
{
    // A tween with an empty owner list counts as alive.
    return std::ranges::all_of(owners, [](const Ref<Trackable>& o) { return static_cast<bool>(o); });
}

double TweenCore::TotalDuration() const
{
    if (!std::isfinite(duration))
        return infinity;
    // An endless tween of zero length totals 0, not infinity, so its first forward move reaches
    // the end and completes it.
    if (loops < 0)
        return duration > 0 ? infinity : 0;
    return static_cast<double>(duration) * std::max(loops, 1);
}

int TweenCore::LoopOf(double e) const
{
    if (duration <= 0 || !std::isfinite(duration))
        return 0;
    const double loop = std::floor(e / duration);
    // The exact end belongs to the last loop, not to one after it: with duration 2 and 3 loops, e
    // = 6 gives floor 3, which is returned as 2.
    if (loops > 0 && loop >= loops)
        return loops - 1;
    // The cap keeps the cast within int range however long an endless tween runs.
    return static_cast<int>(std::min(loop, 1e9));
}

int TweenCore::CompletedLoops() const
{
    if (complete && loops > 0)
        return loops;
    return LoopOf(elapsed);
}

void TweenCore::RenderAt(int loop, double local, bool forward, bool callbacks)
{
    // A zero duration has no ratio to compute, so the direction picks the end value or the start
    // value.
    double t;
    if (!std::isfinite(duration))
        t = 0;
    else if (duration <= 0)
        t = forward ? 1 : 0;
    else
        t = std::clamp(local / duration, 0.0, 1.0);
    // Odd loops are mirrored before easing, so the way back retraces the same curve: a quarter
    // into loop 1 is evaluated at 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        t = 1 - t;
    const auto progress = static_cast<float>(t);
    const float eased = curve ? curve->Evaluate(progress) : Evaluate(ease, progress, overshoot);
    Render(eased, local, loop, callbacks);
}

void TweenCore::EnsureStarted(bool callbacks)
{
    if (started)
        return;
    // Set before Startup and onStart, so a nested call made from either returns at once and start
    // values are captured once.
    started = true;
    Startup();
    if (callbacks)
        onStart.Raise();
}

void TweenCore::Advance(float dt)
{
    if (!playing || killed)
        return;
    if (!playAnnounced) {
        playAnnounced = true;
        onPlay.Raise();
        if (killed || !playing)
            return;
    }
    if (backwards) {
        MoveTo(elapsed - dt, true);
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay)
            return;
        // Time left over after the delay goes into the content: delay 0.5, delayElapsed 0.4 and a
        // dt of 0.25 leave 0.15 to play.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    EnsureStarted(true);
    if (!killed)
        MoveTo(elapsed + dt, true);
}

void TweenCore::MoveTo(double target, bool callbacks)
{
    const double total = TotalDuration();
    const double old = elapsed;
    target = std::clamp(target, 0.0, total);
    // A playhead that does not move counts as forward unless the tween plays backwards; this is
    // how a zero-length tween reaches its end.
    const bool forward = target > old || (target == old && !backwards);
    const int oldLoop = LoopOf(old);
    const int newLoop = LoopOf(target);
    const bool jumps = loopType != LoopType::Yoyo;
    int crossed = 0;
    if (forward) {
        // Each loop end passed is shown before the final position. With duration 1, a move from
        // 0.8 to 2.3 renders the ends of loops 0 and 1, then loop 2 at local time 0.3.
        for (int i = oldLoop; i < newLoop && crossed++ < maxLoopsPerStep; ++i) {
            RenderAt(i, duration, true, callbacks);
            if (callbacks)
                onStepComplete.Raise();
            if (killed)
                return;
            // Yoyo skips this because the end of one loop is already the start of the next.
            if (jumps)
                RenderAt(i + 1, 0, false, false);
        }
    } else {
        for (int i = oldLoop; i > newLoop && crossed++ < maxLoopsPerStep; --i) {
            RenderAt(i, 0, false, false);
            if (jumps)
                RenderAt(i - 1, duration, true, false);
        }
    }
    elapsed = target;
    const bool atEnd = target >= total;
    // With zero duration, position 0 is both start and end; moving forward, it counts as the end
    // so that the end value is rendered.
    const bool atStart = target <= 0 && !(forward && atEnd);
    const double local = std::isfinite(duration) ? target - static_cast<double>(newLoop) * duration : target;
    RenderAt(newLoop, local, !atStart, callbacks);
    if (killed)
        return;
    if (callbacks)
        onUpdate.Raise();
    // The test of complete keeps the end callbacks from repeating when a finished tween is moved
    // to its end again. A nested tween stays playing, as its parent drives it.
    if (forward && atEnd && !complete) {
        complete = true;
        if (!parent)
            playing = false;
        if (callbacks) {
            onStepComplete.Raise();
            onComplete.Raise();
        }
        if (autoKill && !parent && !killed)
            Kill(false);
        return;
    }
    if (!atEnd)
        complete = false;
    // Requires old > 0, so a tween already resting at its start does not report a rewind again.
    if (!forward && atStart && old > 0 && !parent) {
        playing = false;
        if (callbacks)
            onRewind.Raise();
    }
}

void TweenCore::SeekFromParent(double t, bool callbacks)
{
    // Before the first start, a time inside the delay is only noted. Once started, seeking back
    // into the delay goes on to MoveTo, which clamps the negative time to 0 and shows the start
    // value.
    if (t < delay && !started) {
        delayElapsed = static_cast<float>(std::max(t, 0.0));
        return;
    }
    delayElapsed = static_cast<float>(std::clamp(t, 0.0, static_cast<double>(delay)));
    EnsureStarted(callbacks);
    MoveTo(t - delay, callbacks);
}

void TweenCore::Play()
{
    if (killed || playing)
        return;
    if (complete && !backwards)
        return;
    playing = true;
    playAnnounced = false;
}

void TweenCore::Pause()
{
    if (killed || !playing)
        return;
    playing = false;
    onPause.Raise();
}

void TweenCore::Restart(bool includeDelay)
{
    if (killed)
        return;
    Rewind(includeDelay);
    backwards = false;
    playing = true;
    playAnnounced = false;
}

void TweenCore::Rewind(bool includeDelay)
{
    if (killed)
        return;
    // Must be worked out before the fields are reset below, or onRewind would never be raised.
    const bool moved = elapsed > 0 || complete || delayElapsed > 0;
    // A tween that has not started has no captured start value to render.
    if (started)
        MoveTo(0, false);
    elapsed = 0;
    complete = false;
    delayElapsed = includeDelay ? 0 : delay;
    playing = false;
    if (moved)
        onRewind.Raise();
}

void TweenCore::Complete()
{
    if (killed || complete)
        return;
    delayElapsed = delay;
    const bool wasBackwards = backwards;
    backwards = false;
    EnsureStarted(true);
    if (killed)
        return;
    const double total = TotalDuration();
    if (std::isfinite(total)) {
        MoveTo(total, true);
    } else {
        // An endless tween completes where its content ends.
        MoveTo(FiniteEnd(), true);
        if (killed)
            return;
        complete = true;
        playing = false;
        onComplete.Raise();
        if (autoKill && !parent && !killed)
            Kill(false);
    }
    backwards = wasBackwards;
}

void TweenCore::Goto(double time, bool andPlay)
{
    if (killed)
        return;
    delayElapsed = delay;
    EnsureStarted(false);
    const bool wasBackwards = backwards;
    backwards = time < elapsed;
    MoveTo(time, false);
    backwards = wasBackwards;
    complete = elapsed >= TotalDuration();
    playing = andPlay && !complete;
    playAnnounced = !andPlay;
}

void TweenCore::Kill(bool completeFirst)
{
    if (killed)
        return;
    if (completeFirst)
        Complete();
    // Complete may already have killed the tween through autoKill; without this test onKill would
    // be raised twice.
    if (killed)
        return;
    killed = true;
    playing = false;
    onKill.Raise();
}

} // namespace engine::anim::detail
