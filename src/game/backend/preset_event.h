#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"

namespace backend {

/// A process-wide event that starts with one handler of its own, so that handler always runs first and later
/// listeners join behind it. Keep it in an engine::Static so it resets with the engine.
template <auto Preset, class... Args> class PresetEvent {
public:
    PresetEvent()
    {
        event.Add(&owner, [](Args... args) { Preset(args...); });
    }
    PresetEvent(const PresetEvent&) = delete;
    PresetEvent& operator=(const PresetEvent&) = delete;

    engine::Event<Args...>& Event() { return event; }

private:
    engine::Trackable owner;
    engine::Event<Args...> event;
};

/// An event whose preset handler does nothing, so raising it without listeners is harmless.
template <class... Args> void Ignore(Args...) {}

} // namespace backend
