/*
 * Plays a figure's animations on several tracks and poses its part nodes from the result. Each
 * track holds a current entry, a queue behind it and, through the current entry, a chain of older
 * entries still fading out. Advance moves the tracks first, firing events and completions, and
 * ApplyPose then combines them over the rest pose, higher tracks last. Callbacks may change a
 * track while it is being advanced, so changes to the current entry raise the track's generation,
 * which the advancing code checks after each callback.
 */
#include "engine/animation/figure.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <spdlog/spdlog.h>

namespace engine::anim {
namespace {

// Guards against a tiny looping animation spinning through thousands of passes in one frame.
constexpr int maxPassesPerFrame = 64;

// A lasting object, because CurrentAnimation returns a reference to it when nothing plays.
const std::string noAnimation;

constexpr std::size_t Channel(FigureChannel c)
{
    return static_cast<std::size_t>(c);
}

} // namespace

/// One animation on a track: playing, queued, or being blended out under a newer one.
struct Figure::Entry {
    /// Null for an empty animation, or one the figure lacks (which then lasts no time).
    const FigureAnimation* animation = nullptr;
    // Empty for an empty animation, which therefore raises no completion. A name the figure lacks
    // is kept.
    std::string name;
    bool loop = false;
    /// Queued: seconds after the entry before it began.
    float startAfter = 0;
    /// Negative: chosen from the definition when the entry begins.
    float mixDuration = -1;
    // Seconds since the entry began, for the blend. Unlike time, it does not stop at the
    // animation's length.
    float mixTime = 0;
    // Not wrapped for loops: it keeps growing, and the pass in progress is worked out from it.
    float time = 0;
    // Tells the first step apart, which must also fire events at time 0.
    bool begun = false;
    // Number of passes whose completion has been raised, so that an entry resting at its end does
    // not raise it again every frame.
    int passesReported = 0;
    /// What this entry blends in from.
    std::unique_ptr<Entry> from;

