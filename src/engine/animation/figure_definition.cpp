/*
 * Turns a figure's JSON into a checked FigureDefinition and answers name lookups and time samples
 * on the result. Load parses the file and supplies a finder for shared animations; FromJson then
 * works down through ReadPart, ReadAnimation, ReadTimeline and ReadKeys, with a Reader that puts
 * the figure's name into the error messages. Parts are read before animations and animations
 * before mixes, because each stage looks up names in the definition built so far. The first
 * mistake throws std::invalid_argument and the half-built definition is dropped. Sampling leans on
 * what reading has checked, above all that key times strictly rise.
 */
#include "engine/animation/figure_definition.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace engine::anim {
namespace {

using boost::json::object;
using boost::json::value;

/// Reads JSON and names the key of every mistake: `figure "knight": animations[2].parts.arm.rotation[0].ease: ...`.
class Reader {
public:
    explicit Reader(std::string figure) : figure(std::move(figure)) {}

    // Never returns, so a caller can test a pointer, call this and use the pointer afterwards
    // without an else branch. A missing name in the third part of "knight" reads: figure "knight":
    // parts[2].name: missing.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const
    {
        throw std::invalid_argument("figure \"" + figure + "\": " + (where.empty() ? "" : where + ": ") + what);
    }

    // Returns a reference into the caller's JSON, as Array does, so that JSON must outlive the use
    // of the result.
    const object& Object(const value& v, const std::string& where) const
    {
        if (!v.is_object())
            Fail(where, "must be an object");
        return v.get_object();
    }

    const boost::json::array& Array(const value& v, const std::string& where) const
    {
        if (!v.is_array())
            Fail(where, "must be an array");
        return v.get_array();
    }

    float Number(const value& v, const std::string& where) const
    {
        if (!v.is_number())
            Fail(where, "must be a number");
        // The parser stores 1 as an integer and 1.5 as a double; to_number converts either, where
        // get_double would refuse the integer.
        return static_cast<float>(v.to_number<double>());
    }

    std::string String(const value& v, const std::string& where) const
    {
        if (!v.is_string())
            Fail(where, "must be a string");
        return std::string(v.get_string());
    }

    glm::vec2 Vec2(const value& v, const std::string& where) const
    {
        // if_array gives null for anything but an array, so a wrong type and a wrong element count
        // share one message; a bad element is then named by its own index.
        const auto* a = v.if_array();
        if (!a || a->size() != 2)
            Fail(where, "must be [x, y]");
        return {Number((*a)[0], where + "[0]"), Number((*a)[1], where + "[1]")};
    }

    // Rejects keys outside the list, so a misspelled optional field is reported instead of quietly
    // leaving its default in place.
    void Known(const object& o, const std::string& where, std::initializer_list<std::string_view> keys) const
    {
        for (const auto& kv : o)
            if (std::ranges::find(keys, std::string_view(kv.key())) == keys.end())
                Fail(Join(where, kv.key()), "unknown field");
    }

