/*
 * Keeps one state per bus, whose volume either jumps or slides linearly from one value to another.
 * TransitionTo only records the end points and the start time of a slide; Update works out the
 * volume from the time its caller passes in, so it has to be called regularly for a slide to
 * progress.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

namespace engine::audio {

std::string_view BusName(Bus bus)
{
    return bus == Bus::Sfx ? "SFX" : "Music";
}

std::optional<Bus> BusNamed(std::string_view name)
{
    for (Bus bus : {Bus::Sfx, Bus::Music})
        if (BusName(bus) == name)
            return bus;
    return std::nullopt;
}

void Mixer::SetVolume(Bus bus, float volume)
{
    BusState& s = State(bus);
    s.volume = std::clamp(volume, 0.0f, 1.0f);
    // Without this the next Update would overwrite the new volume with the running transition's
    // value.
    s.moving = false;
}

bool Mixer::SetFloat(std::string_view parameter, float value)
{
    const auto bus = BusNamed(parameter);
    if (!bus)
        return false;
    SetVolume(*bus, value);
    return true;
}

std::optional<float> Mixer::GetFloat(std::string_view parameter) const
{
    const auto bus = BusNamed(parameter);
    if (!bus)
        return std::nullopt;
    return Volume(*bus);
}

void Mixer::Rest()
{
    for (Bus bus : {Bus::Sfx, Bus::Music})
        SetVolume(bus, 1);
}

void Mixer::AddSnapshot(MixerSnapshot snapshot)
{
    // The name is copied, not moved, so the stored snapshot keeps its own.
    std::string key = snapshot.name;
    snapshots.insert_or_assign(std::move(key), std::move(snapshot));
}

bool Mixer::TransitionTo(std::string_view snapshot, float seconds, double now)
{
    const auto it = snapshots.find(snapshot);
    if (it == snapshots.end())
        return false;
    for (const auto& [bus, volume] : it->second.volumes) {
        BusState& s = State(bus);
        // Starts from the present volume, so interrupting a transition causes no jump.
        s.from = s.volume;
        s.to = std::clamp(volume, 0.0f, 1.0f);
        s.start = now;
        s.duration = std::max(0.0f, seconds);
        s.moving = true;
    }
    Update(now);
    return true;
}

void Mixer::Update(double now)
{
    for (BusState& s : buses) {
        if (!s.moving)
            continue;
        // Zero duration counts as finished, which avoids dividing by zero. Started at 10 for 4
        // seconds, time 11 gives 0.25, so a move from 1 to 0 stands at 0.75.
        const double t = s.duration <= 0 ? 1.0 : std::clamp((now - s.start) / s.duration, 0.0, 1.0);
        s.volume = s.from + (s.to - s.from) * static_cast<float>(t);
        if (t >= 1.0)
            s.moving = false;
    }
}

} // namespace engine::audio
