#pragma once

#include "engine/animation/tween_core.h"
#include "engine/math/color.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace engine {
class Node;
}

namespace engine::anim {

class Tween;

/// The controls every tween and sequence shares. A handle is a small value: copy it freely; it
/// tests false once the tween is killed, completed (unless SetAutoKill(false)) or its owner is
/// gone, and then every call does nothing.
///
///     anim::LocalMove(icon, {0, 200, 0}, 0.3f).SetEase(anim::Ease::OutBack).OnComplete(this, &Reward::Land);
template <class Self> class BasicTween {
public:
    BasicTween() = default;
    explicit BasicTween(detail::TweenCore* core) : core(core) {}

    explicit operator bool() const { return Core() != nullptr; }
    bool IsActive() const { return Core() != nullptr; }

    // --- settings ---
    Self& SetDelay(float seconds)
    {
        return Set([&](auto& c) { c.delay = std::max(seconds, 0.0f); });
    }
    Self& SetEase(Ease ease, float overshoot = defaultOvershoot)
    {
        return Set([&](auto& c) {
            c.ease = ease;
            c.overshoot = overshoot;
            c.curve.reset();
        });
    }
    /// Eases by a curve over 0..1.
    Self& SetEase(Curve curve)
    {
        return Set([&](auto& c) { c.curve = std::make_shared<const Curve>(std::move(curve)); });
    }
    /// `loops` -1 loops endlessly.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        return Set([&](auto& c) {
            c.loops = loops < 0 ? -1 : std::max(loops, 1);
            c.loopType = type;
        });
    }
    /// With true the tween runs on unscaled time and so keeps going while the game is paused.
    Self& SetUpdate(bool unscaledTime)
    {
        return Set([&](auto& c) { c.unscaled = unscaledTime; });
    }
    /// With false a completed tween is kept, to be played back, rewound or restarted.
    Self& SetAutoKill(bool value)
    {
        return Set([&](auto& c) { c.autoKill = value; });
    }

    // --- callbacks: a callable (bound to the tween), or an owner with a callable or a method ---
    template <class... A> Self& OnStart(A&&... a) { return Bind(&detail::TweenCore::onStart, std::forward<A>(a)...); }
    template <class... A> Self& OnPlay(A&&... a) { return Bind(&detail::TweenCore::onPlay, std::forward<A>(a)...); }
    template <class... A> Self& OnPause(A&&... a) { return Bind(&detail::TweenCore::onPause, std::forward<A>(a)...); }
    template <class... A> Self& OnUpdate(A&&... a) { return Bind(&detail::TweenCore::onUpdate, std::forward<A>(a)...); }
    /// After each loop, and at the end.
    template <class... A> Self& OnStepComplete(A&&... a)
    {
        return Bind(&detail::TweenCore::onStepComplete, std::forward<A>(a)...);
    }
    template <class... A> Self& OnComplete(A&&... a)
    {
        return Bind(&detail::TweenCore::onComplete, std::forward<A>(a)...);
    }
    template <class... A> Self& OnRewind(A&&... a) { return Bind(&detail::TweenCore::onRewind, std::forward<A>(a)...); }
    template <class... A> Self& OnKill(A&&... a) { return Bind(&detail::TweenCore::onKill, std::forward<A>(a)...); }

    // --- control ---
    Self& Play()
    {
        return Do([](auto& c) { c.Play(); });
    }
    /// Plays towards the end from where it is.
    Self& PlayForward()
    {
        return Do([](auto& c) {
            c.backwards = false;
            c.Play();
        });
    }
    /// Plays towards the start from where it is; it pauses there and reports OnRewind.
    Self& PlayBackwards()
    {
        return Do([](auto& c) {
            c.backwards = true;
            c.Play();
        });
    }
    /// The same as PlayBackwards: back towards the start from the present position.
    Self& PlayReverse() { return PlayBackwards(); }
    Self& Pause()
    {
        return Do([](auto& c) { c.Pause(); });
    }
    /// Back to the start and playing forwards.
    Self& Restart(bool includeDelay = true)
    {
        return Do([&](auto& c) { c.Restart(includeDelay); });
    }
    /// Back to the start, paused.
    Self& Rewind(bool includeDelay = true)
    {
        return Do([&](auto& c) { c.Rewind(includeDelay); });
    }
    /// Jumps to the end now, with the callbacks on the way.
    Self& Complete()
    {
        return Do([](auto& c) { c.Complete(); });
    }
    /// Moves to `seconds` (loops included, delay excluded) without callbacks.
    Self& Goto(float seconds, bool andPlay = false)
    {
        return Do([&](auto& c) { c.Goto(seconds, andPlay); });
    }
    void Kill(bool complete = false)
    {
        if (auto* c = Core(); c && !c->parent)
            c->Kill(complete);
    }
    /// Kills the tween where it is, without completing it.
    void Stop() { Kill(false); }

    // --- queries ---
    bool IsPlaying() const
    {
        return Query([](auto& c) { return c.playing; }, false);
    }
    bool IsComplete() const
    {
        return Query([](auto& c) { return c.complete; }, false);
    }
    /// Seconds, without the delay; infinity for endless loops.
    float Duration(bool includeLoops = true) const
    {
        return Query([&](auto& c) { return includeLoops ? static_cast<float>(c.TotalDuration()) : c.duration; }, 0.0f);
    }
    /// Seconds played, without the delay.
    float Elapsed(bool includeLoops = true) const
    {
        return Query(
            [&](auto& c) {
                if (includeLoops || c.duration <= 0)
                    return static_cast<float>(c.elapsed);
                return static_cast<float>(c.elapsed - static_cast<double>(c.CompletedLoops()) * c.duration);
            },
            0.0f);
    }
    float Delay() const
    {
        return Query([](auto& c) { return c.delay; }, 0.0f);
    }
    int Loops() const
    {
        return Query([](auto& c) { return c.loops; }, 0);
    }
    int CompletedLoops() const
    {
        return Query([](auto& c) { return c.CompletedLoops(); }, 0);
    }

    detail::TweenCore* Core() const
    {
        detail::TweenCore* c = core.Get();
        return c && !c->killed ? c : nullptr;
    }