    // Builds the path shown in errors: "parts[2]" and "name" give "parts[2].name". At the top
    // level `where` is empty and the key stands alone, without a leading dot.
    static std::string Join(const std::string& where, std::string_view key)
    {
        return where.empty() ? std::string(key) : where + "." + std::string(key);
    }
    static std::string Index(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

private:
    std::string figure;
};

// `def` holds just the parts read before this one; both the duplicate check and the parent check
// depend on that.
FigurePart ReadPart(const Reader& r, const value& v, const std::string& where, const FigureDefinition& def)
{
    const object& o = r.Object(v, where);
    r.Known(o, where, {"name", "parent", "pivot", "position", "rotation", "scale", "order", "sprite"});
    FigurePart p;
    const auto* name = o.if_contains("name");
    if (!name)
        r.Fail(Reader::Join(where, "name"), "missing");
    p.name = r.String(*name, Reader::Join(where, "name"));
    if (p.name.empty() || p.name.find('/') != std::string::npos)
        r.Fail(Reader::Join(where, "name"), "must be a plain node name");
    if (def.PartIndex(p.name) >= 0)
        r.Fail(Reader::Join(where, "name"), "part \"" + p.name + "\" is defined twice");
    // A parent must already be in `def`, which keeps parents before children and rules out cycles:
    // a part that names itself or a later part fails here. A missing or empty parent hangs the
    // part from the figure's node.
    if (const auto* x = o.if_contains("parent")) {
        p.parent = r.String(*x, Reader::Join(where, "parent"));
        if (!p.parent.empty() && def.PartIndex(p.parent) < 0)
            r.Fail(Reader::Join(where, "parent"), "no part \"" + p.parent + "\" before this one");
    }
    // Fields that are left out keep the defaults of FigurePart, such as a pivot of (0.5, 0.5) and
    // a scale of (1, 1).
    if (const auto* x = o.if_contains("pivot"))
        p.pivot = r.Vec2(*x, Reader::Join(where, "pivot"));
    if (const auto* x = o.if_contains("position"))
        p.position = r.Vec2(*x, Reader::Join(where, "position"));
    if (const auto* x = o.if_contains("rotation"))
        p.rotation = r.Number(*x, Reader::Join(where, "rotation"));
    if (const auto* x = o.if_contains("scale"))
        p.scale = r.Vec2(*x, Reader::Join(where, "scale"));
    if (const auto* x = o.if_contains("order")) {
        // The kind of number counts here: 2 is parsed as an integer and passes, while 2.0 is
        // parsed as a double and fails.
        if (!x->is_int64())
            r.Fail(Reader::Join(where, "order"), "must be an integer");
        p.drawOrder = static_cast<int>(x->get_int64());
    }
    if (const auto* x = o.if_contains("sprite"))
        p.sprite = r.String(*x, Reader::Join(where, "sprite"));
    return p;
}

// Reads keys of one or two channels: "value" is a number, or [x, y] for two.
void ReadKeys(const Reader& r, const value& v, const std::string& where, float length,
              std::initializer_list<std::vector<FigureKey>*> into)
{
    const auto& keys = r.Array(v, where);
    // Starts below the lowest time allowed, so that a first key at 0 passes the order check.
    float last = -1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string at = Reader::Index(where, i);
        const object& o = r.Object(keys[i], at);
        r.Known(o, at, {"time", "value", "ease"});
        const auto* t = o.if_contains("time");
        const auto* val = o.if_contains("value");
        if (!t || !val)
            r.Fail(at, "a key needs \"time\" and \"value\"");
        const float time = r.Number(*t, Reader::Join(at, "time"));
        // Both ends are allowed, and key times and the length go through the same narrowing to
        // float, so a key written at 0.3 fits a length written as 0.3. With a length of 0, only a
        // key at 0 is accepted.
        if (time < 0 || time > length)
            r.Fail(Reader::Join(at, "time"), "lies outside the animation's length");
        // Equal times are refused too, because Sample divides by the gap between neighbouring
        // keys. Times that differ in the text but round to the same float count as equal.
        if (time <= last)
            r.Fail(Reader::Join(at, "time"), "keys must be in time order");
        last = time;
        Ease ease = Ease::Linear;
        if (const auto* e = o.if_contains("ease")) {
            const std::string name = r.String(*e, Reader::Join(at, "ease"));
            const auto found = EaseFromName(name);
            if (!found)
                r.Fail(Reader::Join(at, "ease"), "unknown ease \"" + name + "\"");
            ease = *found;
        }
        // The number of target vectors decides the form of "value". For two, each key is split
        // into one per channel with the same time and ease, so the x and y channels have matching
        // key times.
        if (into.size() == 1) {
            (*into.begin())->push_back({time, r.Number(*val, Reader::Join(at, "value")), ease});
        } else {
            const glm::vec2 xy = r.Vec2(*val, Reader::Join(at, "value"));
            (*into.begin())->push_back({time, xy.x, ease});
            (*(into.begin() + 1))->push_back({time, xy.y, ease});
        }
    }
}

FigurePartTimeline ReadTimeline(const Reader& r, const value& v, const std::string& where, std::size_t part,
                                float length)
{
    const object& o = r.Object(v, where);
    r.Known(o, where, {"position", "rotation", "scale", "alpha", "sprite"});
    FigurePartTimeline t;
    t.part = part;
    // Gives the address of a channel's vector inside `t`, so ReadKeys fills the timeline in place.
    // A channel that is not mentioned stays empty, which is how Keys reports it as unkeyed.
    auto channel = [&t](FigureChannel c) { return &t.channels[static_cast<std::size_t>(c)]; };
    if (const auto* x = o.if_contains("position"))
        ReadKeys(r, *x, Reader::Join(where, "position"), length,
                 {channel(FigureChannel::X), channel(FigureChannel::Y)});
    if (const auto* x = o.if_contains("rotation"))
        ReadKeys(r, *x, Reader::Join(where, "rotation"), length, {channel(FigureChannel::Rotation)});
    if (const auto* x = o.if_contains("scale"))
        ReadKeys(r, *x, Reader::Join(where, "scale"), length,
                 {channel(FigureChannel::ScaleX), channel(FigureChannel::ScaleY)});
    if (const auto* x = o.if_contains("alpha"))
        ReadKeys(r, *x, Reader::Join(where, "alpha"), length, {channel(FigureChannel::Alpha)});
    if (const auto* x = o.if_contains("sprite")) {
        const std::string sw = Reader::Join(where, "sprite");
        const auto& steps = r.Array(*x, sw);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const auto* pair = steps[i].if_array();
            if (!pair || pair->size() != 2)
                r.Fail(Reader::Index(sw, i), "a swap is [time, \"picture\"]");
            const float time = r.Number((*pair)[0], Reader::Index(sw, i));
            // Times must strictly rise, because SpriteAt takes the last swap that is not later
            // than the asked time.
            if (!t.sprites.empty() && time <= t.sprites.back().first)
                r.Fail(Reader::Index(sw, i), "swaps must be in time order");
            t.sprites.emplace_back(time, r.String((*pair)[1], Reader::Index(sw, i)));
        }
    }
    return t;
}

