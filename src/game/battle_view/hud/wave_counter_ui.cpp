#include "game/battle_view/hud/wave_counter_ui.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/text.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"

#include <fmt/format.h>

namespace {
engine::Static<engine::Ref<WaveCounterUI>> instance;
}

WaveCounterUI* WaveCounterUI::Instance()
{
    return instance->Get();
}

void WaveCounterUI::Awake()
{
    *instance = this;
}

std::string WaveCounterUI::LabelFor(int index, int waveCount, bool bossLevel)
{
    if (index + 1 < waveCount)
        return fmt::format("wave {0} of {1}", index + 1, waveCount);
    return bossLevel ? "BOSS BATTLE" : "FINAL WAVE!";
}

void WaveCounterUI::SetWave(int index, float /*animationDuration*/)
{
    if (!Node().ActiveSelf() || !Node().ActiveInHierarchy())
        return;
    progressCoroutine.Restart(this, WaveRoutine(index));
}

engine::Routine WaveCounterUI::WaveRoutine(int index)
{
    if (index >= m_WaveCount)
        co_return;
    if (waveLabelAnimator)
        waveLabelAnimator->SetTrigger("FadeInWaveTransition");
    const LevelData* level = RPGGameData::Instance().LevelData();
    if (waveLabel)
        waveLabel->SetText(LabelFor(index, m_WaveCount, level && level->IsBossLevel()));
}
