#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace engine::audio {

/// Seconds of sound in a RIFF/WAVE file, from its format and data chunks; none when the bytes
/// are not a PCM wave file that can be measured.
std::optional<double> WaveLength(std::span<const std::byte> bytes);

/// Seconds from the start of a standard MIDI file to its last event, following every tempo change;
/// none when the bytes are not a well-formed MIDI file.
std::optional<double> MidiLength(std::span<const std::byte> bytes);

} // namespace engine::audio
