/*
 * Keeps three JSON objects in memory, one for each kind of value, and mirrors them to one file.
 * Loaded() creates the state and reads the file on first use; setters then change the objects and
 * call Changed(), which marks them dirty and gives the current world a PreferencesWriter. That
 * system saves in LateFrame, and the destructor saves what is still pending. SetDataPath has to
 * come before the first access, because the file's path is fixed when the state is created.
 */
#include "engine/device/preferences.h"

#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/assets/local_files.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"

#include <cstdlib>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr const char* fileName = "preferences.json";
constexpr const char* intSection = "int";
constexpr const char* floatSection = "float";
constexpr const char* stringSection = "string";

Static<std::optional<std::filesystem::path>> dataPath;
Static<Preferences> preferences;

std::filesystem::path DefaultDataPath()
{
    // A variable that is set but empty counts as unset; joined as it is, it would give the
    // relative path "tavorin".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tavorin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tavorin";
    return std::filesystem::current_path() / "tavorin-data";
}

/// Writes the frame's preference changes once, after everything else in the frame.
class PreferencesWriter final : public System {
public:
    void LateFrame() override
    {
        // A failed Save leaves the state dirty, so the write is tried again on the next frame.
        if (Prefs().Dirty())
            Prefs().Save();
    }
};

} // namespace

std::filesystem::path DataPath()
{
    // The default is worked out once and kept, so later changes to the environment do not move the
    // folder.
    if (!*dataPath)
        *dataPath = DefaultDataPath();
    return **dataPath;
}

void SetDataPath(std::filesystem::path folder)
{
    *dataPath = std::move(folder);
}

struct Preferences::State {
    std::filesystem::path file;
    json::object ints;
    json::object floats;
    json::object strings;
    std::filesystem::path setAside;
    bool dirty = false;

    void MoveAside(const std::string& why)
    {
        const std::filesystem::path aside = assets::SetAside(file, "damaged");
        // Even when it cannot be moved, the earlier values are lost to this run.
        setAside = aside.empty() ? file : aside;
        spdlog::warn("preferences: {} is damaged ({}); {}, starting with defaults", file.string(), why,
                     aside.empty() ? std::string("it cannot be moved aside")
                                   : "moved aside as " + aside.filename().string());
    }

    void Read()
    {
        std::error_code ec;
        // A missing file is an ordinary first run: there is no warning and setAside stays empty.
        // The error_code overload reports a failed lookup as false instead of throwing.
        if (!std::filesystem::exists(file, ec))
            return;
        std::string error;
        const auto text = assets::ReadTextFile(file, error);
        if (!text) {
            MoveAside(error);
            return;
        }
        const json::Parsed parsed = json::Parse(*text);
        if (!parsed) {
            MoveAside(parsed.error);
            return;
        }
        const json::value* i = json::Find(parsed.result, intSection);
        const json::value* f = json::Find(parsed.result, floatSection);
        const json::value* s = json::Find(parsed.result, stringSection);
        // All three sections are checked before the first is copied, so a damaged record never
        // leaves the state half filled. A section that is absent is accepted and stays empty.
        if (!parsed.result.is_object() || (i && !i->is_object()) || (f && !f->is_object()) || (s && !s->is_object())) {
            MoveAside("not a preferences record");
            return;
        }
        if (i)
            ints = i->get_object();
        if (f)
            floats = f->get_object();
        if (s)
            strings = s->get_object();
    }

    // Clears the key from every kind, which is how setters keep it in one section: SetInt("a", 1)
    // followed by SetString("a", "x") leaves "a" in strings alone.
    void Erase(std::string_view key)
    {
        const boost::json::string_view k(key.data(), key.size());
        ints.erase(k);
        floats.erase(k);
        strings.erase(k);
    }
};

Preferences::Preferences() = default;

Preferences::~Preferences()
{
    // Preferences that were never used have no state, and destroying them touches no file.
    if (state && state->dirty)
        Save();
}

Preferences::State& Preferences::Loaded() const
{
    if (!state) {
        // The const getters load lazily as well, so the state is created through a cast.
        auto& self = const_cast<Preferences&>(*this);
        self.state = std::make_unique<State>();
        self.state->file = DataPath() / fileName;
        self.state->Read();
    }
    return *state;
}

std::filesystem::path Preferences::SetAside() const
{
    return Loaded().setAside;
}

std::filesystem::path Preferences::File() const
{
    return Loaded().file;
}

bool Preferences::Has(std::string_view key) const
{
    const boost::json::string_view k(key.data(), key.size());
    const State& s = Loaded();
    return s.ints.contains(k) || s.floats.contains(k) || s.strings.contains(k);
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    // if_contains gives a null pointer for a missing key, which ends in the fallback without
    // adding an entry as operator[] would.
    return json::GetInt(Loaded().ints.if_contains(boost::json::string_view(key.data(), key.size()))).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const auto real = json::GetReal(Loaded().floats.if_contains(boost::json::string_view(key.data(), key.size())));
    return real ? static_cast<float>(*real) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto text = json::GetString(Loaded().strings.if_contains(boost::json::string_view(key.data(), key.size())));
    return text ? *text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    State& s = Loaded();
    s.Erase(key);
    s.ints[boost::json::string_view(key.data(), key.size())] = value;
    Changed();
}

void Preferences::SetFloat(std::string_view key, float value)
{
    State& s = Loaded();
    s.Erase(key);
    // A double holds every float exactly, so the widening itself changes nothing.
    s.floats[boost::json::string_view(key.data(), key.size())] = static_cast<double>(value);
    Changed();
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    State& s = Loaded();
    s.Erase(key);
    s.strings[boost::json::string_view(key.data(), key.size())] = boost::json::string_view(value.data(), value.size());
    Changed();
}

void Preferences::DeleteKey(std::string_view key)
{
    // Deleting an unknown key must not mark the state dirty, or it would cause a needless write.
    if (!Has(key))
        return;
    Loaded().Erase(key);
    Changed();
}

void Preferences::DeleteAll()
{
    State& s = Loaded();
    s.ints.clear();
    s.floats.clear();
    s.strings.clear();
    Changed();
}

bool Preferences::Dirty() const
{
    // Does not go through Loaded(), so asking never reads the file.
    return state && state->dirty;
}

void Preferences::Changed()
{
    // Uses state directly, so callers must have gone through Loaded() first, as each setter and
    // delete does.
    state->dirty = true;
    // The writer belongs to one world, so the first change in a new world adds another. Without a
    // world, the change waits for a direct Save or the destructor.
    if (World::Exists() && !World::Current().GetSystem<PreferencesWriter>())
        World::Current().AddSystem<PreferencesWriter>();
}

bool Preferences::Save()
{
    State& s = Loaded();
    json::object record;
    // The sections are copied, not moved, because they go on serving reads after the write.
    record[intSection] = s.ints;
    record[floatSection] = s.floats;
    record[stringSection] = s.strings;
    std::string error;
    if (!assets::WriteFileAtomically(s.file, json::Write(json::value(std::move(record))), error)) {
        spdlog::warn("preferences: cannot write {}: {}", s.file.string(), error);
        return false;
    }
    // Cleared only after the write has succeeded; the early return above keeps the changes
    // pending.
    s.dirty = false;
    return true;
}

Preferences& Prefs()
{
    return *preferences;
}

} // namespace engine
