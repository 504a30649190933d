/*
 * Plays tweens and callbacks from one timeline. The Sequence methods take a tween out of
 * TweenSystem and place it in SequenceCore, which owns it from then on and keeps its entries
 * sorted by start time. On each Render the core turns its eased progress into a playhead time and
 * visits the entries, seeking child tweens and firing callbacks. A method called on a handle
 * without a live sequence changes nothing and returns the same handle.
 */
#include "engine/animation/sequence.h"

#include "engine/animation/tween_system.h"
#include "engine/scene/fault.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine::anim {
namespace detail {

class SequenceCore final : public TweenCore {
public:
    struct Entry {
        double start = 0;
        std::unique_ptr<TweenCore> tween; // null for a callback
        Ref<Trackable> callbackOwner;
        std::function<void()> callback;
        // Starts at -1, which no clamped time can equal, so the first visit at time 0 still
        // reaches the tween.
        double lastTime = -1;
        bool fired = false;
    };

    std::vector<Entry> entries;
    double length = 0;
    double lastStepStart = 0;
    double playhead = 0;

    void Insert(double at, std::unique_ptr<TweenCore> tween)
    {
        tween->parent = this;
        // The child must neither advance nor remove itself, since its time comes from
        // SeekFromParent.
        tween->autoKill = false;
        tween->playing = false;
        // Read before the tween is moved into its entry.
        const double end = at + tween->FullDuration();
        Entry e;
        e.start = at;
        e.tween = std::move(tween);
        entries.push_back(std::move(e));
        SortEntries();
        length = std::max(length, end);
        duration = static_cast<float>(length);
    }

    void AddCallback(double at, Ref<Trackable> owner, std::function<void()> call)
    {
        Entry e;
        e.start = at;
        e.callbackOwner = owner;
        e.callback = std::move(call);
        entries.push_back(std::move(e));
        SortEntries();
    }

    void Shift(double by)
    {
        // All starts move by the same amount, so the order holds and no new sort is needed.
        for (Entry& e : entries)
            e.start += by;
        length += by;
        duration = static_cast<float>(length);
    }

    void Extend(double to)
    {
        length = std::max(length, to);
        duration = static_cast<float>(length);
    }

protected:
    void Render(float eased, double local, int, bool callbacks) override
    {
        // An endless timeline cannot be scaled by progress, as 0 times infinity is not a number,
        // so it uses the elapsed time directly.
        const double time = std::isfinite(length) ? std::clamp(static_cast<double>(eased), 0.0, 1.0) * length : local;
        const bool forward = time >= playhead;
        playhead = time;
        if (forward) {
            for (Entry& e : entries)
                if (!killed)
                    Visit(e, time, true, callbacks);
        } else {
            // Latest first when rewinding, so where steps share a property the earliest one writes
            // last.
            for (auto it = entries.rbegin(); it != entries.rend() && !killed; ++it)
                Visit(*it, time, false, callbacks);
        }
    }

    // The last finite moment on the timeline. A step of 0.3 s at 0 beside an endless one that
    // starts at 1 gives 1.
    double FiniteEnd() const override
    {
        double end = 0;
        for (const Entry& e : entries) {
            const double full = e.tween ? e.tween->FullDuration() : 0;
            if (std::isfinite(e.start + full))
                end = std::max(end, e.start + full);
            else if (std::isfinite(e.start))
                end = std::max(end, e.start);
        }
        return end;
    }

private:
    // Stable, so entries with the same start run in the order they were added.
    void SortEntries() { std::ranges::stable_sort(entries, {}, &Entry::start); }

    void Visit(Entry& e, double time, bool forward, bool callbacks)
    {
        if (!e.tween) {
            if (forward && !e.fired && time >= e.start) {
                // Marked even when `callbacks` is false, so a silent seek past this point does not
                // leave the call to fire later.
                e.fired = true;
                if (callbacks && e.callbackOwner)
                    Guarded([&] { return e.callbackOwner->Describe(); }, e.callback);
            } else if (!forward && (time < e.start || time <= 0)) {
                // Rearms the callback once the playhead is back before it. One at 0 can never have
                // the time before it, so reaching 0 is enough.
                e.fired = false;
            }
            return;
        }
        TweenCore& t = *e.tween;
        if (!t.OwnersAlive())
            return;
        // For a 0.5 s step at 1, a playhead of 1.2 gives 0.2 and one of 3 gives 0.5. A large jump
        // therefore still brings the step to its final value, and later visits stop at the next
        // check.
        const double local = std::clamp(time - e.start, 0.0, t.FullDuration());
        if (local == e.lastTime)
            return;
        // Steps that have not begun keep their hands off the values the earlier steps set.
        if (local <= 0 && e.lastTime <= 0 && time < e.start)
            return;
        e.lastTime = local;
        t.backwards = !forward;
        t.SeekFromParent(local, callbacks);
        t.backwards = false;
    }
};

} // namespace detail

namespace {
// Returns null, with the tween left where it was, if either side is missing or the tween already
// has a parent.
std::unique_ptr<detail::TweenCore> Take(Tween& tween, detail::SequenceCore* into)
{
    detail::TweenCore* c = tween.Core();
    if (!c || !into)
        return nullptr;
    if (c->parent || c == into) {
        spdlog::warn("a tween already in a sequence cannot join another");
        return nullptr;
    }
    return TweenSystem::Get().Release(*c);
}
} // namespace

detail::SequenceCore* Sequence::Seq() const
{
    return dynamic_cast<detail::SequenceCore*>(Core());
}

Sequence& Sequence::Append(Tween tween)
{
    auto* s = Seq();
    if (auto owned = Take(tween, s)) {
        // Noted before Insert makes the timeline longer. Appending 0.5 s to a length of 0.3 starts
        // at 0.3, and a following Join starts there too.
        s->lastStepStart = s->length;
        s->Insert(s->length, std::move(owned));
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween)
{
    auto* s = Seq();
    if (auto owned = Take(tween, s))
        s->Insert(s->lastStepStart, std::move(owned));
    return *this;
}

Sequence& Sequence::Prepend(Tween tween)
{
    auto* s = Seq();
    if (auto owned = Take(tween, s)) {
        // Makes room first: with 0.4 s prepended, a step at 0 moves to 0.4.
        s->Shift(owned->FullDuration());
        s->lastStepStart = 0;
        s->Insert(0, std::move(owned));
    }
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween tween)
{
    auto* s = Seq();
    if (auto owned = Take(tween, s))
        s->Insert(std::max(seconds, 0.0f), std::move(owned));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (auto* s = Seq())
        s->Extend(s->length + std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (auto* s = Seq())
        s->Shift(std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AddCallback(Place place, float seconds, Bound bound)
{
    auto* s = Seq();
    if (!s)
        return *this;
    const double at = place == Place::End ? s->length : place == Place::Start ? 0.0 : std::max(seconds, 0.0f);
    s->AddCallback(at, bound.owner, std::move(bound.call));
    // AddCallback on the core leaves the length alone, so a callback past the end would be out of
    // the playhead's reach without this.
    s->Extend(at);
    return *this;
}

Sequence MakeSequence(const Trackable& owner)
{
    auto core = std::make_unique<detail::SequenceCore>();
    // The eased value is the playhead, so any other ease would speed up and slow down all the
    // steps together.
    core->ease = Ease::Linear;
    Tween t = detail::Launch(std::move(core), owner);
    return Sequence(t.Core());
}

} // namespace engine::anim
