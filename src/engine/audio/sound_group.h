#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace engine::audio {

/// How a group chooses among its variations.
enum class PickMode {
    Random,         ///< any variation, uniformly; may repeat
    RandomNoRepeat, ///< any variation but the one picked last (a single variation still plays)
    Sequential,     ///< in order, starting over after the last
};

std::string_view PickModeName(PickMode mode);
bool ParsePickMode(std::string_view text, PickMode& mode);

/// A named set of variations of one sound: a footstep, a hit, a voice line.
class SoundGroup {
public:
    SoundGroup() = default;
    SoundGroup(std::string name, std::vector<std::string> clips, PickMode mode = PickMode::Random, float volume = 1);

    const std::string& Name() const { return name; }
    const std::vector<std::string>& Clips() const { return clips; }
    PickMode Mode() const { return mode; }
    float Volume() const { return volume; }
    /// The names of the playlists that came with the group's definition.
    const std::vector<std::string>& Playlists() const { return playlists; }
    void SetPlaylists(std::vector<std::string> names) { playlists = std::move(names); }

    /// The next variation by the group's mode; empty for an empty group.
    const std::string& Pick(Random& random);
    /// The variation at `index`, or empty when out of range.
    const std::string& At(int index) const;

private:
    std::string name;
    std::vector<std::string> clips;
    PickMode mode = PickMode::Random;
    float volume = 1;
    std::vector<std::string> playlists;
    int last = -1;
};

} // namespace engine::audio
