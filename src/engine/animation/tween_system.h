#pragma once

#include "engine/scene/world.h"

#include <memory>
#include <vector>

namespace engine::anim {

namespace detail {
class TweenCore;
}

/// Runs every tween once a frame, after scripts and destruction, so a tween whose owner went this
/// frame never runs again. Added to the world the first time a tween is made.
class TweenSystem final : public System {
public:
    TweenSystem() = default;
    ~TweenSystem() override;

    static TweenSystem& Get();

    /// Takes a new tween; it first moves on the next update, never inside the call that made it.
    detail::TweenCore& Adopt(std::unique_ptr<detail::TweenCore> tween);
    /// Hands a tween over to a sequence.
    std::unique_ptr<detail::TweenCore> Release(detail::TweenCore& tween);

    /// Tweens alive, sequences counted once.
    int Count() const;

    void LateFrame() override;

private:
    std::vector<std::unique_ptr<detail::TweenCore>> tweens;
    std::vector<std::unique_ptr<detail::TweenCore>> added;
};

} // namespace engine::anim
