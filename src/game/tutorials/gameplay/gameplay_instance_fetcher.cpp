/*
 * Turns a board point or an element of the battle screen into the scene node that stands for it.
 * Initialize must come first, since both fetch methods read their references through Data(), which
 * throws until then. Elements are sorted by group and, for party members and enemies, by an index
 * inside the group. Whatever cannot be found ends in an exception, so callers get a valid
 * reference and need no null test.
 */
#include "game/tutorials/gameplay/gameplay_instance_fetcher.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/entity_group_views.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/tutorials/framework/constants.h"
#include "game/tutorials/pickable_widgets.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace KTR::Tutorials {

namespace {

using ExtensionMethods::IsElement;
using E = RpgSegmentElement;

[[noreturn]] void Invalid()
{
    throw std::invalid_argument(std::string(Constants::InvalidRpgSegmentElementExceptionMessage));
}

// Lets the branches below pass an unset reference straight through: null in gives null out, and
// the one check at the end reports it.
engine::Node* NodeOf(const engine::Component* component)
{
    return component ? &component->Node() : nullptr;
}

} // namespace

void GameplayInstanceFetcher::Initialize(const GameplayInstanceFetcherInitData& data)
{
    if (!initData)
        initData = data;
}

const GameplayInstanceFetcherInitData& GameplayInstanceFetcher::Data() const
{
    if (!initData)
        throw std::logic_error(std::string(Constants::UninitializedExceptionMessage));
    return *initData;
}

engine::Node& GameplayInstanceFetcher::FetchTileInstance(engine::grid::Point point) const
{
    const auto& data = Data();
    // A missing grid and a cell without a tile both end in the same out_of_range error.
    HalvernCore::Match::MatchGridTile* tile = data.MatchGrid ? data.MatchGrid->GetMatchGridTile(point) : nullptr;
    if (!tile)
        throw std::out_of_range("No tile at " + point.Text());
    return tile->Node();
}

engine::Node& GameplayInstanceFetcher::FetchRpgSegmentElementInstance(RpgSegmentElement element) const
{
    const auto& data = Data();
    engine::Node* found = nullptr;
    const int local = ExtensionMethods::ToLocalIndex(element);
    if (IsElement(element, E::CHARS)) {
        if (CharacterInstancePortrait* portrait = GetPortraitByIndex(local))
            found = portrait->SpriteDisplayObject();
    } else if (IsElement(element, E::ENEMS)) {
        if (data.EnemyPartyDisplay) {
            const auto& units = data.EnemyPartyDisplay->allInstances();
            // The index is checked from both sides before the cast to an unsigned type. With three
            // units, 0 to 2 pass, while 3 or -1 leaves found null and ends in Invalid().
            if (local >= 0 && local < static_cast<int>(units.size()))
                found = NodeOf(units[static_cast<std::size_t>(local)].Get());
        }
    } else if (IsElement(element, E::AFFI)) {
        found = NodeOf(data.AffinityChart.Get());
    } else if (IsElement(element, E::MNPL)) {
        found = NodeOf(data.ManaPoolRect.Get());
    } else if (IsElement(element, E::AUTO)) {
        found = NodeOf(data.AutoToggle.Get());
    } else if (IsElement(element, E::PAUSE)) {
        found = NodeOf(data.PauseButton.Get());
    } else if (IsElement(element, E::ENEMHPS) || IsElement(element, E::ENEMCDS)) {
        // The enemy's number plays no part: the first living enemy's widget is the one shown.
        engine::Node* parent = IsElement(element, E::ENEMHPS) ? data.EnemyHpRoot.Get() : data.EnemyAffinityRoot.Get();
        if (parent && parent->ChildCount() > 0) {
            // The unit index is used as a child index, so the widgets must lie in the same order
            // as the units. If unit 0 is dead and unit 1 lives, child 1 is taken. With nobody
            // alive, -1 is raised to 0, and index 2 among two children is lowered to 1.
            const int index = std::clamp(FindIndexOfFirstAlive(), 0, parent->ChildCount() - 1);
            found = &parent->Child(index);
        }
    }
    if (!found)
        Invalid();
    return *found;
}

// Empty slots and dead units are skipped but still counted, so the result is a position in the
// full list, not among the living.
int GameplayInstanceFetcher::FindIndexOfFirstAlive() const
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        return -1;
    const auto units = manager->enemyEntityManager().allCharacterInstances();
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i] && units[i]->isAlive())
            return static_cast<int>(i);
    return -1;
}

} // namespace KTR::Tutorials
