#pragma once

#include "engine/scene/component.h"

#include <functional>

/// A countdown of animation time from one source that runs its finish action when it elapses
/// or is interrupted.
class AnimationDelay {
public:
    enum class AnimationDelaySource { Player = 0, Enemy = 1, UI = 2, Match = 3 };
    enum class AnimationDelayType {
        Anim_Hurt = 0,
        Anim_Damaged = 1,
        Anim_Death = 2,
        Anim_Attack = 3,
        Anim_UseSkill = 4,
        Anim_Spawn = 5,
        Anim_Respawn = 6
    };

    std::function<void()> onAnimationDelayFinished;

    float remaining() const { return _animationDelayRemaining; }
    bool isUpdating() const { return _isUpdating; }

    /// Starts counting and adds `value` seconds.
    void AddDelayTime(float value);
    /// Counts down by `deltaTime`; finishes at 0 or below.
    void UpdateDelay(float deltaTime);
    /// Finishes at once, counting or not.
    void InterruptDelayTimer();

private:
    void Finish();

    float _animationDelayRemaining = 0;
    bool _isUpdating = false;
};

/// The battle scene's four animation delays, advanced once a frame (UI, enemy, player, match).
/// Each one's finish action is the battle manager's handler of that source.
class AnimationDelayManager : public engine::Component {
public:
    using Source = AnimationDelay::AnimationDelaySource;

    static AnimationDelayManager* Instance();

    AnimationDelay animationDelay_Player, animationDelay_Enemy, animationDelay_UI, animationDelay_Match;

    AnimationDelay* GetDelayByType(Source type);
    void AddDelayTime(Source type, float value);
    void InterruptDelayTimer(Source type);
    void UpdateDelays(float deltaTime);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