FigureAnimation ReadAnimation(const Reader& r, const value& v, const std::string& where, const FigureDefinition& def)
{
    const object& o = r.Object(v, where);
    r.Known(o, where, {"name", "length", "loop", "parts", "events"});
    FigureAnimation a;
    const auto* name = o.if_contains("name");
    if (!name)
        r.Fail(Reader::Join(where, "name"), "missing");
    a.name = r.String(*name, Reader::Join(where, "name"));
    if (a.name.empty())
        r.Fail(Reader::Join(where, "name"), "must not be empty");
    // Inline and shared animations have one set of names, so a shared animation whose own name is
    // already taken fails, as does listing the same reference twice.
    if (def.FindAnimation(a.name))
        r.Fail(Reader::Join(where, "name"), "animation \"" + a.name + "\" is defined twice");
    // From here on errors name the animation instead of its place in the list, for example:
    // animation "walk".parts.arm.rotation[0].time.
    const std::string here = "animation \"" + a.name + "\"";
    const auto* length = o.if_contains("length");
    if (!length)
        r.Fail(Reader::Join(here, "length"), "missing");
    // Must be read before the parts and events, whose times are checked against it.
    a.length = r.Number(*length, Reader::Join(here, "length"));
    if (a.length < 0)
        r.Fail(Reader::Join(here, "length"), "must not be negative");
    if (const auto* loop = o.if_contains("loop")) {
        if (!loop->is_bool())
            r.Fail(Reader::Join(here, "loop"), "must be true or false");
        a.loop = loop->get_bool();
    }
    if (const auto* parts = o.if_contains("parts")) {
        const std::string pw = Reader::Join(here, "parts");
        // Object keys are unique, so a part gets at most one timeline per animation. The part's
        // name is resolved to its index here, which ties the timeline to the order of the
        // definition's parts.
        for (const auto& kv : r.Object(*parts, pw)) {
            const int index = def.PartIndex(kv.key());
            if (index < 0)
                r.Fail(Reader::Join(pw, kv.key()), "no such part");
            a.timelines.push_back(
                ReadTimeline(r, kv.value(), Reader::Join(pw, kv.key()), static_cast<std::size_t>(index), a.length));
        }
    }
    if (const auto* events = o.if_contains("events")) {
        const std::string ew = Reader::Join(here, "events");
        const auto& list = r.Array(*events, ew);
        for (std::size_t i = 0; i < list.size(); ++i) {
            ClipEvent e;
            try {
                // ClipEvent knows nothing of the figure, so its error is caught and thrown again
                // with the figure, the animation and the event's index in front.
                e = ClipEvent::FromJson(list[i]);
            } catch (const std::invalid_argument& error) {
                r.Fail(Reader::Index(ew, i), error.what());
            }
            if (e.time < 0 || e.time > a.length)
                r.Fail(Reader::Index(ew, i), "lies outside the animation's length");
            // Events may be written in any order and are sorted as they are inserted. upper_bound
            // places an event after those with the same time, so ties keep their written order:
            // times 0.5, 0.2, 0.5 end up as the second, the first, the third.
            auto at = std::ranges::upper_bound(a.events, e.time, {}, &ClipEvent::time);
            a.events.insert(at, std::move(e));
        }
    }
    return a;
}

/// A file's JSON, or nothing with `error` saying why.
std::optional<value> ReadJson(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    boost::system::error_code failure;
    // The overload with an error code reports bad text without throwing. An empty file opens
    // normally and is turned down here, as not JSON.
    value json = boost::json::parse(text.str(), failure);
    if (failure) {
        error = "not JSON: " + failure.message();
        return std::nullopt;
    }
    return json;
}

} // namespace

