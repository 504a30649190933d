/*
 * Chooses attack variants from a shuffled list and passes the choice to the animator as a float.
 * GetRandomAnimation refills the list when it runs empty, and ResetBlendTreeAnimation returns the
 * parameter to 0 without touching the cycle.
 */
#include "game/battle_view/fx/character_multiple_animation.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

void CharacterMultipleAnimation::Awake()
{
    if (!m_Animator)
        m_Animator = Node().GetInChildren<engine::anim::Animator>();
}

void CharacterMultipleAnimation::PlayRandomAnimation()
{
    if (m_Animator)
        m_Animator->SetFloat(m_BlendTreeParameter, static_cast<float>(GetRandomAnimation()));
}

int CharacterMultipleAnimation::GetRandomAnimation()
{
    if (m_BlendAnimationCount <= 0)
        return currentPlayingIndex = 0;
    // Refilled only when used up, so a changed count takes effect with the next cycle.
    if (m_AnimationIndex.empty()) {
        std::vector<int> left;
        for (int i = 1; i <= m_BlendAnimationCount; ++i)
            left.push_back(i);
        while (!left.empty()) {
            const int pick = engine::Rng().Range(0, static_cast<int>(left.size()));
            m_AnimationIndex.push_back(left[static_cast<std::size_t>(pick)]);
            left.erase(left.begin() + pick);
        }
    }
    // Taken from the back, so variants drawn as 2, 3, 1 play as 1, 3, 2.
    currentPlayingIndex = m_AnimationIndex.back();
    m_AnimationIndex.pop_back();
    return currentPlayingIndex;
}

void CharacterMultipleAnimation::ResetBlendTreeAnimation()
{
    if (m_Animator)
        m_Animator->SetFloat(m_BlendTreeParameter, 0);
}
