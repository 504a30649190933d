/*
 * Keeps one shared gate for touch input: a set of permitted parameters and a separate on/off flag.
 * The two are independent, so the gate can be on with an empty set, and removing the last
 * parameter does not turn it off.
 */
#include "game/tutorials/framework/touch_masker.h"

#include "engine/scene/statics.h"

namespace KTR::Tutorials {

namespace {

struct TouchState {
    StencilParameterSet stencil;
    bool isActive = false;
    engine::Event<> onClearStencils;
};

engine::Static<TouchState> touch;

} // namespace

const StencilParameterSet& TouchMasker::Stencil()
{
    return touch->stencil;
}

bool TouchMasker::IsStenciled()
{
    return !touch->stencil.empty();
}

bool TouchMasker::IsActive()
{
    return touch->isActive;
}

void TouchMasker::SetIsActive(bool value)
{
    touch->isActive = value;
}

void TouchMasker::AddStencil(StencilParameterPtr parameter)
{
    // A null parameter adds nothing but still turns the gate on.
    if (parameter)
        touch->stencil.insert(std::move(parameter));
    touch->isActive = true;
}

void TouchMasker::RemoveStencil(const StencilParameterPtr& parameter)
{
    touch->stencil.erase(parameter);
}

void TouchMasker::ClearStencils()
{
    // Raised first, so listeners that ask IsActive during the cleanup still see the flag as it
    // was.
    touch->onClearStencils.Raise();
    touch->isActive = false;
}

void TouchMasker::ApplyTouchStencil(std::span<const StencilParameterPtr> parameters)
{
    touch->isActive = true;
    for (const auto& parameter : parameters)
        if (parameter)
            parameter->ApplyTouchStencil();
}

engine::Event<>& TouchMasker::OnClearStencils()
{
    return touch->onClearStencils;
}

} // namespace KTR::Tutorials
