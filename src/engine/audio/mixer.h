#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::audio {

/// The two mixer buses every sound goes through.
enum class Bus { Sfx, Music };

/// "SFX" or "Music".
std::string_view BusName(Bus bus);
std::optional<Bus> BusNamed(std::string_view name);

/// A named set of bus volumes the mixer can move to over time.
struct MixerSnapshot {
    std::string name;
    std::map<Bus, float> volumes;
};

/// Bus volumes and mutes. A volume is linear, 0 to 1; a muted bus is silent but keeps its volume.
/// Each bus volume is also an exposed parameter named after the bus, for data-driven changes.
class Mixer {
public:
    float Volume(Bus bus) const { return State(bus).volume; }
    /// Sets the volume at once, ending any snapshot transition of that bus.
    void SetVolume(Bus bus, float volume);
    bool Muted(Bus bus) const { return State(bus).muted; }
    void SetMuted(Bus bus, bool muted) { State(bus).muted = muted; }
    /// What the bus contributes to a sound: its volume, or 0 while muted.
    float Gain(Bus bus) const { return Muted(bus) ? 0.0f : Volume(bus); }

    /// Sets an exposed parameter by name; false for an unknown name.
    bool SetFloat(std::string_view parameter, float value);
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// Both buses back at full volume at once, ending any transition; mutes stay.
    void Rest();

    void AddSnapshot(MixerSnapshot snapshot);
    /// Moves the named buses of a snapshot to its volumes over `seconds` (at once for 0);
    /// false, changing nothing, for an unknown snapshot.
    bool TransitionTo(std::string_view snapshot, float seconds, double now);
    /// Advances snapshot transitions to `now` (real seconds).
    void Update(double now);

private:
    struct BusState {
        float volume = 1;
        bool muted = false;
        bool moving = false;
        float from = 1, to = 1;
        double start = 0, duration = 0;
    };
    BusState& State(Bus bus) { return buses[static_cast<std::size_t>(bus)]; }
    const BusState& State(Bus bus) const { return buses[static_cast<std::size_t>(bus)]; }

    std::array<BusState, 2> buses{};
    std::map<std::string, MixerSnapshot, std::less<>> snapshots;
};

} // namespace engine::audio
