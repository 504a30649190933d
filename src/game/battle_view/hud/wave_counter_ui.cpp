/*
 * Shows which wave is running, as a text label and as a row of items. SetWave starts a coroutine
 * that triggers the label's transition, picks the text and updates the row. The wave count must be
 * set first: at its initial 0, even wave 0 lies past the end and nothing is shown.
 */
#include "game/battle_view/hud/wave_counter_ui.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/battle_view/hud/wave_item.h"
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
    // With three waves, index 0 gives "wave 1 of 3", while index 2 fails the test (3 < 3) and gets
    // a final label. A single wave is final at once.
    if (index + 1 < waveCount)
        return fmt::format("wave {0} of {1}", index + 1, waveCount);
    return bossLevel ? "BOSS BATTLE" : "FINAL WAVE!";
}

void WaveCounterUI::SetWave(int index, float /*animationDuration*/)
{
    // The second test also covers a counter that is active itself but sits under a hidden parent.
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
    // Without level data the last wave is labelled as an ordinary final wave.
    const LevelData* level = RPGGameData::Instance().LevelData();
    if (waveLabel)
        waveLabel->SetText(LabelFor(index, m_WaveCount, level && level->IsBossLevel()));
    ShowWaveItems(index);
}

void WaveCounterUI::ShowWaveItems(int index)
{
    if (waveItemPref.empty() || !wavesLayout)
        return;
    // Items are rebuilt when their number differs from the wave count; otherwise they are kept and
    // just change state below.
    if (static_cast<int>(waveItems.size()) != m_WaveCount) {
        for (auto& item : waveItems)
            if (item)
                item->Node().Destroy();
        waveItems.clear();
        for (int i = 0; i < m_WaveCount; ++i) {
            auto& node = engine::World::Current().Instantiate(waveItemPref, wavesLayout.Get());
            node.SetName("WaveItem_" + std::to_string(i));
            waveItems.emplace_back(node.Get<WaveItem>());
        }
    }
    // The whole row is set again: index 1 of 3 gives Done, Current, Inactive. Jumping ahead or
    // back therefore needs no extra step.
    for (int i = 0; i < static_cast<int>(waveItems.size()); ++i)
        if (waveItems[i])
            waveItems[i]->SetState(i < index    ? WaveItem::State::Done
                                   : i == index ? WaveItem::State::Current
                                                : WaveItem::State::Inactive);
}
