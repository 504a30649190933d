#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

enum class ClipKind { Wave, Midi };

/// A baked sound file, known by its name (the file name without extension).
struct ClipInfo {
    std::string name;
    std::filesystem::path path;
    ClipKind kind = ClipKind::Wave;
    /// Seconds of one pass, measured from the file itself.
    double length = 0;
};

/// Every clip of the baked content folder, by name. Lengths are measured when the folder is read,
/// so they are known whether or not any sound can be heard.
class ClipLibrary {
public:
    /// Reads every .wav and .mid below `folder`. Returns the problems found (unreadable files,
    /// names used twice); the good clips are kept either way.
    std::vector<std::string> Scan(const std::filesystem::path& folder);

    /// Adds or replaces a clip; returns false (and keeps nothing) when the file cannot be measured.
    bool Add(const std::filesystem::path& file, std::string* problem = nullptr);

    const ClipInfo* Find(std::string_view name) const;
    int Count() const { return static_cast<int>(clips.size()); }
    const std::map<std::string, ClipInfo, std::less<>>& Clips() const { return clips; }

private:
    std::map<std::string, ClipInfo, std::less<>> clips;
};

} // namespace engine::audio
