/*
 * Turns names into playing voices and brings the audio output up to date once per frame. The
 * constructor scans the clips, then reads the definitions, whose aliases, groups, playlists and
 * snapshots are checked against those clips. Play resolves a name to a clip and Start adds a voice
 * for it, sounding at once or after a delay. BeginFrame then moves the mixer and the music on,
 * starts voices that are due, ends those that ran out and removes finished ones. Voices and music
 * keep time without an output too; they are just not heard.
 */
#include "engine/audio/sound_system.h"

#include "engine/assets/content.h"
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <spdlog/spdlog.h>
#include <sstream>

namespace engine::audio {
namespace {

std::filesystem::path DefaultFolder()
{
    return assets::ContentRoot() / "audio";
}

/// Reads one definitions document, collecting problems as "source: key: what".
class DefinitionReader {
public:
    // Keeps references and a view of the arguments, so a reader must not outlive them;
    // LoadDefinitionsText uses one as a temporary.
    DefinitionReader(SoundSystem& sound, std::string_view source, std::vector<std::string>& problems)
        : sound(sound), source(source), problems(problems)
    {
    }

    void Read(const boost::json::value& doc)
    {
        const auto* root = doc.if_object();
        if (!root) {
            Problem("", "expected an object");
            return;
        }
        // Sections are handled in the order the object holds them. A group or playlist that names
        // an alias therefore passes KnownClip only if the aliases were read before it.
        for (const auto& [key, value] : *root) {
            if (key == "aliases")
                Aliases(value);
            else if (key == "groups")
                Each(value, "groups", &DefinitionReader::Group);
            else if (key == "playlists")
                Each(value, "playlists", &DefinitionReader::Playlist);
            else if (key == "snapshots")
                Each(value, "snapshots", &DefinitionReader::Snapshot);
            else
                Problem(key, "unknown field");
        }
    }

private:
    void Problem(std::string_view key, std::string_view what)
    {
        problems.push_back(fmt::format("{}: {}: {}", source, key, what));
    }

    // Accepts aliases as well as clips, since it asks FindClip, and reports the name when neither
    // fits.
    bool KnownClip(const std::string& key, std::string_view clip)
    {
        if (sound.FindClip(clip))
            return true;
        Problem(key, fmt::format("unknown clip \"{}\"", clip));
        return false;
    }

    /// Calls `read` (a member of this reader or a callable) with each object of the list.
    template <class Read> void Each(const boost::json::value& list, std::string_view key, Read read)
    {
        // One entry of the wrong type does not end the loop: it is reported and the others are
        // still read. Only a value that is no list at all is given up as a whole.
        const auto* array = list.if_array();
        if (!array) {
            Problem(key, "expected a list");
            return;
        }
        for (std::size_t i = 0; i < array->size(); ++i) {
            // The index counts rejected entries too, so "groups[2]" is the third entry of the list
            // as written.
            const std::string where = fmt::format("{}[{}]", key, i);
            if (const auto* object = (*array)[i].if_object())
                std::invoke(read, *this, *object, where);
            else
                Problem(where, "expected an object");
        }
    }

    // Returns null after reporting the problem, for a missing field and for one of another type
    // alike, so callers just leave without a message of their own.
    const boost::json::string* Text(const boost::json::object& o, std::string_view field, const std::string& where)
    {
        const auto* v = o.if_contains(field);
        const auto* s = v ? v->if_string() : nullptr;
        if (!s)
            Problem(fmt::format("{}.{}", where, field), "expected a text");
        return s;
    }

    // Goes through all the fields even after a bad one, so a single load reports every unknown
    // name. Callers drop the whole entry when this returns false.
    bool OnlyFields(const boost::json::object& o, std::initializer_list<std::string_view> allowed,
                    const std::string& where)
    {
        bool ok = true;
        for (const auto& [key, value] : o)
            if (std::ranges::find(allowed, std::string_view(key)) == allowed.end()) {
                Problem(fmt::format("{}.{}", where, std::string_view(key)), "unknown field");
                ok = false;
            }
        return ok;
    }