// Channels are sampled one by one. An unkeyed channel gives 0, which is not neutral for scale or
// alpha, so Keys has to be asked to tell "not keyed" from "keyed at 0".
float FigurePartTimeline::Sample(FigureChannel c, float time) const
{
    const auto& keys = channels[static_cast<std::size_t>(c)];
    if (keys.empty())
        return 0;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The early returns leave a time strictly between the first and last key, so `next` is neither
    // the first key nor the end, and both neighbours exist. A time exactly on an inner key makes
    // that key `a`, with t = 0.
    auto next = std::ranges::upper_bound(keys, time, {}, &FigureKey::time);
    const FigureKey& a = *(next - 1);
    const FigureKey& b = *next;
    // With keys at 1 s (value 10) and 3 s (value 30), time 1.5 gives t = 0.25; if the ease leaves
    // that unchanged, the result is 10 + 20 * 0.25 = 15. The ease comes from the earlier key.
    const float t = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * Evaluate(a.ease, t);
}

// A swap takes effect exactly at its time, and the last one holds from then on. The pointer leads
// into `sprites`, so it is valid only while the timeline lives unchanged.
const std::string* FigurePartTimeline::SpriteAt(float time) const
{
    const std::string* out = nullptr;
    for (const auto& [at, key] : sprites)
        if (at <= time)
            out = &key;
    return out;
}

// Null means the animation keys nothing on that part. The pointer leads into `timelines`, and
// adding to that vector can invalidate it.
const FigurePartTimeline* FigureAnimation::TimelineOf(std::size_t part) const
{
    auto it = std::ranges::find(timelines, part, &FigurePartTimeline::part);
    return it == timelines.end() ? nullptr : &*it;
}

// Matches the exact name and returns a pointer into `animations`. While a definition is still
// being read, that vector grows, so the readers test the result for null and do not keep it.
const FigureAnimation* FigureDefinition::FindAnimation(std::string_view animationName) const
{
    auto it = std::ranges::find(animations, animationName, &FigureAnimation::name);
    return it == animations.end() ? nullptr : &*it;
}

// The result is signed so that -1 can mean "none"; test it before converting it to an unsigned
// index.
int FigureDefinition::PartIndex(std::string_view partName) const
{
    auto it = std::ranges::find(parts, partName, &FigurePart::name);
    return it == parts.end() ? -1 : static_cast<int>(it - parts.begin());
}

// Mixes have a direction: one from "idle" to "run" does not cover "run" to "idle", which gets the
// default. The first matching entry wins, and an explicit duration of 0 still overrides the
// default.
float FigureDefinition::MixDuration(std::string_view from, std::string_view to) const
{
    for (const FigureMix& m : mixes)
        if (m.from == from && m.to == to)
            return m.duration;
    return defaultMix;
}

