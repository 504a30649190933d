#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>
#include <vector>

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Text;
}
class WaveItem;

/// The heads-up wave counter: "wave 1 of 3", then "FINAL WAVE!" or, on a boss level, "BOSS BATTLE".
class WaveCounterUI : public engine::Component {
public:
    static WaveCounterUI* Instance();

    engine::Ref<engine::anim::Animator> waveLabelAnimator;
    engine::Ref<engine::ui::Text> waveLabel;
    /// Set by the wave handler to the number of enemy waves.
    int m_WaveCount = 0;
    /// The template of one wave in the row of waves, and the row; without either there is no row.
    std::string waveItemPref;
    engine::Ref<engine::Node> wavesLayout;

    void InitWaveData(int maxWaveCount) { m_WaveCount = maxWaveCount; }
    /// Shows wave `index` (from 0); ignored while the counter is hidden or past the last wave.
    void SetWave(int index, float animationDuration = 0);
    /// The label for wave `index` of `waveCount`.
    static std::string LabelFor(int index, int waveCount, bool bossLevel);
    /// The row of waves, one item a wave, once a wave has been shown.
    const std::vector<engine::Ref<WaveItem>>& WaveItems() const { return waveItems; }

protected:
    void Awake() override;

private:
    engine::Routine WaveRoutine(int index);
    /// Makes one item a wave and marks the waves before `index` done and `index` current.
    void ShowWaveItems(int index);

    std::vector<engine::Ref<WaveItem>> waveItems;

    engine::RoutineSlot progressCoroutine;
};