    void Aliases(const boost::json::value& value)
    {
        const auto* object = value.if_object();
        if (!object) {
            Problem("aliases", "expected an object");
            return;
        }
        // Each alias stands alone: one with an unknown target is reported and left out, and the
        // rest are added.
        for (const auto& [alias, clip] : *object) {
            const std::string where = fmt::format("aliases.{}", std::string_view(alias));
            if (!clip.is_string())
                Problem(where, "expected a clip name");
            else if (KnownClip(where, clip.get_string()))
                sound.AddAlias(std::string(alias), std::string(clip.get_string()));
        }
    }

    // An unknown field, a missing name or a missing clip list rejects the group. Smaller mistakes
    // are reported but cost only themselves: an unknown clip is left out, a bad pick leaves the
    // mode at random, and a bad volume leaves it at 1.
    void Group(const boost::json::object& o, const std::string& where)
    {
        if (!OnlyFields(o, {"name", "clips", "pick", "volume", "playlists"}, where))
            return;
        const auto* name = Text(o, "name", where);
        const auto* list = o.if_contains("clips");
        if (!name || !list || !list->is_array()) {
            // Text has already reported a missing name, so the clip list is mentioned only when
            // the name was fine.
            if (name)
                Problem(where + ".clips", "expected a list of clip names");
            return;
        }
        std::vector<std::string> variations;
        for (const auto& c : list->get_array())
            if (!c.is_string())
                Problem(where + ".clips", "expected a clip name");
            else if (KnownClip(where + ".clips", c.get_string()))
                variations.emplace_back(c.get_string());
        PickMode mode = PickMode::Random;
        if (const auto* pick = o.if_contains("pick"))
            if (!pick->is_string() || !ParsePickMode(pick->get_string(), mode))
                Problem(where + ".pick", "expected random, random_no_repeat or sequential");
        float volume = 1;
        if (const auto* v = o.if_contains("volume")) {
            if (v->is_number())
                volume = static_cast<float>(v->to_number<double>());
            else
                Problem(where + ".volume", "expected a number");
        }
        SoundGroup group(std::string(*name), std::move(variations), mode, volume);
        // Playlists defined with a group join the music player and stay listed on the group.
        if (const auto* lists = o.if_contains("playlists")) {
            std::vector<std::string> names;
            Each(*lists, where + ".playlists",
                 [&](DefinitionReader&, const boost::json::object& entry, const std::string& at) {
                     // Playlist returns true only after finding a text under "name", so reading it
                     // again here cannot fail.
                     if (Playlist(entry, at))
                         names.emplace_back(entry.at("name").get_string());
                 });
            group.SetPlaylists(std::move(names));
        }
        sound.AddGroup(std::move(group));
    }

    // True means the playlist was handed to the music player. Tracks with mistakes are reported
    // and skipped, so the list may be shorter than written, or even empty.
    bool Playlist(const boost::json::object& o, const std::string& where)
    {
        if (!OnlyFields(o, {"name", "tracks", "advance"}, where))
            return false;
        const auto* name = Text(o, "name", where);
        const auto* tracks = o.if_contains("tracks");
        if (!name)
            return false;
        if (!tracks || !tracks->is_array()) {
            Problem(where + ".tracks", "expected a list");
            return false;
        }
        audio::Playlist list{std::string(*name), {}, false};
        if (const auto* advance = o.if_contains("advance"))
            list.advance = advance->is_bool() && advance->get_bool();
        const auto& array = tracks->get_array();
        for (std::size_t i = 0; i < array.size(); ++i) {
            const std::string at = fmt::format("{}.tracks[{}]", where, i);
            const auto* t = array[i].if_object();
            if (!t || !OnlyFields(*t, {"clip", "loop"}, at)) {
                if (!t)
                    Problem(at, "expected an object");
                continue;
            }
            const auto* clip = Text(*t, "clip", at);
            if (!clip || !KnownClip(at, *clip))
                continue;
            // A track loops unless the definition has a "loop" field that says otherwise.
            PlaylistTrack track{std::string(*clip), true};
            if (const auto* loop = t->if_contains("loop"))
                track.loop = loop->is_bool() && loop->get_bool();
            list.tracks.push_back(std::move(track));
        }
        sound.Playlists().Add(std::move(list));
        return true;
    }