    float Length() const { return animation ? animation->length : 0; }
    // Without a mix the weight is 1 from the start, which also avoids dividing by 0.
    float Weight() const { return mixDuration > 0 ? std::min(1.0f, mixTime / mixDuration) : 1.0f; }
    float LocalTime() const
    {
        // At length 2 and time 5, a loop shows 1 and any other animation rests at 2.
        const float length = Length();
        if (loop && length > 0)
            return std::fmod(time, length);
        return std::min(time, length);
    }
};

// Defined here, where Entry is complete, as the tracks own entries through unique_ptr.
Figure::Figure() = default;
Figure::~Figure() = default;

void Figure::SetDefinition(std::shared_ptr<const FigureDefinition> value)
{
    definition = std::move(value);
    // Entries point into the old definition, so none may outlive the switch. The new generation
    // tells an AdvanceEntry in progress that its entry is gone.
    for (Track& t : tracks) {
        t.current.reset();
        t.queue.clear();
        t.elapsed = 0;
        ++t.generation;
    }
    BuildParts();
}

void Figure::BuildParts()
{
    // Parts of the last figure that this one lacks go, so a new look does not keep old limbs.
    for (const Ref<engine::Node>& old : parts)
        if (engine::Node* n = old.Get(); n && (!definition || definition->PartIndex(n->Name()) < 0))
            n->Destroy();
    // Here parts, shownSprites and the definition's parts are rebuilt to share one index, which
    // ApplyPose relies on.
    parts.clear();
    shownSprites.clear();
    if (!definition)
        return;
    for (const FigurePart& p : definition->parts) {
        // The parent is looked up among the parts built so far, so a definition must list a parent
        // before its children. A part without one hangs directly on the figure's node.
        engine::Node* parent =
            p.parent.empty() ? &Node() : parts[static_cast<std::size_t>(definition->PartIndex(p.parent))].Get();
        // A node of that name already under the parent is reused rather than doubled.
        engine::Node* node = parent->Find(p.name);
        if (!node)
            node = &parent->AddChild(p.name);
        parts.emplace_back(node);
        shownSprites.push_back(p.sprite);
        // The picture first: the default sprite binding makes the renderer that pivot and order set.
        if (!p.sprite.empty())
            bindings::SetSprite(spriteBinding, *node, p.sprite);
        bindings::SetVector2(pivotBinding, *node, p.pivot);
        bindings::SetFloat(orderBinding, *node, static_cast<float>(p.drawOrder));
    }
    // After SetDefinition has emptied the tracks, this shows the rest pose at once, without
    // waiting for the next update.
    ApplyPose();
}

engine::Node* Figure::Part(std::string_view partName) const
{
    if (!definition)
        return nullptr;
    const int index = definition->PartIndex(partName);
    return index < 0 ? nullptr : parts[static_cast<std::size_t>(index)].Get();
}

Figure::Track* Figure::TrackAt(int track)
{
    if (track < 0 || track >= trackCount) {
        spdlog::warn("{}: there is no track {}", Describe(), track);
        return nullptr;
    }
    return &tracks[static_cast<std::size_t>(track)];
}

const Figure::Track* Figure::TrackAt(int track) const
{
    // The const lookup stays silent, so queries on a missing track simply read as nothing playing;
    // the changing calls warn.
    return track < 0 || track >= trackCount ? nullptr : &tracks[static_cast<std::size_t>(track)];
}

std::unique_ptr<Figure::Entry> Figure::MakeEntry(std::string_view name, bool loop, bool empty, float mix)
{
    auto e = std::make_unique<Entry>();
    e->loop = loop;
    e->mixDuration = mix;
    if (empty)
        return e;
    e->name = std::string(name);
    // When the animation is missing the entry still goes on the track with length 0, so its
    // completion is raised on its first step and what is queued behind it follows.
    e->animation = definition ? definition->FindAnimation(name) : nullptr;
    if (!e->animation)
        spdlog::warn("{}: figure \"{}\" has no animation \"{}\"; it ends at once", Describe(),
                     definition ? definition->name : std::string(), name);
    return e;
}

void Figure::Begin(Track& track, std::unique_ptr<Entry> entry)
{
    // Only a negative duration is open to choice. A mix the definition lists for exactly this pair
    // wins over the figure's defaultMix; a negative defaultMix leaves the choice to the
    // definition.
    if (entry->mixDuration < 0) {
        const std::string& last = track.current ? track.current->name : noAnimation;
        const bool ownMix = definition && std::ranges::any_of(definition->mixes, [&](const FigureMix& m) {
                                return m.from == last && m.to == entry->name;
                            });
        if (ownMix || defaultMix < 0)
            entry->mixDuration = definition ? definition->MixDuration(last, entry->name) : 0;
        else
            entry->mixDuration = defaultMix;
    }
    // A track that never played anything has nothing to blend from.
    if (entry->mixDuration > 0 && track.current)
        entry->from = std::move(track.current);
    track.current = std::move(entry);
    // Counts from the start of the current entry, as the startAfter of the next queued entry does.
    track.elapsed = 0;
    ++track.generation;
}

void Figure::Queue(Track& track, std::unique_ptr<Entry> entry, float delay)
{
    // An idle track gets an empty entry of length 0, so that there is something to measure the
    // delay from.
    if (!track.current) {
        track.current = MakeEntry({}, false, true, 0);
        track.elapsed = 0;
    }
    const Entry& last = track.queue.empty() ? *track.current : *track.queue.back();
    const float length = last.Length();
    float start = 0;
    // A positive delay counts from the start of the entry before; zero or less counts from its
    // end, so -0.25 behind a length of 1.5 starts at 1.25.
    if (delay > 0) {
        start = delay;
    } else if (&last == track.current.get() && last.loop && length > 0) {
        // Behind a loop that is already playing: at the end of the pass in progress.
        start = (std::floor(track.elapsed / length) + 1) * length + delay;
    } else {
        start = length + delay;
    }
    entry->startAfter = std::max(start, 0.0f);
    track.queue.push_back(std::move(entry));
}

void Figure::SetAnimation(int track, std::string_view name, bool loop)
{
    if (Track* t = TrackAt(track)) {
        // Cleared first, since queued entries were timed against the entry being replaced.
        t->queue.clear();
        Begin(*t, MakeEntry(name, loop, false, -1));
    }
}

void Figure::AddAnimation(int track, std::string_view name, bool loop, float delay)
{
    if (Track* t = TrackAt(track))
        Queue(*t, MakeEntry(name, loop, false, -1), delay);
}

void Figure::SetEmptyAnimation(int track, float mixDuration)
{
    if (Track* t = TrackAt(track)) {
        t->queue.clear();
        // An empty entry changes no channel, so mixing to it fades the track out to whatever the
        // lower tracks show. Negative durations are raised to 0 because they would mean "choose a
        // mix".
        Begin(*t, MakeEntry({}, false, true, std::max(mixDuration, 0.0f)));
    }
}

void Figure::AddEmptyAnimation(int track, float mixDuration, float delay)
{
    if (Track* t = TrackAt(track))
        Queue(*t, MakeEntry({}, false, true, std::max(mixDuration, 0.0f)), delay);
}

const std::string& Figure::CurrentAnimation(int track) const
{
    const Track* t = TrackAt(track);
    return t && t->current ? t->current->name : noAnimation;
}

bool Figure::IsComplete(int track) const
{
    const Track* t = TrackAt(track);
    // A missing or idle track counts as complete. The time of a loop is not wrapped, so a loop
    // reads complete from the end of its first pass on.
    return !t || !t->current || t->current->time >= t->current->Length();
}

std::vector<std::string> Figure::AnimationNames() const
{
    std::vector<std::string> names;
    if (definition)
        for (const FigureAnimation& a : definition->animations)
            names.push_back(a.name);
    return names;
}

bool Figure::HasAnimation(std::string_view name) const
{
    return definition && definition->FindAnimation(name);
}

void Figure::SetMirrored(bool value)
{
    mirrored = value;
    glm::vec3 scale = Node().LocalScale();
    // Taking the magnitude first makes repeated calls harmless: 1.5 becomes -1.5 and stays there,
    // where a plain negation would flip it back.
    scale.x = value ? -std::abs(scale.x) : std::abs(scale.x);
    Node().SetLocalScale(scale);
}

void Figure::Update()
{
    Advance(unscaled ? engine::Time().UnscaledDeltaTime() : engine::Time().DeltaTime());
}

void Figure::Advance(float seconds)
{
    if (!definition)
        return;
    // Kept alive here: a callback may hand the figure another definition.
    const std::shared_ptr<const FigureDefinition> playing = definition;
    // Time never runs backwards: a negative step or time scale holds the figure still.
    const float step = std::max(seconds * timeScale, 0.0f);
    for (int i = 0; i < trackCount; ++i)
        AdvanceTrack(i, step);
    ApplyPose();
}

bool Figure::AdvanceTrack(int index, float seconds)
{
    Track& track = tracks[static_cast<std::size_t>(index)];
    float left = seconds;
    // Each pass plays up to the start of the next queued entry, so a long frame runs a queue through.
    for (int guard = 0; guard < maxPassesPerFrame && track.current; ++guard) {
        // With nothing queued the wait is infinite and the whole step goes to the current entry.
        // With 0.1 seconds until the next entry and a step of 0.3, the current one gets 0.1 and
        // the next begins with the remaining 0.2.
        const float untilNext = track.queue.empty() ? std::numeric_limits<float>::infinity()
                                                    : std::max(track.queue.front()->startAfter - track.elapsed, 0.0f);
        const bool reached = untilNext <= left;
        const float step = reached ? untilNext : left;
        // A callback has replaced the entry, so the rest of the step is dropped; adding it to
        // elapsed would age the new entry.
        if (!AdvanceEntry(index, *track.current, step))
            return false;
        track.elapsed += step;
        left -= step;
        if (!reached)
            break;
        std::unique_ptr<Entry> next = std::move(track.queue.front());
        track.queue.pop_front();
        Begin(track, std::move(next));
    }
    return true;
}

bool Figure::AdvanceEntry(int index, Entry& entry, float seconds)
{
    const Track& track = tracks[static_cast<std::size_t>(index)];
    const std::uint64_t generation = track.generation;
    const Ref<Component> self(this);
    // self is tested first, because track is part of the figure and must not be read without it.
    auto changed = [&] { return !self || track.generation != generation; };

    entry.mixTime += seconds;
    // Entries fading out keep moving, and their own blends with them, but they fire no events and
    // raise no completions.
    for (Entry* f = entry.from.get(); f; f = f->from.get()) {
        f->time += seconds;
        f->mixTime += seconds;
    }
    // Fully blended in: the whole chain beneath no longer shows and is released.
    if (entry.Weight() >= 1)
        entry.from.reset();

    const float length = entry.Length();
    const float from = entry.time;
    const float to = entry.loop ? from + seconds : std::min(from + seconds, std::max(from, length));
    const bool first = !entry.begun;
    entry.begun = true;
    // Stored before any callback runs, so IsComplete already reads true inside a completion.
    entry.time = to;

    const int firstPass = entry.loop && length > 0 ? static_cast<int>(std::floor(from / length)) : 0;
    const int lastPass = entry.loop && length > 0 ? firstPass + maxPassesPerFrame : firstPass + 1;
    // Going pass by pass keeps events and completions in playing order. A loop of length 0.5
    // moving from 0.4 to 1.1 visits passes 0, 1 and 2 and completes the first two.
    for (int pass = firstPass; pass < lastPass; ++pass) {
        const float base = static_cast<float>(pass) * length;
        if (base > to)
            break;
        if (entry.animation)
            for (const ClipEvent& e : entry.animation->events) {
                const float at = base + e.time;
                // The start of the window belongs to the step before, except on the first step,
                // which has none before it.
                if ((at > from || (first && at >= from)) && at <= to) {
                    DeliverEvent(Node(), e);
                    if (changed())
                        return false;
                    eventFired.Raise(index, e);
                    if (changed())
                        return false;
                }
            }
        const bool passEnds = base + length <= to;
        if (passEnds && entry.passesReported <= pass && !entry.name.empty()) {
            entry.passesReported = pass + 1;
            completed.Raise(index, entry.name);
            if (changed())
                return false;
        }
        if (!entry.loop || length <= 0)
            break;
    }
    return true;
}

void Figure::Blend(const Entry& entry, std::size_t part, Pose& pose) const
{
    // Copied before the older entries are blended in, so a channel this entry does not key falls
    // back to the lower tracks and not to the animation fading out.
    Pose own = pose;
    if (entry.animation)
        if (const FigurePartTimeline* timeline = entry.animation->TimelineOf(part)) {
            const float t = entry.LocalTime();
            for (std::size_t c = 0; c < figureChannelCount; ++c)
                if (timeline->Keys(static_cast<FigureChannel>(c)))
                    own.values[c] = timeline->Sample(static_cast<FigureChannel>(c), t);
            if (const std::string* sprite = timeline->SpriteAt(t))
                own.sprite = sprite;
        }
    // With nothing to blend from the pose applies in full, even if a mix duration was set.
    if (!entry.from) {
        pose = own;
        return;
    }
    Blend(*entry.from, part, pose);
    const float w = entry.Weight();
    for (std::size_t c = 0; c < figureChannelCount; ++c)
        pose.values[c] += (own.values[c] - pose.values[c]) * w;
    // Pictures cannot be mixed, so the new one takes over halfway.
    if (w >= 0.5f)
        pose.sprite = own.sprite;
}

void Figure::ApplyPose()
{
    if (!definition)
        return;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        engine::Node* node = parts[i].Get();
        if (!node)
            continue;
        const FigurePart& rest = definition->parts[i];
        Pose pose;
        // The neutral pose: offsets of 0 and factors of 1, in the order of FigureChannel.
        pose.values = {0, 0, 0, 1, 1, 1};
        pose.sprite = &rest.sprite;
        // Later tracks are laid over earlier ones and replace just the channels they key.
        for (const Track& t : tracks)
            if (t.current)
                Blend(*t.current, i, pose);
        const auto& v = pose.values;
        // Position and rotation are added to the rest pose while scale multiplies it: a rest scale
        // of 2 keyed at 1.5 shows 3. The node's own z is kept.
        node->SetLocalPosition({rest.position.x + v[Channel(FigureChannel::X)],
                                rest.position.y + v[Channel(FigureChannel::Y)], node->LocalPosition().z});
        node->SetLocalEulerAngles({0, 0, rest.rotation + v[Channel(FigureChannel::Rotation)]});
        node->SetLocalScale(
            {rest.scale.x * v[Channel(FigureChannel::ScaleX)], rest.scale.y * v[Channel(FigureChannel::ScaleY)], 1});
        bindings::SetAlpha(colorBinding, *node, v[Channel(FigureChannel::Alpha)]);
        // The sprite is set only when it changes, sparing a lookup per part and frame. An empty
        // name leaves the last picture showing.
        if (*pose.sprite != shownSprites[i] && !pose.sprite->empty()) {
            shownSprites[i] = *pose.sprite;
            bindings::SetSprite(spriteBinding, *node, *pose.sprite);
        }
    }
}

} // namespace engine::anim
