/*
 * Holds the tutorial mask's shared state: the parameters kept visible, the mask, its factory and
 * the clear event. ShowMask and HideMask both go through LiveMask, which makes a mask when needed,
 * so a factory has to be registered before either can have an effect. Other code changes the set
 * through AddStencil and RemoveStencil.
 */
#include "game/tutorials/framework/visual_masker.h"

#include "engine/scene/statics.h"
#include "game/tutorials/framework/menu_mask.h"

#include <spdlog/spdlog.h>

namespace KTR::Tutorials {

namespace {

struct VisualState {
    StencilParameterSet stencil;
    engine::Ref<MenuMask> mask;
    engine::Event<> onClearStencils;
    VisualMasker::MaskFactory requestMaskInstance;
};

engine::Static<VisualState> visual;

} // namespace

const StencilParameterSet& VisualMasker::Stencil()
{
    return visual->stencil;
}

bool VisualMasker::IsStenciled()
{
    return !visual->stencil.empty();
}

bool VisualMasker::IsMasked()
{
    return static_cast<bool>(visual->mask);
}

engine::Ref<MenuMask> VisualMasker::Mask()
{
    return visual->mask;
}

void VisualMasker::AddStencil(StencilParameterPtr parameter)
{
    if (parameter)
        visual->stencil.insert(std::move(parameter));
}

void VisualMasker::RemoveStencil(const StencilParameterPtr& parameter)
{
    visual->stencil.erase(parameter);
}

void VisualMasker::ClearStencils()
{
    // Doesn't touch the set itself; with no subscribers, the parameters stay where they are.
    visual->onClearStencils.Raise();
}

MenuMask* VisualMasker::LiveMask()
{
    // Reached on first use and again once the earlier mask is destroyed; a live mask is reused, so
    // the factory isn't called twice for it.
    if (!visual->mask) {
        if (!visual->requestMaskInstance) {
            spdlog::warn("No mask spawner is active: the tutorial mask is not shown");
            return nullptr;
        }
        visual->mask = visual->requestMaskInstance();
    }
    return visual->mask ? visual->mask.Get() : nullptr;
}

void VisualMasker::ShowMask()
{
    if (MenuMask* mask = LiveMask())
        mask->Play();
}

void VisualMasker::HideMask()
{
    if (MenuMask* mask = LiveMask())
        mask->PlayReverse();
}

void VisualMasker::SetRequestMaskInstance(MaskFactory factory)
{
    visual->requestMaskInstance = std::move(factory);
}

void VisualMasker::ClearRequestMaskInstance()
{
    visual->requestMaskInstance = nullptr;
}

engine::Event<>& VisualMasker::OnClearStencils()
{
    return visual->onClearStencils;
}

} // namespace KTR::Tutorials
