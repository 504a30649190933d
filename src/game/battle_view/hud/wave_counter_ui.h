#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Text;
}

/// The heads-up wave counter: "wave 1 of 3", then "FINAL WAVE!" or, on a boss level, "BOSS BATTLE".
class WaveCounterUI : public engine::Component {
public:
    static WaveCounterUI* Instance();

    engine::Ref<engine::anim::Animator> waveLabelAnimator;
    engine::Ref<engine::ui::Text> waveLabel;
    /// Set by the wave handler to the number of enemy waves.
    int m_WaveCount = 0;

    void InitWaveData(int maxWaveCount) { m_WaveCount = maxWaveCount; }
    /// Shows wave `index` (from 0); ignored while the counter is hidden or past the last wave.
    void SetWave(int index, float animationDuration = 0);
    /// The label for wave `index` of `waveCount`.
    static std::string LabelFor(int index, int waveCount, bool bossLevel);

protected:
    void Awake() override;

private:
    engine::Routine WaveRoutine(int index);

    engine::RoutineSlot progressCoroutine;
};
