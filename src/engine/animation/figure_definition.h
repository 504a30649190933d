#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/ease.h"

#include <array>
#include <boost/json/fwd.hpp>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

/// One jointed piece of a figure, placed relative to its parent part (or the figure) at rest.
struct FigurePart {
    std::string name;
    /// Empty: hangs from the figure's own node.
    std::string parent;
    /// The point of the picture at the joint, 0..1 from its lower-left corner.
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0, 0};
    /// Degrees about the view axis, counter-clockwise.
    float rotation = 0;
    glm::vec2 scale{1, 1};
    /// Higher draws in front.
    int drawOrder = 0;
    /// The picture at rest; empty for a joint with no picture.
    std::string sprite;
};

/// What a figure animation keys per part. Positions and rotations add to the rest pose, scales
/// multiply it, alpha replaces it (1 at rest).
enum class FigureChannel { X, Y, Rotation, ScaleX, ScaleY, Alpha };
inline constexpr std::size_t figureChannelCount = 6;

/// A value at a time; `ease` shapes the way to the next key.
struct FigureKey {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
};

/// The keys of one part in one animation.
struct FigurePartTimeline {
    /// Index into FigureDefinition::parts.
    std::size_t part = 0;
    std::array<std::vector<FigureKey>, figureChannelCount> channels;
    /// Picture swaps, sorted by time: from each time on the part shows that key.
    std::vector<std::pair<float, std::string>> sprites;

    bool Keys(FigureChannel c) const { return !channels[static_cast<std::size_t>(c)].empty(); }
    /// The channel at `time`: held before the first key and after the last.
    float Sample(FigureChannel c, float time) const;
    /// The picture at `time`, or null when none is keyed yet.
    const std::string* SpriteAt(float time) const;
};

/// A named animation of a figure: keyed poses per part and keyed events over a length.
struct FigureAnimation {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<FigurePartTimeline> timelines;
    /// Sorted by time.
    std::vector<ClipEvent> events;

    const FigurePartTimeline* TimelineOf(std::size_t part) const;
};

/// Seconds to blend from one animation into another on the same track.
struct FigureMix {
    std::string from;
    std::string to;
    float duration = 0;
};

/// Finds a shared animation's JSON by its reference ("library/animation"); null when there is none, with
/// `error` saying why when it is more than a missing name.
using SharedAnimations = std::function<const boost::json::value*(std::string_view reference, std::string& error)>;

/// A cut-out figure as data: its parts (parents before children) and its animations, in the order
/// they were written. Shared and never changed once loaded.
struct FigureDefinition {
    std::string name;
    std::vector<FigurePart> parts;
    std::vector<FigureAnimation> animations;
    /// The blend between animations that have no mix of their own.
    float defaultMix = 0;
    std::vector<FigureMix> mixes;

    const FigureAnimation* FindAnimation(std::string_view animationName) const;
    /// The index of a part, or -1.
    int PartIndex(std::string_view partName) const;
    float MixDuration(std::string_view from, std::string_view to) const;

    /// Reads
    ///     {"name", "defaultMix", "mixes":[{"from","to","duration"}],
    ///      "parts":[{"name","parent","pivot":[x,y],"position":[x,y],"rotation","scale":[x,y],"order","sprite"}],
    ///      "animations":[{"name","length","loop",
    ///                     "parts":{"arm":{"rotation":[{"time","value","ease"}], "position":[{"time","value":[x,y]}],
    ///                                     "scale":[...], "alpha":[...], "sprite":[[time,"key"]]}},
    ///                     "events":[{"time","function","float"|"int"|"string"}]}]}
    /// An entry of "animations" may instead be a string naming a shared animation, "library/animation",
    /// which `shared` finds; the figure plays it under the animation's own name, against its own parts.
    /// Unknown fields, unknown parts, bad eases, keys out of order or past the length, and a shared
    /// animation that cannot be found are errors. Throws std::invalid_argument naming the figure and the key.
    static FigureDefinition FromJson(const boost::json::value& json, const SharedAnimations& shared = {});
    /// Reads a figure file; errors (unreadable, not JSON, or as FromJson) start with the file's name.
    /// Its shared animations come from `shared/<library>.json` beside it: {"animations": [...]}.
    static FigureDefinition Load(const std::filesystem::path& file);
};

} // namespace engine::anim
