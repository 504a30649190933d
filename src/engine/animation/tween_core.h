#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"

#include <memory>
#include <vector>

namespace engine::anim {

/// What a tween does at the end of each loop: start over, turn back, or start over from where it
/// ended (each loop adding the same change again).
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

/// The timeline shared by every tween and sequence: delay, loops, ease, play state and callbacks.
/// A subclass only renders a position. Owned by the TweenSystem, or by the sequence it sits in.
class TweenCore : public Trackable {
public:
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = defaultOvershoot;
    std::shared_ptr<const Curve> curve;
    bool unscaled = false;
    bool autoKill = true;
    /// The tween ends, silently, when any of these is destroyed.
    std::vector<Ref<Trackable>> owners;

    double elapsed = 0;
    float delayElapsed = 0;
    bool started = false;
    bool playing = true;
    bool playAnnounced = false;
    bool backwards = false;
    bool complete = false;
    bool killed = false;
    TweenCore* parent = nullptr;

    Event<> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onRewind, onKill;

    bool OwnersAlive() const;
    /// Seconds of all loops, without the delay; infinite for endless loops.
    double TotalDuration() const;
    double FullDuration() const { return delay + TotalDuration(); }
    int CompletedLoops() const;

    /// One frame of play.
    void Advance(float dt);
    /// Moves the playhead (after the delay) and renders it.
    void MoveTo(double target, bool callbacks);
    /// Driven by a sequence: `t` counts from the start of this tween's delay.
    void SeekFromParent(double t, bool callbacks);
    void EnsureStarted(bool callbacks);

    void Play();
    void Pause();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    void Complete();
    void Goto(double time, bool andPlay);
    void Kill(bool completeFirst);

protected:
    /// Captures start values the first time the tween runs.
    virtual void Startup() {}
    /// Shows the tween at `eased` (the eased progress of this loop) in loop `loop`; `local` is
    /// the raw time within the loop.
    virtual void Render(float eased, double local, int loop, bool callbacks) = 0;
    /// The end of the content for a tween that never ends by time.
    virtual double FiniteEnd() const { return 0; }

private:
    int LoopOf(double e) const;
    void RenderAt(int loop, double local, bool forward, bool callbacks);
};

} // namespace detail
} // namespace engine::anim