    void Snapshot(const boost::json::object& o, const std::string& where)
    {
        if (!OnlyFields(o, {"name", "volumes"}, where))
            return;
        const auto* name = Text(o, "name", where);
        const auto* volumes = o.if_contains("volumes");
        if (!name)
            return;
        if (!volumes || !volumes->is_object()) {
            Problem(where + ".volumes", "expected an object of bus volumes");
            return;
        }
        // Buses that are not named stay out of the map, and a transition to this snapshot leaves
        // their volumes alone. Values are stored as written; the mixer clamps them to 0 to 1 when
        // the transition begins.
        MixerSnapshot snapshot{std::string(*name), {}};
        for (const auto& [busName, volume] : volumes->get_object()) {
            const auto bus = BusNamed(busName);
            if (!bus || !volume.is_number())
                Problem(fmt::format("{}.volumes.{}", where, std::string_view(busName)),
                        "expected SFX or Music with a number");
            else
                snapshot.volumes[*bus] = static_cast<float>(volume.to_number<double>());
        }
        sound.Mixer().AddSnapshot(std::move(snapshot));
    }

    SoundSystem& sound;
    std::string_view source;
    std::vector<std::string>& problems;
};

} // namespace

// --- voice -----------------------------------------------------------------------------------

void Voice::SetVolume(float value)
{
    // Only stores the value; a voice that is already sounding gets it from the next BeginFrame.
    volume = std::clamp(value, 0.0f, 1.0f);
}

void Voice::Stop()
{
    // A finished voice is skipped, so calling Stop twice does no harm, and one that no sound
    // system started has nothing to silence.
    if (!finished && system)
        system->Silence(*this);
}

// --- system ----------------------------------------------------------------------------------

SoundSystem::SoundSystem(Options options) : clock(World::Current().Clock()), playlists(clips, World::Current().Clock())
{
    // The definitions file is looked for in the same folder as the clips, so the default has to be
    // filled in before either is used.
    if (options.folder.empty())
        options.folder = DefaultFolder();
    // For any other option the output stays empty, which is why every use of it is guarded by a
    // check.
    if (options.output == audio::Output::Device)
        output = AudioOutput::Open(options.soundFonts);
    // Has to come before the definitions, because their clip names are looked up among the scanned
    // clips.
    problems = clips.Scan(options.folder);
    const auto definitions = options.folder / "sounds.json";
    // The definitions are optional: a folder without the file is no problem, while one that cannot
    // be read is reported by LoadDefinitions.
    if (std::filesystem::exists(definitions)) {
        auto more = LoadDefinitions(definitions);
        problems.insert(problems.end(), more.begin(), more.end());
    }
    for (const auto& p : problems)
        spdlog::error("sound: {}", p);
}

SoundSystem::~SoundSystem() = default;

SoundSystem* SoundSystem::Find()
{
    // The current world is asked for only when one exists; callers have to check the result for
    // null.
    return World::Exists() ? World::Current().GetSystem<SoundSystem>() : nullptr;
}

const ClipInfo* SoundSystem::FindClip(std::string_view name) const
{
    // An alias wins over a clip of the same name. Its target is looked up among the clips only, so
    // aliases do not chain.
    if (const auto it = aliases.find(name); it != aliases.end())
        return clips.Find(it->second);
    return clips.Find(name);
}

std::optional<double> SoundSystem::ClipLength(std::string_view name) const
{
    const ClipInfo* clip = FindClip(name);
    return clip ? std::optional(clip->length) : std::nullopt;
}

SoundHandle SoundSystem::Play(std::string_view name, PlayOptions options)
{
    // Groups are tried before aliases and clips, so a group hides a clip that shares its name. The
    // picked variation still goes through FindClip and may itself be an alias.
    if (const auto it = groups.find(name); it != groups.end()) {
        SoundGroup& group = it->second;
        const std::string& pick = group.Pick(World::Current().Random());
        const ClipInfo* clip = FindClip(pick);
        return clip ? Start(*clip, options, group.Volume()) : SoundHandle();
    }
    const ClipInfo* clip = FindClip(name);
    if (!clip) {
        spdlog::warn("sound {} not found", name);
        return {};
    }
    return Start(*clip, options, 1);
}

// Leaves the group's pick state alone, so asking for a fixed variation does not disturb the order
// or the no-repeat rule of Play.
SoundHandle SoundSystem::PlayVariation(std::string_view group, int index, PlayOptions options)
{
    const auto it = groups.find(group);
    if (it == groups.end())
        return {};
    const ClipInfo* clip = FindClip(it->second.At(index));
    return clip ? Start(*clip, options, it->second.Volume()) : SoundHandle();
}

SoundHandle SoundSystem::Start(const ClipInfo& clip, const PlayOptions& options, float groupVolume)
{
    auto v = std::make_unique<Voice>();
    v->system = this;
    v->id = nextVoice++;
    // Stores the clip's own name, not the alias or group that was asked for, so that BeginFrame
    // can look it up directly among the clips when a delayed voice is due.
    v->clip = clip.name;
    v->bus = options.bus;
    v->length = clip.length;
    v->loop = options.loop;
    v->volume = std::clamp(options.volume, 0.0f, 1.0f);
    v->groupVolume = groupVolume;
    // A negative delay counts as none. With the clock at 10 and a delay of 0.5 the voice is due at
    // 10.5.
    v->startTime = clock.UnscaledTime() + std::max(0.0f, options.delay);
    // The list owns the voice through a pointer, so this reference stays good after the move and
    // when the list grows.
    Voice& voice = *v;
    voices.push_back(std::move(v));
    if (options.delay <= 0) {
        // Set even without an output, because BeginFrame ends only voices that have started. A
        // delayed voice keeps false here and is started there.
        voice.started = true;
        if (output)
            voice.channel = output->Play(clip, voice.loop, Gain(voice), voice.id);
    }
    return voice;
}

float SoundSystem::Gain(const Voice& v) const
{
    // A volume of 0.5 in a group of 0.8 on a bus at 0.5 gives 0.2; a muted bus gives 0.
    return v.volume * v.groupVolume * mixer.Gain(v.bus);
}

// Marks the voice finished but leaves it in the list, so this can be called while looping over the
// voices. BeginFrame later raises its ended event and removes it.
void SoundSystem::Silence(Voice& v)
{
    // A voice still waiting for its delay was never given a channel, so there is nothing to stop
    // in the output.
    if (output && v.started)
        output->Stop(v.channel, v.id);
    v.finished = true;
}

// Gives the clip names that a sound name stands for: all variations of a group, one clip, or
// nothing for an unknown name.
std::vector<std::string> SoundSystem::Matching(std::string_view name) const
{
    if (const auto it = groups.find(name); it != groups.end())
        return it->second.Clips();
    if (const ClipInfo* clip = FindClip(name))
        return {clip->name};
    return {};
}

// Compares clips, not how a voice was started: stopping a group also stops a voice that was played
// directly from one of its clips. Voices waiting for their delay are stopped and counted too.
int SoundSystem::Stop(std::string_view name)
{
    const auto names = Matching(name);
    int stopped = 0;
    for (auto& v : voices)
        if (!v->finished && std::ranges::find(names, v->clip) != names.end()) {
            Silence(*v);
            ++stopped;
        }
    return stopped;
}

// Covers the voices only; music belongs to the playlists and plays on.
void SoundSystem::StopAll()
{
    for (auto& v : voices)
        if (!v->finished)
            Silence(*v);
}

// Includes voices still waiting for their delay, since they are not finished.
int SoundSystem::PlayingCount(std::string_view name) const
{
    const auto names = Matching(name);
    return static_cast<int>(std::ranges::count_if(
        voices, [&](const auto& v) { return !v->finished && std::ranges::find(names, v->clip) != names.end(); }));
}

// The pick state lives in the group, so replacing one by name also replaces its place in the
// sequence.
void SoundSystem::AddGroup(SoundGroup group)
{
    std::string key = group.Name();
    groups.insert_or_assign(std::move(key), std::move(group));
}

SoundGroup* SoundSystem::Group(std::string_view name)
{
    const auto it = groups.find(name);
    return it == groups.end() ? nullptr : &it->second;
}

void SoundSystem::AddAlias(std::string alias, std::string clip)
{
    aliases.insert_or_assign(std::move(alias), std::move(clip));
}

std::vector<std::string> SoundSystem::LoadDefinitions(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        return {fmt::format("{}: cannot be read", file.string())};
    std::stringstream text;
    text << in.rdbuf();
    // Only the file name, without its folder, is used as the source in problem messages.
    return LoadDefinitionsText(text.str(), file.filename().string());
}

std::vector<std::string> SoundSystem::LoadDefinitionsText(std::string_view json, std::string_view source)
{
    std::vector<std::string> found;
    boost::system::error_code error;
    // With an error code the parser reports malformed text instead of throwing, and it becomes a
    // problem like the others.
    const boost::json::value doc = boost::json::parse(json, error);
    if (error) {
        found.push_back(fmt::format("{}: not JSON: {}", source, error.message()));
        return found;
    }
    // Entries take effect as they are read, so the good ones stay in place even when the returned
    // list is not empty.
    DefinitionReader(*this, source, found).Read(doc);
    return found;
}

bool SoundSystem::TransitionToSnapshot(std::string_view snapshot, float seconds)
{
    return mixer.TransitionTo(snapshot, seconds, clock.UnscaledTime());
}

void SoundSystem::BeginFrame()
{
    const double now = clock.UnscaledTime();
    // Mixer and playlists move first, so that the music and voice gains sent below are those of
    // this frame.
    mixer.Update(now);
    playlists.Update();
    SyncMusic();

    std::vector<Ref<Voice>> ending;
    for (auto& v : voices) {
        // These were stopped since the last frame by Stop, StopAll or their own handle; their
        // ended event is still to come.
        if (v->finished) {
            ending.emplace_back(v.get());
            continue;
        }
        // Starts a delayed voice in the first frame at or after its time, with the gain of this
        // moment, not that of the Play call.
        if (!v->started && now >= v->startTime) {
            v->started = true;
            if (output)
                if (const ClipInfo* clip = clips.Find(v->clip))
                    v->channel = output->Play(*clip, v->loop, Gain(*v), v->id);
        }
        // Looping voices have no end of their own and stay until something stops them.
        if (v->started && !v->loop && now >= v->EndTime()) {
            Silence(*v);
            ending.emplace_back(v.get());
            continue;
        }
        if (output && v->started)
            output->SetVolume(v->channel, Gain(*v), v->id);
    }
    // Listeners may play or stop sounds; they run after the list is settled for this frame.
    for (const auto& ref : ending)
        if (Voice* v = ref.Get())
            v->ended.Raise();
    // A listener may have stopped another voice just now. That one is finished but not in the
    // ending list, so it stays until the next frame and its own ended event is raised then.
    std::erase_if(voices, [&](const auto& v) {
        return v->finished && std::ranges::any_of(ending, [&](const auto& r) { return r.Same(v.get()); });
    });
}

void SoundSystem::SyncMusic()
{
    if (!output)
        return;
    if (!playlists.Playing()) {
        // Zero stands for no music handed to the output. Track serials begin at 1, because
        // StartTrack raises the counter first, so no track is mistaken for it.
        if (musicSerial != 0)
            output->StopMusic();
        musicSerial = 0;
        return;
    }
    // The player's own volume and the Music bus multiply: 0.5 and 0.5 are heard at 0.25, and a
    // mute on either gives 0.
    const float gain = playlists.Gain() * mixer.Gain(audio::Bus::Music);
    // Comparing serials instead of clip names lets a track that is triggered again restart from
    // the top; with the same serial only the volume is sent.
    if (playlists.Serial() != musicSerial) {
        musicSerial = playlists.Serial();
        if (const ClipInfo* clip = clips.Find(playlists.CurrentClip()))
            output->PlayMusic(*clip, playlists.CurrentLoops(), gain);
    } else {
        output->SetMusicVolume(gain);
    }
}

} // namespace engine::audio
