#pragma once

#include <boost/describe/enum.hpp>
#include <string_view>

/// The family of a generic sound group; one group of each type is in memory at a time.
enum class SoundType {
    NONE = 0,
    MELEE = 1,
    PROJECTILE = 2,
    LASER = 3,
    COMBO = 4,
    CAST = 5,
    IMPACT = 6,
    BGM_LOBBY = 7,
    BGM_INGAME = 8,
    BGM = 9,
    MISC = 10,
    LOOP = 11,
    NORMAL_ATTACKS = 12,
    SPECIAL_ATTACKS = 13,
};
BOOST_DESCRIBE_ENUM(SoundType, NONE, MELEE, PROJECTILE, LASER, COMBO, CAST, IMPACT, BGM_LOBBY, BGM_INGAME, BGM, MISC,
                    LOOP, NORMAL_ATTACKS, SPECIAL_ATTACKS)

/// "COMBO" for SoundType::COMBO, for logs.
std::string_view SoundTypeName(SoundType type);

/// The music clips the game switches between; the sound definitions map them to baked clips.
struct AudioNames {
    static constexpr const char* BGM_TITLE = "bgm-title-sound";
    static constexpr const char* BGM_PVP = "2019.7.24 - Tavorin PVP Final";
    static constexpr const char* BGM_ADVENTURE = "2019.7.18 - Tavorin Adventure Final";
    static constexpr const char* BGM_LOBBY = "2019.7.18 - Tavorin Lobby Final";
    static constexpr const char* BGM_WIN = "2019.7.24 - Tavorin Win Draft 3";
    static constexpr const char* BGM_LOSE = "2019.7.24 - Tavorin Lose Draft 3";
};

struct AudioPlaylists {
    static constexpr const char* INGAME_PLAYLIST_BGM = "bgm";
};
