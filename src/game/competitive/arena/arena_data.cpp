/*
 * Looks up the arena's definition and ranks, and builds the level for the coming fight. The
 * opponent must be in the match-up before PrepareLevel runs, since the level's first wave is made
 * from the opponent's party at that moment.
 */
#include "game/competitive/arena/arena_data.h"

#include "engine/assets/definition_loader.h"
#include "engine/scene/statics.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/party_object.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Brelvik::Tavorin::Arena {

namespace {

engine::Static<ArenaMatch> match;

/// Copies every described field of a level, its bases' included; the copy has no master id of its own.
void CopyLevel(const LevelData& from, LevelData& to)
{
    using namespace boost::describe;
    using Members = describe_members<LevelData, mod_public | mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) { to.*member.pointer = from.*member.pointer; });
}

} // namespace

const ArenaData* ArenaData::Instance()
{
    return GameDefinitions::Set().Find<ArenaData>(masterId);
}

const ArenaRank* ArenaData::GetRank(int mmr) const
{
    // Expects the table in ascending order of minimums. With minimums 0, 100 and 200, a rating of
    // 150 fails 200 and stops at 100, the second rank.
    for (auto rank = arenaRanks.rbegin(); rank != arenaRanks.rend(); ++rank)
        if (rank->mmrMin <= mmr)
            return &*rank;
    return arenaRanks.empty() ? nullptr : &arenaRanks.front();
}

std::string ArenaData::GetRankTitle(int mmr) const
{
    for (const auto& rank : arenaRanks)
        if (rank.mmrMin <= mmr)
            return rank.title;
    return "Bronze";
}

ArenaMatch& ArenaMatch::Current()
{
    return *match;
}

void ArenaMatch::ClearData()
{
    player.ClearData();
    opponent.ClearData();
    opponent.ClearParty();
}

void ArenaMatch::PrepareLevel(const LevelData& authored)
{
    // The changes below go into a fresh copy, so the authored level keeps its own waves.
    level = std::make_shared<LevelData>();
    CopyLevel(authored, *level);
    // The wave's reference is made from a raw pointer, so the match-up holds the owning pointer
    // beside the level.
    opponentParty = opponent.party.ToPartyObject();
    auto waves = level->LevelWaveList();
    // A level without waves gets one, since front() needs an element.
    if (waves.empty())
        waves.emplace_back();
    waves.front().SetParty(engine::assets::DefinitionRef<PartyObject>::To(opponentParty.get()));
    level->SetLevelWaveList(std::move(waves));
}

} // namespace Brelvik::Tavorin::Arena
