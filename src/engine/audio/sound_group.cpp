/*
 * Picks one clip name out of a group's variations, by the group's mode. The index of the last pick
 * is the state that carries over between calls: Sequential and RandomNoRepeat work from it, and it
 * is -1 until the first pick. At reads a variation without changing it.
 */
#include "engine/audio/sound_group.h"

#include "engine/math/random.h"

namespace engine::audio {
namespace {
// Lives as long as the program, so Pick and At can return a reference to it when they have no
// clip.
const std::string none;
}

std::string_view PickModeName(PickMode mode)
{
    switch (mode) {
    case PickMode::Random:
        return "random";
    case PickMode::RandomNoRepeat:
        return "random_no_repeat";
    case PickMode::Sequential:
        return "sequential";
    }
    return "random";
}

bool ParsePickMode(std::string_view text, PickMode& mode)
{
    for (PickMode m : {PickMode::Random, PickMode::RandomNoRepeat, PickMode::Sequential})
        if (PickModeName(m) == text) {
            // Written only on a match, so the caller's default survives an unknown text.
            mode = m;
            return true;
        }
    return false;
}

SoundGroup::SoundGroup(std::string name, std::vector<std::string> clips, PickMode mode, float volume)
    : name(std::move(name)), clips(std::move(clips)), mode(mode), volume(volume)
{
}

const std::string& SoundGroup::Pick(Random& random)
{
    const int count = static_cast<int>(clips.size());
    if (count == 0)
        return none;
    switch (mode) {
    case PickMode::Random:
        last = random.Range(0, count);
        break;
    case PickMode::Sequential:
        // The initial -1 makes the first pick index 0; with three clips, 2 is followed by 0.
        last = (last + 1) % count;
        break;
    case PickMode::RandomNoRepeat:
        if (count == 1 || last < 0) {
            last = random.Range(0, count);
        } else {
            // Draw among the others, then step over the last pick: one draw, no retry loop.
            const int drawn = random.Range(0, count - 1);
            // With 4 clips and last 1, a draw of 0, 1 or 2 becomes 0, 2 or 3.
            last = drawn >= last ? drawn + 1 : drawn;
        }
        break;
    }
    return clips[static_cast<std::size_t>(last)];
}

const std::string& SoundGroup::At(int index) const
{
    if (index < 0 || index >= static_cast<int>(clips.size()))
        return none;
    return clips[static_cast<std::size_t>(index)];
}

} // namespace engine::audio
