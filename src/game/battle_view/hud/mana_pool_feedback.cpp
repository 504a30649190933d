#include "game/battle_view/hud/mana_pool_feedback.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle_view/hud/mana_pool_ui.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

void ManaPoolFeedback::Listen(PartyMana& partyMana, TurnManager* turnManager)
{
    mana = &partyMana;
    turns = turnManager;
    partyMana.onManaUpdate.Add(this, &ManaPoolFeedback::AddMana);
    if (turnManager)
        turnManager->onTurnStateChanged.Add(this, &ManaPoolFeedback::OnTurnStateChanged);
}

void ManaPoolFeedback::OnEnable()
{
    StopAnimation();
}

void ManaPoolFeedback::OnDestroy()
{
    if (mana)
        mana->onManaUpdate.RemoveAll(this);
    if (turns)
        turns->onTurnStateChanged.RemoveAll(this);
}

std::string ManaPoolFeedback::GainText(int gain)
{
    return gain >= 1 ? fmt::format("+{}", gain) : "FULL";
}

void ManaPoolFeedback::AddMana(int value, int maxValue)
{
    const ManaPoolUI* pool = ManaPoolUI::Instance();
    const int gain = value - (pool ? pool->CurrentManaCount() : 0);
    // The party repeats an update when a change is clamped or re-announced, and a skill spends
    // mana: neither is a gain, so only a gain, or an update that finds the pool full, pops.
    if (gain < 1 && value < maxValue)
        return;
    StopAnimation();
    manaAddValue = gain;
    if (_manaValueLabel)
        _manaValueLabel->SetText(GainText(manaAddValue));
    _animation.Restart(this, Pop());
}

int ManaPoolFeedback::GetUpdateManaValue()
{
    const ManaPoolUI* pool = ManaPoolUI::Instance();
    const int value = std::exchange(manaAddValue, 0) + (pool ? pool->CurrentManaCount() : 0);
    return value;
}

void ManaPoolFeedback::OnTurnStateChanged(Turn*)
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    ManaPoolUI* pool = ManaPoolUI::Instance();
    if (!battle || !pool)
        return;
    if (battle->currentTurnState() != static_cast<int>(TurnManager::TurnManagerState::PlayerTurn))
        return;
    // The pool hears each update itself and only misses those that come while it is hidden, so
    // the pending gain is applied only when the pool is behind, and up to the party's mana.
    const int pending = GetUpdateManaValue();
    const int actual = mana ? mana->currentMana() : pending;
    if (pool->CurrentManaCount() != actual)
        pool->UpdateValues(actual, mana ? mana->_currentMaxMana() : pool->MaxManaCount());
}

void ManaPoolFeedback::StopAnimation()
{
    _animation.Stop();
    if (_fade)
        _fade->SetAlpha(0);
    Node().SetLocalScale(1.0f);
}

// The label jumps up, holds, and fades while it drifts a little larger.
engine::Routine ManaPoolFeedback::Pop()
{
    const float seconds = std::max(popSeconds, 0.01f);
    for (float t = 0; t < seconds; t += engine::Time().DeltaTime()) {
        const float p = t / seconds;
        const float grow = p < 0.15f ? 0.6f + p / 0.15f * 0.5f : 1.1f + (p - 0.15f) * 0.1f;
        Node().SetLocalScale(grow);
        if (_fade)
            _fade->SetAlpha(p < 0.6f ? 1.0f : 1.0f - (p - 0.6f) / 0.4f);
        co_await engine::NextFrame{};
    }
    if (_fade)
        _fade->SetAlpha(0);
    Node().SetLocalScale(1.0f);
}
