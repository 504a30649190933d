/*
 * Builds the index of sound clips by name and stores how long each one lasts. Scan gathers the
 * files, sorts them and passes each new name to Add, which reads the whole file and has it
 * measured as MIDI or WAVE. Only a clip with a known length enters the map that Find searches.
 */
#include "engine/audio/clip_library.h"

#include "engine/audio/clip_measure.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/std.h>
#include <fstream>
#include <iterator>

namespace engine::audio {
namespace {

// A file that cannot be opened gives an empty vector, which the measuring functions reject, so Add
// needs no separate check for it.
std::vector<std::byte> ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> out(chars.size());
    std::ranges::transform(chars, out.begin(), [](char c) { return static_cast<std::byte>(c); });
    return out;
}

} // namespace

std::vector<std::string> ClipLibrary::Scan(const std::filesystem::path& folder)
{
    std::vector<std::string> problems;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        problems.push_back(fmt::format("sound folder {} not found", folder));
        return problems;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        // The comparison is case-sensitive: "door.WAV" is passed over without a problem being
        // reported.
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".wav" || ext == ".mid"))
            files.push_back(entry.path());
    }
    std::ranges::sort(files); // the same clip wins on every machine
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        // This check is needed because Add replaces an existing entry. The name leaves out folder
        // and extension, so "a/door.wav" and "b/door.mid" collide and the first in path order
        // stays. Clips from an earlier Scan or Add count as well.
        if (const ClipInfo* old = Find(name)) {
            problems.push_back(fmt::format("clip name {} used by {} and {}; keeping the first", name, old->path, file));
            continue;
        }
        std::string problem;
        if (!Add(file, &problem))
            problems.push_back(problem);
    }
    return problems;
}

bool ClipLibrary::Add(const std::filesystem::path& file, std::string* problem)
{
    const bool midi = file.extension() == ".mid";
    const auto bytes = ReadAll(file);
    const auto length = midi ? MidiLength(bytes) : WaveLength(bytes);
    if (!length) {
        if (problem)
            *problem = fmt::format("{}: not a readable {} file", file, midi ? "MIDI" : "WAVE");
        return false;
    }
    ClipInfo info{file.stem().string(), file, midi ? ClipKind::Midi : ClipKind::Wave, *length};
    // Replacing assigns into the existing entry, so a pointer that Find returned earlier stays
    // valid but then shows the new data.
    clips.insert_or_assign(info.name, std::move(info));
    return true;
}

const ClipInfo* ClipLibrary::Find(std::string_view name) const
{
    // The map's std::less<> lets it compare with a string_view directly, without building a
    // std::string.
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

} // namespace engine::audio
