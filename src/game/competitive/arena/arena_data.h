#pragma once

#include "engine/assets/data_asset.h"
#include "game/competitive/arena/arena_player.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/level_data.h"

#include <memory>
#include <string>
#include <vector>

namespace Brelvik::Tavorin::Arena {

/// One rank of the arena: its title and the ratings it spans.
struct ArenaRank {
    std::string title;
    int mmrMin = 0;
    int mmrMax = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaRank, (), (title, mmrMin, mmrMax))

/// One hero of the bot's party, with how it fights as an enemy.
struct ArenaBotHero {
    std::string instanceId;
    engine::assets::DefinitionRef<CharacterObject> masterId;
    int xpTotal = 0;
    int awaken = 0;
    int turnDelayUntilAttack = 2;
    bool moveToNextAttackIfNotAvailable = true;
};
BOOST_DESCRIBE_STRUCT(ArenaBotHero, (),
                      (instanceId, masterId, xpTotal, awaken, turnDelayUntilAttack, moveToNextAttackIfNotAvailable))

/// The bot the arena sends when nobody else is there to fight.
struct ArenaBot {
    std::string name;
    int mmrWeekly = 0;
    int mmrMonthly = 0;
    int position = 0;
    std::vector<ArenaBotHero> party;
};
BOOST_DESCRIBE_STRUCT(ArenaBot, (), (name, mmrWeekly, mmrMonthly, position, party))

/// The arena as authored, and the match-up the lobby hands to the battle scene and its result screen:
/// the player's and the opponent's records live in `Match()` for as long as the run (a world) lasts.
class ArenaData : public engine::assets::DataAsset {
public:
    static constexpr const char* masterId = "ArenaData";

    std::string mmrLeaderboardWeekly = "ArenaMMR_Weekly";
    /// The opponent search runs on this ranking.
    std::string mmrLeaderboardMonthly = "ArenaMMR_Monthly";
    /// The account level that opens the arena.
    int levelRequirement = 1;
    /// How many entries of the ranking one search asks for.
    int opponentPoolCount = 10;
    ArenaBot bot;
    /// The arena's level; its first wave takes the opponent's party.
    engine::assets::DefinitionRef<LevelData> levelData;
    /// The battle environment the stage shows in arena fights.
    std::string environment;
    std::vector<ArenaRank> arenaRanks;

    /// The arena's definition in the loaded content; nullptr when there is none.
    static const ArenaData* Instance();

    /// The last rank, scanning from the end, whose minimum the rating reaches; the first rank when none does.
    const ArenaRank* GetRank(int mmr) const;
    /// The title of the first rank, in table order, whose minimum the rating reaches; "Bronze" when none does.
    std::string GetRankTitle(int mmr) const;

    BOOST_DESCRIBE_CLASS(ArenaData, (engine::assets::DataAsset),
                         (mmrLeaderboardWeekly, mmrLeaderboardMonthly, levelRequirement, opponentPoolCount, bot,
                          levelData, environment, arenaRanks),
                         (), ())
};

/// The match-up between the lobby and the battle: both sides, and the arena level with the opponent in its
/// first wave.
struct ArenaMatch {
    ArenaPlayer player;
    ArenaPlayer opponent;
    /// The level the coming fight plays: the arena's own, its first wave the opponent's party.
    std::shared_ptr<LevelData> level;
    std::shared_ptr<PartyObject> opponentParty;

    /// The match-up of this run.
    static ArenaMatch& Current();

    /// Clears both records and empties the opponent's hero slots.
    void ClearData();
    /// Makes `level` a copy of `authored` whose first wave is the opponent's party.
    void PrepareLevel(const LevelData& authored);
};

} // namespace Brelvik::Tavorin::Arena
