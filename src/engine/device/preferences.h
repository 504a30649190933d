#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The folder where the game keeps its own files (preferences, local saves). The app sets it at
/// start-up; by default it is $XDG_DATA_HOME/tavorin, or ~/.local/share/tavorin.
std::filesystem::path DataPath();
void SetDataPath(std::filesystem::path folder);

/// Small named settings of this device: integers, floats and texts, kept in "preferences.json" in
/// the data folder.
///
/// Changes are written at the end of the frame in which they happened (several changes make one
/// write), or at once by Save(). A write goes to a temporary file that is synced and then renamed
/// over the old one, so a crash leaves either the old or the new file. A damaged file is moved
/// aside as "preferences.json.damaged" (numbered when that name is taken) with a warning, and the game starts
/// with defaults. The device identity is not kept here alone (see device_id.h).
class Preferences {
public:
    Preferences();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool Has(std::string_view key) const;

    /// The stored value, or `fallback` when the key is missing or holds another kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// Stores a value; a key holds one kind at a time, so setting another kind replaces it.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes pending changes now. Returns false (and keeps them pending) when the write failed.
    bool Save();
    /// Whether there are changes not yet written.
    bool Dirty() const;

    /// Where the damaged file found at start was moved, or an empty path when it was read (or missing).
    std::filesystem::path SetAside() const;

    /// The file in use.
    std::filesystem::path File() const;

private:
    struct State;
    State& Loaded() const;
    void Changed();

    std::unique_ptr<State> state;
};

/// The process-wide preferences, read from the data folder on first use.
Preferences& Prefs();

} // namespace engine
