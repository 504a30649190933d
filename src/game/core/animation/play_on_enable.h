#pragma once

#include "engine/scene/component.h"

class GenericAnimator;

/// Plays an animator from the start each time its object becomes active, so an overlay that a
/// screen merely shows and hides still animates in.
class PlayOnEnable : public engine::Component {
public:
    engine::Ref<GenericAnimator> animator;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Play();

    /// Set while the animator's object is not yet active in the activation that woke this one up.
    bool pending = false;
};
