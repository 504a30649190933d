/*
 * Works out the playing time of WAVE and MIDI data from its bytes alone, without decoding any
 * sound. Both entry points walk the file's chunks with Reader, whose failure flag stays set, so a
 * group of reads can be checked once at the end. WaveLength divides the data size by the byte
 * rate. MidiLength scans each track for its last tick and its tempo changes, then converts ticks
 * to seconds.
 */
#include "engine/audio/clip_measure.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>

namespace engine::audio {
namespace {

/// Reads bytes with bounds checks; a read past the end marks the reader failed.
class Reader {
public:
    explicit Reader(std::span<const std::byte> bytes) : bytes(bytes) {}

    bool Ok() const { return ok; }
    std::size_t Offset() const { return at; }
    // Reports 0 after a failure, so loops that run while bytes are left stop by themselves.
    std::size_t Left() const { return ok ? bytes.size() - at : 0; }

    std::uint32_t Byte()
    {
        if (at >= bytes.size()) {
            ok = false;
            return 0;
        }
        return std::to_integer<std::uint32_t>(bytes[at++]);
    }
    // The bytes 01 E0 read with a count of 2 give 480. At most four bytes fit the result.
    std::uint32_t BigEndian(int count)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i)
            v = (v << 8) | Byte();
        return v;
    }
    std::uint32_t LittleEndian(int count)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i)
            v |= Byte() << (8 * i);
        return v;
    }
    /// A MIDI variable-length quantity (at most four bytes).
    std::uint32_t VarLength()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            // Each byte carries seven bits, and a set top bit means another follows: 81 48 gives 1
            // * 128 + 72 = 200. A fourth byte that still has the bit set fails the reader.
            const std::uint32_t b = Byte();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return v;
        }
        ok = false;
        return v;
    }
    // A tag that differs is still consumed and leaves the reader ok; only too few bytes mark it
    // failed.
    bool Tag(std::string_view tag)
    {
        if (Left() < tag.size())
            return ok = false;
        const bool same = std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
        at += tag.size();
        return same;
    }
    void Skip(std::size_t count)
    {
        if (count > Left())
            ok = false;
        else
            at += count;
    }
    // Moves this reader past the whole block, whatever the returned one goes on to read, so
    // unknown extra fields in a block do no harm.
    Reader Sub(std::size_t count)
    {
        if (count > Left()) {
            ok = false;
            return Reader({});
        }
        Reader r(bytes.subspan(at, count));
        at += count;
        return r;
    }

private:
    std::span<const std::byte> bytes;
    std::size_t at = 0;
    bool ok = true;
};

// What one track adds to the length: the tick of its last event and the tempo changes in it.
struct MidiTrackScan {
    std::uint64_t endTick = 0;
    std::map<std::uint64_t, std::uint32_t> tempos; // tick -> microseconds per quarter note
    bool ok = true;
};

// Walks the events only to keep in step with the stream; notes themselves are not kept. Event
// times are stored as distances from the event before, hence the running sum in `tick`.
MidiTrackScan ScanTrack(Reader r)
{
    MidiTrackScan scan;
    std::uint64_t tick = 0;
    std::uint32_t status = 0;
    while (r.Left() > 0) {
        tick += r.VarLength();
        std::uint32_t b = r.Byte();
        if (b == 0xFF) {
            const std::uint32_t type = r.Byte();
            const std::uint32_t length = r.VarLength();
            // Tempo event: the bytes 07 A1 20 give 500000 microseconds per quarter note. Two in
            // one track at the same tick leave the later one.
            if (type == 0x51 && length == 3)
                scan.tempos[tick] = r.BigEndian(3);
            else
                r.Skip(length);
            // Set before the end-of-track test, so silence between the last note and the end
            // marker counts towards the length.
            scan.endTick = tick;
            if (type == 0x2F)
                break;
            continue;
        }
        if (b == 0xF0 || b == 0xF7) {
            r.Skip(r.VarLength());
            scan.endTick = tick;
            continue;
        }
        // An event may leave out its status byte and reuse the last one. In that case `b` already
        // is the first data byte, so nothing more is read for it here.
        if (b & 0x80) {
            status = b;
            b = r.Byte();
        } else if (status == 0) {
            scan.ok = false; // running status before any status byte
            return scan;
        }
        (void)b; // first data byte
        const std::uint32_t kind = status & 0xF0;
        // Program change (C0) and channel pressure (D0) have one data byte; other channel messages
        // have two.
        if (kind != 0xC0 && kind != 0xD0)
            r.Byte();
        scan.endTick = tick;
    }
    scan.ok = r.Ok();
    return scan;
}

} // namespace

