#pragma once

#include "engine/animation/tween.h"

#include <functional>
#include <limits>

namespace engine::anim {

namespace detail {
class SequenceCore;
}

/// Tweens, waits and callbacks on one timeline, played, eased and looped as one tween. A tween
/// added to a sequence is driven by it from then on; its own Play, Pause and Kill do nothing.
///
///     auto seq = anim::MakeSequence(*this);
///     seq.Append(anim::Scale(icon, 4, 0.3f)).AppendCallback(this, &Reward::PlayFx).AppendInterval(0.5f);
///     seq.Join(anim::Fade(...));
class Sequence : public BasicTween<Sequence> {
public:
    using BasicTween::BasicTween;

    /// An interval that never ends by itself: the sequence holds there until completed or killed.
    static constexpr float forever = std::numeric_limits<float>::infinity();

    /// At the end of the timeline.
    Sequence& Append(Tween tween);
    Sequence& Append(Sequence sequence) { return Append(Tween(sequence.Core())); }
    /// Together with the last appended (or prepended) step.
    Sequence& Join(Tween tween);
    Sequence& Join(Sequence sequence) { return Join(Tween(sequence.Core())); }
    /// At the start, everything else moved later by its length.
    Sequence& Prepend(Tween tween);
    Sequence& Prepend(Sequence sequence) { return Prepend(Tween(sequence.Core())); }
    /// At `seconds` from the start, beside what is there.
    Sequence& Insert(float seconds, Tween tween);

    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

    /// A callback at the current end of the timeline (or at the start, or at a time). Callbacks
    /// fire once each time the playhead passes them forwards.
    template <class... A> Sequence& AppendCallback(A&&... a)
    {
        return AddCallback(Place::End, 0, Callable(std::forward<A>(a)...));
    }
    template <class... A> Sequence& PrependCallback(A&&... a)
    {
        return AddCallback(Place::Start, 0, Callable(std::forward<A>(a)...));
    }
    template <class... A> Sequence& InsertCallback(float seconds, A&&... a)
    {
        return AddCallback(Place::At, seconds, Callable(std::forward<A>(a)...));
    }

    operator Tween() const { return Tween(Core()); } // NOLINT(google-explicit-constructor): a sequence is a tween

private:
    enum class Place { End, Start, At };
    struct Bound {
        Ref<Trackable> owner;
        std::function<void()> call;
    };

    template <class F>
    requires std::is_invocable_v<F&> Bound Callable(F&& f) { return {Ref<Trackable>(Core()), std::forward<F>(f)}; }
    template <class F>
    requires std::is_invocable_v<F&> Bound Callable(const Trackable* owner, F&& f)
    {
        return {Ref<Trackable>(const_cast<Trackable*>(owner)), std::forward<F>(f)};
    }
    template <class C, class M>
    requires std::is_member_function_pointer_v<M> Bound Callable(C* owner, M method)
    {
        return {Ref<Trackable>(static_cast<Trackable*>(owner)), [owner, method] { (owner->*method)(); }};
    }

    Sequence& AddCallback(Place place, float seconds, Bound bound);
    detail::SequenceCore* Seq() const;
};

/// A new, empty sequence that ends with `owner`. Linear by default.
Sequence MakeSequence(const Trackable& owner);

} // namespace engine::anim