protected:
    template <class F> Self& Set(F&& f)
    {
        if (auto* c = Core())
            f(*c);
        return static_cast<Self&>(*this);
    }
    // Playing controls belong to the outermost sequence.
    template <class F> Self& Do(F&& f)
    {
        if (auto* c = Core(); c && !c->parent)
            f(*c);
        return static_cast<Self&>(*this);
    }
    template <class F, class R> R Query(F&& f, R fallback) const
    {
        auto* c = Core();
        return c ? f(*c) : fallback;
    }

    template <class F>
    requires std::is_invocable_v<F&> Self& Bind(Event<> detail::TweenCore::*event, F&& f)
    {
        if (auto* c = Core())
            (c->*event).Add(c, std::forward<F>(f));
        return static_cast<Self&>(*this);
    }
    template <class O, class F> Self& Bind(Event<> detail::TweenCore::*event, O* owner, F&& f)
    {
        if (auto* c = Core())
            (c->*event).Add(owner, std::forward<F>(f));
        return static_cast<Self&>(*this);
    }

    Ref<detail::TweenCore> core;
};

/// A tween or a sequence.
class Tween : public BasicTween<Tween> {
public:
    using BasicTween::BasicTween;

    /// For a value tween (To, LocalMove, Scale, ...): new start and end, and a new duration when
    /// `duration` >= 0 (or speed, for speed-based tweens). Rewinds it; Restart() plays it again.
    /// Throws std::invalid_argument when the tween animates another type.
    template <class T> Tween& ChangeValues(T start, T end, float duration = -1);
    template <class T> Tween& ChangeEndValue(T end, float duration = -1);
    /// Reads the duration as units per second: the tween takes distance / speed seconds.
    Tween& SetSpeedBased(bool value = true);
    /// Rounds every value to whole units.
    Tween& SetSnapping(bool value = true);
};

namespace detail {

template <class T> T Mix(T a, T b, float t)
{
    return a + (b - a) * t;
}
inline Color Mix(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float Distance(float a, float b);
float Distance(glm::vec2 a, glm::vec2 b);
float Distance(glm::vec3 a, glm::vec3 b);
float Distance(Color a, Color b);
float Snap(float v);
glm::vec2 Snap(glm::vec2 v);
glm::vec3 Snap(glm::vec3 v);
inline Color Snap(Color v)
{
    return v;
}

/// Common ground of value tweens, for the type-free controls.
class ValueTweenBase : public TweenCore {
public:
    bool speedBased = false;
    bool snapping = false;
    bool hasStart = false;
    float speed = 0;
};

/// A value from its start (read when it begins, unless given) to an end, through a setter.
template <class T> class ValueCore final : public ValueTweenBase {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end{};

    void Startup() override
    {
        if (!hasStart && getter)
            start = getter();
        if (speedBased)
            duration = speed > 0 ? Distance(start, end) / speed : 0;
    }

    void Render(float eased, double, int loop, bool) override
    {
        const float t = loopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
        T v = Mix(start, end, t);
        setter(snapping ? Snap(v) : v);
    }
};

} // namespace detail

template <class T> Tween& Tween::ChangeValues(T start, T end, float duration)
{
    auto* c = dynamic_cast<detail::ValueCore<T>*>(Core());
    if (Core() && !c)
        throw std::invalid_argument("ChangeValues: the tween animates another type");
    if (!c)
        return *this;
    c->start = start;
    c->end = end;
    c->hasStart = true;
    if (duration >= 0)
        (c->speedBased ? c->speed : c->duration) = duration;
    c->started = false;
    c->Rewind(true);
    return *this;
}

template <class T> Tween& Tween::ChangeEndValue(T end, float duration)
{
    auto* c = dynamic_cast<detail::ValueCore<T>*>(Core());
    if (Core() && !c)
        throw std::invalid_argument("ChangeEndValue: the tween animates another type");
    if (!c)
        return *this;
    c->end = end;
    if (duration >= 0)
        (c->speedBased ? c->speed : c->duration) = duration;
    c->started = false;
    c->Rewind(true);
    return *this;
}

namespace detail {
/// Hands a new tween to the TweenSystem, owned by `owner`.
Tween Launch(std::unique_ptr<TweenCore> core, const Trackable& owner);
} // namespace detail

/// A value from what `getter` says when the tween begins to `end`, through `setter`. Ends with
/// `owner`. T is float, glm::vec2, glm::vec3 or Color.
template <class T>
Tween To(const Trackable& owner, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration)
{
    auto core = std::make_unique<detail::ValueCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->end = end;
    core->duration = duration;
    return detail::Launch(std::move(core), owner);
}

/// Only the alpha of a colour property, the colour itself kept as it is each frame.
Tween Fade(const Trackable& owner, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
           float duration);

/// Nothing but time: a timer whose callbacks carry the work.
Tween Wait(const Trackable& owner, float duration);

} // namespace engine::anim