FigureDefinition FigureDefinition::FromJson(const value& json, const SharedAnimations& shared)
{
    FigureDefinition def;
    const object* o = json.if_object();
    if (!o)
        throw std::invalid_argument("a figure must be an object");
    // The name is taken before anything is checked, because the Reader needs it for its messages.
    // A name of the wrong type is skipped here and reported below, once the Reader exists, under
    // an empty figure name.
    if (const auto* n = o->if_contains("name"); n && n->is_string())
        def.name = std::string(n->get_string());
    const Reader r(def.name);
    r.Known(*o, "", {"name", "parts", "animations", "defaultMix", "mixes"});
    if (const auto* n = o->if_contains("name"); n && !n->is_string())
        r.Fail("name", "must be a string");
    const auto* parts = o->if_contains("parts");
    if (!parts)
        r.Fail("parts", "missing: a figure has at least one part");
    const auto& partList = r.Array(*parts, "parts");
    if (partList.empty())
        r.Fail("parts", "a figure has at least one part");
    // Each part is read in full before it is appended, so ReadPart sees the earlier parts and not
    // the one being read.
    for (std::size_t i = 0; i < partList.size(); ++i)
        def.parts.push_back(ReadPart(r, partList[i], Reader::Index("parts", i), def));
    if (const auto* m = o->if_contains("defaultMix")) {
        def.defaultMix = r.Number(*m, "defaultMix");
        if (def.defaultMix < 0)
            r.Fail("defaultMix", "must not be negative");
    }
    if (const auto* animations = o->if_contains("animations")) {
        const auto& list = r.Array(*animations, "animations");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = Reader::Index("animations", i);
            const auto* reference = list[i].if_string();
            if (!reference) {
                def.animations.push_back(ReadAnimation(r, list[i], at, def));
                continue;
            }
            std::string error;
            // An empty std::function would throw when called, so without a finder every reference
            // counts as not found. `error` is new for each entry, and text from an earlier lookup
            // cannot leak in.
            const value* found = shared ? shared(*reference, error) : nullptr;
            if (!found)
                r.Fail(at,
                       "no shared animation \"" + std::string(*reference) + "\"" + (error.empty() ? "" : ": " + error));
            // The found JSON is read at once, with this figure's parts, so the finder's pointer
            // need not last beyond this step. It must be an object: a shared entry cannot itself
            // be a reference.
            def.animations.push_back(ReadAnimation(r, *found, at + " \"" + std::string(*reference) + "\"", def));
        }
    }
    if (const auto* mixes = o->if_contains("mixes")) {
        const auto& list = r.Array(*mixes, "mixes");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = Reader::Index("mixes", i);
            const object& mo = r.Object(list[i], at);
            r.Known(mo, at, {"from", "to", "duration"});
            FigureMix mix;
            // Handles both ends of the mix in one pass, writing through the pointer to the
            // matching field.
            for (auto [key, field] : {std::pair{"from", &mix.from}, std::pair{"to", &mix.to}}) {
                const auto* x = mo.if_contains(key);
                if (!x)
                    r.Fail(Reader::Join(at, key), "missing");
                *field = r.String(*x, Reader::Join(at, key));
                // A shared animation is known here by its own name, not by its "library/animation"
                // reference.
                if (!def.FindAnimation(*field))
                    r.Fail(Reader::Join(at, key), "no animation \"" + *field + "\"");
            }
            const auto* d = mo.if_contains("duration");
            if (!d)
                r.Fail(Reader::Join(at, "duration"), "missing");
            mix.duration = r.Number(*d, Reader::Join(at, "duration"));
            if (mix.duration < 0)
                r.Fail(Reader::Join(at, "duration"), "must not be negative");
            def.mixes.push_back(std::move(mix));
        }
    }
    return def;
}

FigureDefinition FigureDefinition::Load(const std::filesystem::path& file)
{
    const std::string where = file.string() + ": ";
    std::string error;
    const auto json = ReadJson(file, error);
    if (!json)
        throw std::invalid_argument(where + error);
    // Each library is read once per figure, however many of its animations the figure uses.
    std::map<std::string, std::optional<value>, std::less<>> libraries;
    // Returns a pointer into `libraries`, which outlives the FromJson call below. Map entries stay
    // put when others are added, so reading a second library does not disturb pointers into the
    // first.
    const SharedAnimations shared = [&](std::string_view reference, std::string& why) -> const value* {
        // Splits at the first slash and needs text on both sides: "run", "/run" and "moves/" are
        // refused. A dot or backslash in the library part is refused as well; a further slash
        // belongs to the animation's name.
        const auto slash = reference.find('/');
        if (slash == std::string_view::npos || slash == 0 || slash + 1 == reference.size() ||
            reference.substr(0, slash).find_first_of(".\\") != std::string_view::npos) {
            why = "a shared animation is named \"library/animation\"";
            return nullptr;
        }
        const std::string library(reference.substr(0, slash));
        auto it = libraries.find(library);
        const std::string libraryFile = "shared/" + library + ".json";
        // A failed read is stored too, as an empty optional, so the file is not tried again.
        if (it == libraries.end())
            it = libraries.emplace(library, ReadJson(file.parent_path() / libraryFile, why)).first;
        if (!it->second) {
            // `why` has text only if the read was made in this call; for a stored failure it is
            // empty and the general wording is used.
            why = libraryFile + (why.empty() ? std::string(": cannot be read") : ": " + why);
            return nullptr;
        }
        const auto* list = it->second->is_object() ? it->second->get_object().if_contains("animations") : nullptr;
        if (!list || !list->is_array()) {
            why = libraryFile + " has no \"animations\" list";
            return nullptr;
        }
        // The first entry with the wanted name wins; entries that are not objects or have no
        // string name are passed over.
        for (const value& animation : list->get_array())
            if (const auto* name = animation.is_object() ? animation.get_object().if_contains("name") : nullptr;
                name && name->is_string() && name->get_string() == reference.substr(slash + 1))
                return &animation;
        // Leaves `why` empty, so FromJson reports just the missing reference, without an added
        // reason.
        return nullptr;
    };
    // FromJson does not know the file, so its name is put in front of the message here.
    try {
        return FromJson(*json, shared);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(where + e.what());
    }
}

} // namespace engine::anim
