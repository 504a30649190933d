#pragma once

#include "engine/animation/tween.h"

namespace KTR::Tutorials {

/// The fade that every tutorial mask plays: `value` from where it stands to `intensity` over `duration`,
/// reported to `updated` on each step, to `shown` when it completes forward and to `hidden` when played back
/// to its start, and to `killed` when it is killed. It starts paused and is kept once complete, so that it plays
/// either way again; it ends with `owner`.
template <class C>
engine::anim::Tween MaskFade(C& owner, float& value, float intensity, float duration, void (C::*updated)(),
                             void (C::*shown)(), void (C::*hidden)(), void (C::*killed)())
{
    return engine::anim::To<float>(
               owner, [&value] { return value; }, [&value](float v) { value = v; }, intensity, duration)
        .SetAutoKill(false)
        .OnUpdate(&owner, updated)
        .OnComplete(&owner, shown)
        .OnRewind(&owner, hidden)
        .OnKill(&owner, killed)
        .Pause();
}

} // namespace KTR::Tutorials
