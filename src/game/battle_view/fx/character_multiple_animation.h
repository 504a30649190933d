#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine::anim {
class Animator;
}

/// Picks a model's attack variant: every variant 1..count plays once per cycle, in a fresh random
/// order each cycle, through the animator's float blend parameter (0 is the resting pose).
class CharacterMultipleAnimation : public engine::Component {
public:
    engine::Ref<engine::anim::Animator> m_Animator;
    std::string m_BlendTreeParameter = "Attack";
    int m_BlendAnimationCount = 0;

    int BlendAnimationCount() const { return m_BlendAnimationCount; }
    /// The variant chosen last; 0 before the first pick.
    int CurrentPlayingIndex() const { return currentPlayingIndex; }

    void PlayRandomAnimation();
    /// The next variant of the cycle; 0 (the plain attack) for a model without variants.
    int GetRandomAnimation();
    void ResetBlendTreeAnimation();

protected:
    void Awake() override;

private:
    std::vector<int> m_AnimationIndex;
    int currentPlayingIndex = 0;
};
