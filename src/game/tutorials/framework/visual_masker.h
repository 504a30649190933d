#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"
#include "game/tutorials/framework/stencil_parameter.h"

#include <functional>

namespace KTR::Tutorials {

class MenuMask;

/// The class-wide set of items that stay visible through the tutorial's dark mask, and the mask
/// itself, obtained from the factory that the scene's mask spawner registers.
class VisualMasker {
public:
    using MaskFactory = std::function<engine::Ref<MenuMask>()>;

    static const StencilParameterSet& Stencil();
    static bool IsStenciled();
    /// A mask is present and not destroyed.
    static bool IsMasked();
    static engine::Ref<MenuMask> Mask();

    static void AddStencil(StencilParameterPtr parameter);
    static void RemoveStencil(const StencilParameterPtr& parameter);
    /// Raises OnClearStencils: each family undoes its own stencils and removes its parameters.
    static void ClearStencils();
    /// Obtains a mask when there is no live one, then fades it in.
    static void ShowMask();
    /// Obtains a mask when there is no live one, then fades it out.
    static void HideMask();

    /// The factory of masks; an empty one leaves ShowMask and HideMask without a mask.
    static void SetRequestMaskInstance(MaskFactory factory);
    static void ClearRequestMaskInstance();

    static engine::Event<>& OnClearStencils();

private:
    static MenuMask* LiveMask();
};

} // namespace KTR::Tutorials
