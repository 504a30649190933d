#pragma once

#include "engine/events/multicast.h"
#include "game/tutorials/framework/stencil_parameter.h"

#include <span>

namespace KTR::Tutorials {

/// The class-wide set of items that may take input while a tutorial gates it. While the gate is on,
/// an input passes only when its family's masker finds an equal parameter in the set; inputs whose
/// family has no subscribed masker are not gated.
class TouchMasker {
public:
    static const StencilParameterSet& Stencil();
    static bool IsStenciled();
    static bool IsActive();
    static void SetIsActive(bool value);

    /// Adds the parameter (an equal one already present leaves the set unchanged) and turns the gate on.
    static void AddStencil(StencilParameterPtr parameter);
    /// Removes one parameter equal to `parameter`.
    static void RemoveStencil(const StencilParameterPtr& parameter);
    /// Raises OnClearStencils (each family removes its own parameters), then turns the gate off.
    static void ClearStencils();
    /// Turns the gate on, then hands each parameter to its family's touch masker in order.
    static void ApplyTouchStencil(std::span<const StencilParameterPtr> parameters);

    static engine::Event<>& OnClearStencils();
};

} // namespace KTR::Tutorials
