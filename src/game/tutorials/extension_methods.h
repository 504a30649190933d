#pragma once

#include "engine/events/multicast.h"

#include <utility>

namespace ExtensionMethods {

/// The input gate that every gated input source asks before it acts: true when nobody gates the
/// input, or when any gate lets it through. The gates are asked in the order they joined and the
/// asking stops at the first that passes, so later gates may not be asked at all.
template <class... Args> bool PassesInvocationList(const engine::Predicate<Args...>& hooks, Args... input)
{
    const auto gates = hooks.Invocations();
    if (gates.empty())
        return true;
    for (const auto& gate : gates)
        if (gate(input...))
            return true;
    return false;
}

} // namespace ExtensionMethods
