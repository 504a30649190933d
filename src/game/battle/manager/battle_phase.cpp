/*
 * Holds one shared event for each notice and hands it out by reference, so the code that raises it
 * and the code that listens need not know each other.
 */
#include "game/battle/manager/battle_phase.h"

#include "engine/scene/statics.h"

namespace {

engine::Static<engine::Event<BattlePhase>> phases;
engine::Static<engine::Event<RPGGameManager&>> woke;
engine::Static<engine::Event<>> quit;
engine::Static<engine::Event<double>> enemyHit;

} // namespace

engine::Event<BattlePhase>& BattlePhaseNotices()
{
    return *phases;
}

namespace BattleNotices {

engine::Event<RPGGameManager&>& Woke()
{
    return *woke;
}

engine::Event<>& Quit()
{
    return *quit;
}

engine::Event<double>& EnemyHit()
{
    return *enemyHit;
}

} // namespace BattleNotices
