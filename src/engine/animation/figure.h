#pragma once

#include "engine/animation/figure_definition.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

/// A jointed 2D figure: its parts are nodes below this one, posed each frame from up to two
/// tracks of animations. Track 0 is the body, track 1 an overlay (a face, an expression) that
/// blends over it per part: a track changes only what its animations key, so an expression that
/// keys the head leaves the arms to the body. A new animation blends in from the last over its
/// mix duration; an empty animation fades its track back to what lies below.
///
/// Keyed events reach the EventReceivers on the figure's node, each exactly once even when one
/// long frame passes several, and then `eventFired`. Playing an animation the figure lacks logs a
/// warning and completes on the next update, so code that waits for it goes on.
///
/// Parts show their pictures through the bindings "Sprite.key", "Sprite.color" (alpha),
/// "Sprite.pivot" and "Sprite.order" (draw order).
///
///     figure.SetAnimation(0, "attack", false);
///     figure.AddAnimation(0, "idle", true, 0);
///     figure.completed.Add(this, &Unit::AnimationDone);
class Figure : public Component {
public:
    static constexpr int trackCount = 2;
    static constexpr const char* spriteBinding = "Sprite.key";
    static constexpr const char* colorBinding = "Sprite.color";
    static constexpr const char* pivotBinding = "Sprite.pivot";
    static constexpr const char* orderBinding = "Sprite.order";

    Figure();
    ~Figure() override;

    /// Finds or makes the part nodes below this node, poses them at rest and clears the tracks.
    void SetDefinition(std::shared_ptr<const FigureDefinition> value);
    const FigureDefinition* Definition() const { return definition.get(); }

    /// Plays `name` on `track` now, blending from what played; drops what was queued.
    void SetAnimation(int track, std::string_view name, bool loop);
    /// Queues `name` after the last queued (or playing) animation of `track`: `delay` > 0 is
    /// seconds after that one starts; otherwise it begins when that one ends (a looping one after
    /// one pass), plus `delay`. On an idle track it starts after `delay`.
    void AddAnimation(int track, std::string_view name, bool loop, float delay);
    /// Fades the track out over `mixDuration`, now.
    void SetEmptyAnimation(int track, float mixDuration);
    /// Queues a fade-out, timed as AddAnimation.
    void AddEmptyAnimation(int track, float mixDuration, float delay);

    /// The animation playing on `track`; empty when none is.
    const std::string& CurrentAnimation(int track) const;
    /// Whether the track's animation has reached its end (true for a looping one after one pass,
    /// and for an empty track).
    bool IsComplete(int track) const;
    /// The definition's animation names, in their order.
    std::vector<std::string> AnimationNames() const;
    bool HasAnimation(std::string_view name) const;

    /// The node of a part, or null.
    engine::Node* Part(std::string_view partName) const;

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value < 0 ? 0 : value; }
    void SetMirrored(bool value);
    /// With true the figure runs on unscaled time; by default it stops when the game's time scale is 0.
    void SetUnscaledTime(bool value) { unscaled = value; }

    /// Moves on by `seconds` of game time; Update calls it every frame.
    void Advance(float seconds);

    /// (track, animation) each time a non-looping animation ends or a looping one ends a pass.
    Event<int, const std::string&> completed;
    /// (track, event) after the receivers on the node have taken it.
    Event<int, const ClipEvent&> eventFired;

protected:
    void Update() override;

private:
    struct Entry;
    struct Track {
        std::unique_ptr<Entry> current;
        std::deque<std::unique_ptr<Entry>> queue;
        float elapsed = 0; // seconds since the current entry began
        std::uint64_t generation = 0;
    };
    struct Pose {
        std::array<float, figureChannelCount> values{};
        const std::string* sprite = nullptr;
    };

    std::unique_ptr<Entry> MakeEntry(std::string_view name, bool loop, bool empty, float mix);
    Track* TrackAt(int track);
    const Track* TrackAt(int track) const;
    void Begin(Track& track, std::unique_ptr<Entry> entry);
    void Queue(Track& track, std::unique_ptr<Entry> entry, float delay);
    bool AdvanceTrack(int index, float seconds);
    bool AdvanceEntry(int index, Entry& entry, float seconds);
    void Blend(const Entry& entry, std::size_t part, Pose& pose) const;
    void ApplyPose();
    void BuildParts();

    std::shared_ptr<const FigureDefinition> definition;
    std::vector<Ref<engine::Node>> parts;
    std::vector<std::string> shownSprites;
    std::array<Track, trackCount> tracks;
    float timeScale = 1;
    float defaultMix = -1;
    bool mirrored = false;
    bool unscaled = false;
};

} // namespace engine::anim
