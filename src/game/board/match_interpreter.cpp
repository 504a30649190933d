/*
 * Translates cleared chains into the battle's terms and prices them. Try_InterpretMatch reads a
 * chain's tile type from the grid, so it must run while the tiles still stand there; it looks up
 * the element, appends the result to totalMatchList and raises the event. ComputeDamage later
 * prices that whole list, which grows over several clears until ClearDamage empties it.
 */
#include "game/board/match_interpreter.h"

#include "engine/scene/statics.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/data/definitions/tile_type.h"

CharacterElement::ElementType
MatchInterpreterData::Get_Element_OfTileType(const HalvernCore::Match::TileType* tileType) const
{
    auto result = CharacterElement::ElementType::Blue;
    if (!tileType)
        return result;
    // Masks must be equal, not merely overlap: 3 does not match a link of 1. There is no early
    // exit, so with links (2, Red) and (2, Blue) a type of mask 2 gives Blue.
    for (const TileTypeLink& link : _data)
        if (link.tileType && link.tileType->MatchValue() == tileType->MatchValue())
            result = link.element;
    return result;
}

const HalvernCore::Match::TileType*
MatchInterpreterData::Get_TileType_OfElement(CharacterElement::ElementType elementType) const
{
    if (_data.empty())
        return nullptr;
    const HalvernCore::Match::TileType* result = _data.front().tileType.Get();
    for (const TileTypeLink& link : _data)
        if (link.element == elementType)
            result = link.tileType.Get();
    return result;
}

const CharacterElement* MatchInterpreterData::Get_CharacterElement(CharacterElement::ElementType elementType) const
{
    if (_data.empty())
        return nullptr;
    // The result can be null even with links present, since a link's definition may be unset, and
    // a later link of the same element replaces an earlier one.
    const CharacterElement* result = _data.front().characterElement.Get();
    for (const TileTypeLink& link : _data)
        if (link.element == elementType)
            result = link.characterElement.Get();
    return result;
}

namespace {

engine::Ref<MatchInterpreter>& Current()
{
    static engine::Static<engine::Ref<MatchInterpreter>> current;
    return *current;
}

} // namespace

MatchInterpreter* MatchInterpreter::Instance()
{
    return Current().Get();
}

void MatchInterpreter::Awake()
{
    Current() = this;
}

void MatchInterpreter::OnDestroy()
{
    // If another instance has woken since, it keeps its place when this one goes.
    if (Current().Get() == this)
        Current() = nullptr;
}

void MatchInterpreter::Try_InterpretMatch(const HalvernCore::Match::ChainList& chains)
{
    const auto* grid = _matchGrid.Get();
    for (const HalvernCore::Match::PointList& chain : chains) {
        if (chain.empty())
            continue;
        // The first tile speaks for the whole chain. Without a grid, tile or type the element
        // falls back to Blue.
        const auto* tile = grid ? grid->GetMatchGridTile(chain.front()) : nullptr;
        const MatchData match(Get_Element_OfTileType(tile ? tile->TileType() : nullptr),
                              static_cast<int>(chain.size()));
        // Stored before the event, so listeners find this match at the end of the list.
        totalMatchList.push_back(match);
        onMatchInterpreted.Raise(match, static_cast<int>(chains.size()));
    }
}

void MatchInterpreter::ComputeDamage()
{
    if (totalMatchList.empty())
        return;
    auto price = [](const std::function<float(int)>& part, int tiles) { return part ? part(tiles) : 0.0f; };
    // Position decides the formula: chains of 3, 4 and 3 tiles cost First(3) + Succeeding(4) +
    // Succeeding(3).
    float total = price(_matchDamageFormula.GetDamage_FirstMatch, totalMatchList.front().tileCount());
    for (std::size_t i = 1; i < totalMatchList.size(); ++i)
        total += price(_matchDamageFormula.GetDamage_SucceedingMatches, totalMatchList[i].tileCount());
    // Replaces the old value, so pricing the same list twice doesn't add up.
    damageMultiplier = total;
}

CharacterElement::ElementType
MatchInterpreter::Get_Element_OfTileType(const HalvernCore::Match::TileType* tileType) const
{
    return _data ? _data->Get_Element_OfTileType(tileType) : CharacterElement::ElementType::Blue;
}

const HalvernCore::Match::TileType*
MatchInterpreter::Get_TileType_OfElement(CharacterElement::ElementType elementType) const
{
    return _data ? _data->Get_TileType_OfElement(elementType) : nullptr;
}

const CharacterElement* MatchInterpreter::Get_CharacterElement(CharacterElement::ElementType elementType) const
{
    return _data ? _data->Get_CharacterElement(elementType) : nullptr;
}
