#include "engine/audio/clip_measure.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace engine::audio {
namespace {

class Bytes {
public:
    Bytes& Text(const char* s)
    {
        while (*s)
            data.push_back(static_cast<std::byte>(*s++));
        return *this;
    }
    Bytes& Raw(std::initializer_list<int> values)
    {
        for (int v : values)
            data.push_back(static_cast<std::byte>(v));
        return *this;
    }
    Bytes& Le(std::uint32_t v, int count)
    {
        for (int i = 0; i < count; ++i)
            data.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& Be(std::uint32_t v, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            data.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    std::vector<std::byte> data;
};

std::vector<std::byte> Wave(std::uint32_t byteRate, std::uint32_t dataBytes, bool extraChunk)
{
    Bytes b;
    b.Text("RIFF").Le(0, 4).Text("WAVE");
    b.Text("fmt ").Le(16, 4).Le(1, 2).Le(1, 2).Le(byteRate / 2, 4).Le(byteRate, 4).Le(2, 2).Le(16, 2);
    if (extraChunk)
        b.Text("LIST").Le(3, 4).Raw({1, 2, 3, 0}); // odd size, padded
    b.Text("data").Le(dataBytes, 4);
    b.data.resize(b.data.size() + dataBytes);
    return b.data;
}

// One track at 480 ticks a quarter: a quarter at 120 bpm, a tempo change to 240 bpm at tick 960,
// running status, a one-byte program change and a sysex, ending at tick 1920.
std::vector<std::byte> Midi()
{
    Bytes track;
    track.Raw({0x00, 0xFF, 0x51, 0x03}).Be(500000, 3);
    track.Raw({0x00, 0xC0, 0x05});             // program change: one data byte
    track.Raw({0x00, 0x90, 60, 100});          // note on
    track.Raw({0x83, 0x60, 60, 0});            // 480 ticks later, running status note off
    track.Raw({0x00, 0xF0, 0x02, 0x7E, 0xF7}); // sysex
    track.Raw({0x83, 0x60, 0xFF, 0x51, 0x03}).Be(250000, 3);
    track.Raw({0x87, 0x40, 0xFF, 0x2F, 0x00}); // 960 ticks later: end of track
    Bytes file;
    file.Text("MThd").Be(6, 4).Be(0, 2).Be(1, 2).Be(480, 2);
    file.Text("MTrk").Be(static_cast<std::uint32_t>(track.data.size()), 4);
    file.data.insert(file.data.end(), track.data.begin(), track.data.end());
    return file.data;
}

TEST(ClipMeasure, WaveLengthFollowsFormatAndSkipsOtherChunks)
{
    EXPECT_DOUBLE_EQ(*WaveLength(Wave(88200, 88200, false)), 1.0);
    EXPECT_DOUBLE_EQ(*WaveLength(Wave(88200, 44100, true)), 0.5);

    auto cut = Wave(88200, 88200, false);
    cut.resize(cut.size() - 44100); // a header that claims more than the file holds
    EXPECT_DOUBLE_EQ(*WaveLength(cut), 0.5);
}

TEST(ClipMeasure, MidiLengthFollowsTempoChanges)
{
    // 960 ticks at 0.5 s a quarter, then 960 at 0.25 s a quarter.
    EXPECT_DOUBLE_EQ(*MidiLength(Midi()), 1.5);
}

TEST(ClipMeasure, BrokenFilesHaveNoLength)
{
    auto midi = Midi();
    midi.resize(midi.size() - 6);
    auto wave = Wave(88200, 100, false);
    wave.resize(30);
    const std::vector<std::vector<std::byte>> broken = {{}, Bytes().Text("RIFF").data, wave};
    for (const auto& bytes : broken)
        EXPECT_FALSE(WaveLength(bytes)) << bytes.size();
    EXPECT_FALSE(MidiLength(midi));
    EXPECT_FALSE(MidiLength(Wave(88200, 100, false)));
}

} // namespace
} // namespace engine::audio
