/*
 * Uses the enum value as an index into a name table, so both must keep the same order; values
 * outside 0..13 give "UNKNOWN".
 */
#include "game/core/audio/sound_type.h"

#include <array>

std::string_view SoundTypeName(SoundType type)
{
    static constexpr std::array<std::string_view, 14> names{
        "NONE",      "MELEE",      "PROJECTILE", "LASER", "COMBO", "CAST",           "IMPACT",
        "BGM_LOBBY", "BGM_INGAME", "BGM",        "MISC",  "LOOP",  "NORMAL_ATTACKS", "SPECIAL_ATTACKS"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : "UNKNOWN";
}
