/*
 * Drives a boss panel: the name, the bound widgets and a pie of the turns left until the boss
 * acts. Initialize binds the boss and hides the covered nodes; grid events then hide the panel
 * when a match starts and ask for it again once it is executed, and the boss's death brings the
 * covered nodes back. Update polls the turn counts and touches the pie only on a change.
 */
#include "game/battle_view/hud/boss_hp_countdown_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/text.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/hud/pie_piece_spawner.h"
#include "game/battle_view/hud/unit_hud.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"

#include <algorithm>
#include <cctype>

namespace {
engine::Static<engine::Ref<BossHpCountdownManager>> instance;

std::string Capitals(std::string text)
{
    // std::toupper needs a value in the unsigned char range, and a plain char may be negative.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

BossHpCountdownManager* BossHpCountdownManager::Instance()
{
    return instance->Get();
}

void BossHpCountdownManager::Awake()
{
    *instance = this;
    StatusHandler::OnCharacterDeath().Add(this, &BossHpCountdownManager::OnCharacterDeath);
}

void BossHpCountdownManager::OnCharacterDeath(CharacterInstance* unit)
{
    // Deaths of other units must not close the panel.
    if (unit && unit == _characterInstance.Get()) {
        Show(false);
        Cover(false);
    }
}

void BossHpCountdownManager::Cover(bool cover)
{
    for (const auto& node : covered)
        if (node)
            node->SetActive(!cover);
}

void BossHpCountdownManager::OnDestroy()
{
    if (instance->Get() == this)
        *instance = nullptr;
}

void BossHpCountdownManager::Initialize(CharacterInstance& boss)
{
    _characterInstance = &boss;
    if (bossName)
        bossName->SetText(Capitals(boss.displayName()));
    // Bound without an anchor: the widgets keep their places in the panel.
    if (hud)
        hud->Bind(boss, nullptr);
    // Update never computes a maximum below 0, so -1 makes its next pass build the pie afresh for
    // this boss.
    shownTurns = shownMax = -1;
    Cover(true);
    Show(true);
}

void BossHpCountdownManager::Show(bool isShow)
{
    const CharacterInstance* boss = _characterInstance.Get();
    const GridManager* grid = GridManager::Instance();
    const bool matchStarted = grid && grid->CurrentState() == GridManager::State::MatchStarted;
    engine::Node& shown = content ? *content : Node();
    // `isShow` is only a request: a dead boss or a started match keeps the panel hidden whatever
    // the caller asks.
    shown.SetActive(isShow && boss && boss->isAlive() && !matchStarted);
}

bool BossHpCountdownManager::isShown() const
{
    return content ? content->ActiveInHierarchy() : Node().ActiveSelf();
}

void BossHpCountdownManager::ListenTo(GridManager& grid)
{
    grid.onMatchStarted.Add(this, &BossHpCountdownManager::OnMatchStarted);
    grid.onMatchExecuted.Add(this, &BossHpCountdownManager::OnMatchExecuted);
}

void BossHpCountdownManager::OnMatchStarted()
{
    Show(false);
}

void BossHpCountdownManager::OnMatchExecuted(ComboData&)
{
    Show(true);
}

void BossHpCountdownManager::Update()
{
    auto* boss = dynamic_cast<EnemyCharacterInstance*>(_characterInstance.Get());
    PiePieceSpawner* pie = countdownPie.Get();
    if (!boss || !pie)
        return;
    const int max = std::max(boss->_turnsUntilAction_Max(), 0);
    // With a maximum of 3, a count of 5 is shown as 3 and -1 as 0; the maximum is at least 0, so
    // the clamp bounds are valid.
    const int turns = std::clamp(boss->turnsUntilAction_Current(), 0, max);
    // A new maximum initializes the pie again; going from 3 of 3 to 2 of 3 only sets the pieces.
    if (max != shownMax) {
        const CharacterObject* definition = boss->characterObject();
        const CharacterElement* element = definition ? definition->Element() : nullptr;
        pie->Initialize(max, turns, element ? element->hpFillColor.ToColor() : engine::Color::White());
    } else if (turns != shownTurns) {
        pie->SetTotalPieces(turns);
    }
    shownMax = max;
    shownTurns = turns;
}
