/*
 * Shows a turn banner for a fixed time and then runs the continuation it was given. Show stores
 * the callback and starts ShowRoutine, which dresses the banner, waits and takes the callback out
 * again.
 */
#include "game/battle_view/hud/turn_indicator_ui.h"

#include "engine/animation/animator.h"
#include "engine/scene/statics.h"
#include "engine/ui/image.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"

namespace {
engine::Static<engine::Ref<TurnIndicatorUI>> instance;
}

TurnIndicatorUI* TurnIndicatorUI::Instance()
{
    return instance->Get();
}

void TurnIndicatorUI::Awake()
{
    *instance = this;
}

bool TurnIndicatorUI::IsEnemyTurn()
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    return battle && battle->_turnManager && battle->currentTurnState() == 1;
}

void TurnIndicatorUI::Show(bool isPlayerTurn, std::function<void()> onFinish)
{
    std::function<void()> interrupted;
    // Saved before pending is overwritten below. The callback of an unfinished player banner, or
    // of an enemy banner whose turn has passed, is dropped instead.
    if (showCoroutine.Running() && pendingIsEnemy && IsEnemyTurn())
        interrupted = std::move(pending);
    showCoroutine.Stop();
    pending = std::move(onFinish);
    pendingIsEnemy = !isPlayerTurn;
    showCoroutine.Restart(this, ShowRoutine(isPlayerTurn));
    // Called last, so a callback that looks at this banner finds the new state in place.
    if (interrupted)
        interrupted();
}

engine::Routine TurnIndicatorUI::ShowRoutine(bool isPlayerTurn)
{
    const std::size_t side = isPlayerTurn ? 0 : 1;
    if (side < turnSprites.size())
        for (const auto& image : turnImages)
            if (image)
                image->SetSprite(turnSprites[side]);
    if (bgImage && side < bgColor.size())
        bgImage->SetColor(bgColor[side]);
    if (animator)
        animator->SetTrigger("Show");
    co_await engine::Seconds{animationDuration};
    // Taking the callback out first leaves pending empty while it runs.
    if (auto finish = std::exchange(pending, nullptr))
        finish();
}