std::optional<double> WaveLength(std::span<const std::byte> bytes)
{
    Reader r(bytes);
    if (!r.Tag("RIFF"))
        return std::nullopt;
    r.LittleEndian(4);
    if (!r.Tag("WAVE"))
        return std::nullopt;
    std::uint32_t byteRate = 0;
    // A chunk header takes 8 bytes, so a shorter remainder at the end is ignored.
    while (r.Ok() && r.Left() >= 8) {
        const std::uint32_t id = r.BigEndian(4);
        const std::uint32_t size = r.LittleEndian(4);
        if (id == 0x666D7420) { // "fmt "
            Reader f = r.Sub(size);
            f.LittleEndian(2); // format
            f.LittleEndian(2); // channels
            f.LittleEndian(4); // sample rate
            byteRate = f.LittleEndian(4);
            if (!f.Ok() || byteRate == 0)
                return std::nullopt;
            // Chunks are padded to an even size and the pad byte is not part of `size`: a chunk of
            // 5 bytes takes up 6.
            r.Skip(size & 1);
        } else if (id == 0x64617461) { // "data"
            // Without a byte rate from an earlier format chunk, the data size cannot be turned
            // into time.
            if (byteRate == 0)
                return std::nullopt;
            // A streamed file may claim more data than it holds; measure what is there.
            const std::size_t held = std::min<std::size_t>(size, r.Left());
            // With 176400 bytes a second, 352800 bytes last 2 seconds. An empty data chunk gives
            // 0.0, not an empty result.
            return static_cast<double>(held) / byteRate;
        } else {
            r.Skip(size + (size & 1));
        }
    }
    return std::nullopt;
}

std::optional<double> MidiLength(std::span<const std::byte> bytes)
{
    Reader r(bytes);
    if (!r.Tag("MThd"))
        return std::nullopt;
    Reader header = r.Sub(r.BigEndian(4));
    header.BigEndian(2); // format
    const std::uint32_t trackCount = header.BigEndian(2);
    const std::uint32_t division = header.BigEndian(2);
    if (!header.Ok() || division == 0)
        return std::nullopt;

    std::uint64_t endTick = 0;
    std::map<std::uint64_t, std::uint32_t> tempos;
    for (std::uint32_t i = 0; i < trackCount; ++i) {
        if (!r.Tag("MTrk"))
            return std::nullopt;
        const MidiTrackScan scan = ScanTrack(r.Sub(r.BigEndian(4)));
        // Both checks are needed: when a track claims more bytes than remain, Sub returns an empty
        // reader that scans as ok, and only `r` shows the failure.
        if (!scan.ok || !r.Ok())
            return std::nullopt;
        // Tracks are taken as playing together, so the longest decides. insert keeps entries
        // already present, so at equal ticks the tempo of the earlier track wins.
        endTick = std::max(endTick, scan.endTick);
        tempos.insert(scan.tempos.begin(), scan.tempos.end());
    }

    // Here ticks have a fixed duration and tempo plays no part. For E7 28, fps is 256 - 231 = 25
    // with 40 ticks per frame, so 3000 ticks last 3 seconds.
    if (division & 0x8000) {
        // SMPTE time: frames per second in the high byte (negative), ticks per frame in the low.
        const int fps = 256 - static_cast<int>((division >> 8) & 0xFF);
        const int perFrame = static_cast<int>(division & 0xFF);
        if (fps <= 0 || perFrame <= 0)
            return std::nullopt;
        return static_cast<double>(endTick) / (fps * perFrame);
    }

    double seconds = 0;
    std::uint64_t tick = 0;
    std::uint32_t tempo = 500000; // 120 beats a minute until told otherwise
    // Adds up the stretches between tempo changes, in tick order. With division 480, a change to
    // 250000 at tick 960 and the end at 1920, the sum is 1.0 + 0.5 = 1.5 seconds.
    for (const auto& [at, value] : tempos) {
        // A change at or after the end has no effect on the length; stopping here also keeps
        // `endTick - tick` from wrapping below zero.
        if (at >= endTick)
            break;
        seconds += static_cast<double>(at - tick) * tempo / 1e6 / division;
        tick = at;
        tempo = value;
    }
    seconds += static_cast<double>(endTick - tick) * tempo / 1e6 / division;
    return seconds;
}

} // namespace engine::audio
