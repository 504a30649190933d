#include "engine/animation/clip.h"

#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"

#include <algorithm>
#include <boost/json.hpp>
#include <stdexcept>

namespace engine::anim {
namespace {

struct Bindings {
    std::map<std::string, std::function<void(Node&, float)>, std::less<>> floats;
    std::map<std::string, std::pair<std::function<void(Node&, Color)>, std::function<Color(Node&)>>, std::less<>>
        colors;
    std::map<std::string, std::function<void(Node&, std::string_view)>, std::less<>> sprites;
    std::map<std::string, std::pair<std::function<void(Node&, glm::vec2)>, std::function<glm::vec2(Node&)>>,
             std::less<>>
        vectors;
    bool defaultsRegistered = false;
};

Static<Bindings> bindingStore;

Bindings& Registry()
{
    Bindings& b = *bindingStore;
    if (!b.defaultsRegistered) {
        b.defaultsRegistered = true;
        detail::RegisterDefaultBindings();
    }
    return b;
}

glm::vec3 Sample(const Track& t, float time, glm::vec3 current)
{
    for (std::size_t i = 0; i < 3 && i < t.curves.size(); ++i)
        if (t.curves[i].KeyCount() > 0)
            current[static_cast<int>(i)] = t.curves[i].Evaluate(time);
    return current;
}

template <class T> const T* StepAt(const std::vector<std::pair<float, T>>& steps, float time)
{
    const T* out = nullptr;
    for (const auto& [at, v] : steps)
        if (at <= time)
            out = &v;
    return out ? out : (steps.empty() ? nullptr : &steps.front().second);
}

void ApplyTrack(const Track& t, Node& n, float time)
{
    const float first = t.curves.empty() ? 0 : t.curves.front().Evaluate(time);
    switch (t.property) {
    case TrackProperty::LocalPosition:
        n.SetLocalPosition(Sample(t, time, n.LocalPosition()));
        break;
    case TrackProperty::LocalScale:
        n.SetLocalScale(Sample(t, time, n.LocalScale()));
        break;
    case TrackProperty::LocalRotation:
        n.SetLocalEulerAngles(Sample(t, time, n.LocalEulerAngles()));
        break;
    case TrackProperty::Float:
    case TrackProperty::Alpha:
        if (t.property == TrackProperty::Alpha)
            bindings::SetAlpha(t.binding, n, first);
        else
            bindings::SetFloat(t.binding, n, first);
        break;
    case TrackProperty::Vector2:
        if (auto it = Registry().vectors.find(t.binding); it != Registry().vectors.end()) {
            glm::vec2 v = it->second.second(n);
            for (std::size_t i = 0; i < 2 && i < t.curves.size(); ++i)
                if (t.curves[i].KeyCount() > 0)
                    v[static_cast<int>(i)] = t.curves[i].Evaluate(time);
            it->second.first(n, v);
        }
        break;
    case TrackProperty::Color:
        if (auto it = Registry().colors.find(t.binding); it != Registry().colors.end()) {
            Color c = it->second.second(n);
            float* parts[] = {&c.r, &c.g, &c.b, &c.a};
            for (std::size_t i = 0; i < 4 && i < t.curves.size(); ++i)
                if (t.curves[i].KeyCount() > 0)
                    *parts[i] = t.curves[i].Evaluate(time);
            it->second.first(n, c);
        }
        break;
    case TrackProperty::Active:
        if (const bool* v = StepAt(t.activeSteps, time); v && n.ActiveSelf() != *v)
            n.SetActive(*v);
        break;
    case TrackProperty::Sprite:
        if (const std::string* key = StepAt(t.spriteSteps, time))
            if (auto it = Registry().sprites.find(t.binding); it != Registry().sprites.end())
                it->second(n, *key);
        break;
    }
}

[[noreturn]] void Bad(const std::string& clip, const std::string& what)
{
    throw std::invalid_argument("clip \"" + clip + "\": " + what);
}

const boost::json::value& Require(const boost::json::object& o, std::string_view key, const std::string& clip)
{
    const boost::json::value* v = o.if_contains(key);
    if (!v)
        Bad(clip, "missing \"" + std::string(key) + "\"");
    return *v;
}

float NumberOf(const boost::json::value& v, const std::string& clip, const char* what)
{
    if (!v.is_number())
        Bad(clip, std::string(what) + " is not a number");
    return static_cast<float>(v.to_number<double>());
}

TrackProperty PropertyFromName(std::string_view s, const std::string& clip)
{
    static const std::pair<std::string_view, TrackProperty> names[] = {{"localPosition", TrackProperty::LocalPosition},
                                                                       {"localScale", TrackProperty::LocalScale},
                                                                       {"localRotation", TrackProperty::LocalRotation},
                                                                       {"float", TrackProperty::Float},
                                                                       {"vector2", TrackProperty::Vector2},
                                                                       {"color", TrackProperty::Color},
                                                                       {"alpha", TrackProperty::Alpha},
                                                                       {"active", TrackProperty::Active},
                                                                       {"sprite", TrackProperty::Sprite}};
    for (const auto& [name, p] : names)
        if (name == s)
            return p;
    Bad(clip, "unknown track property \"" + std::string(s) + "\"");
}

} // namespace

ClipEvent ClipEvent::FromJson(const boost::json::value& json)
{
    const auto* eo = json.if_object();
    if (!eo)
        throw std::invalid_argument("an event is not an object");
    auto field = [](std::string_view key) { return "event \"" + std::string(key) + "\""; };
    ClipEvent e;
    const auto* at = eo->if_contains("time");
    if (!at || !at->is_number())
        throw std::invalid_argument(field("time") + " must be a number");
    e.time = static_cast<float>(at->to_number<double>());
    const auto* f = eo->if_contains("function");
    if (!f || !f->is_string() || f->get_string().empty())
        throw std::invalid_argument(field("function") + " must be a name");
    e.function = std::string(f->get_string());
    if (const auto* a = eo->if_contains("float")) {
        if (!a->is_number())
            throw std::invalid_argument(field("float") + " is not a number");
        e.argument = static_cast<float>(a->to_number<double>());
    } else if (const auto* i = eo->if_contains("int")) {
        if (!i->is_int64())
            throw std::invalid_argument(field("int") + " is not an integer");
        e.argument = static_cast<int>(i->get_int64());
    } else if (const auto* s = eo->if_contains("string")) {
        if (!s->is_string())
            throw std::invalid_argument(field("string") + " is not a string");
        e.argument = std::string(s->get_string());
    }
    for (const auto& kv : *eo)
        if (kv.key() != "time" && kv.key() != "function" && kv.key() != "float" && kv.key() != "int" &&
            kv.key() != "string")
            throw std::invalid_argument("unknown event field \"" + std::string(kv.key()) + "\"");
    return e;
}

void Clip::AddEvent(ClipEvent event)
{
    auto at = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
    events.insert(at, std::move(event));
}

void Clip::Apply(Node& root, float time) const
{
    for (const Track& t : tracks) {
        Node* target = t.path.empty() ? &root : root.Find(t.path);
        if (target)
            ApplyTrack(t, *target, time);
    }
}

Clip Clip::FromJson(const boost::json::value& json)
{
    const boost::json::object* o = json.if_object();
    if (!o)
        throw std::invalid_argument("a clip must be an object");
    Clip clip;
    if (const auto* n = o->if_contains("name"); n && n->is_string())
        clip.name = std::string(n->get_string());
    const std::string& id = clip.name;
    clip.length = NumberOf(Require(*o, "length", id), id, "length");
    if (clip.length < 0)
        Bad(id, "length is negative");
    if (const auto* l = o->if_contains("loop"))
        clip.loop = l->is_bool() ? l->get_bool() : (Bad(id, "loop is not a bool"), false);
    if (const auto* tracks = o->if_contains("tracks")) {
        if (!tracks->is_array())
            Bad(id, "tracks is not an array");
        for (const auto& tv : tracks->get_array()) {
            if (!tv.is_object())
                Bad(id, "a track is not an object");
            const auto& to = tv.get_object();
            Track t;
            if (const auto* p = to.if_contains("path"))
                t.path = p->is_string() ? std::string(p->get_string()) : (Bad(id, "path is not a string"), "");
            const auto& prop = Require(to, "property", id);
            t.property = PropertyFromName(prop.is_string() ? std::string_view(prop.get_string()) : "", id);
            if (const auto* b = to.if_contains("binding"); b && b->is_string())
                t.binding = std::string(b->get_string());
            if ((t.property == TrackProperty::Float || t.property == TrackProperty::Vector2 ||
                 t.property == TrackProperty::Color || t.property == TrackProperty::Sprite) &&
                t.binding.empty())
                Bad(id, "a " + std::string(prop.get_string()) + " track needs a binding");
            if (const auto* curves = to.if_contains("curves")) {
                if (!curves->is_array())
                    Bad(id, "curves is not an array");
                for (const auto& c : curves->get_array()) {
                    try {
                        t.curves.push_back(c.is_null() ? Curve() : Curve::FromJson(c));
                    } catch (const std::invalid_argument& e) {
                        Bad(id, e.what());
                    }
                }
            }
            if (const auto* steps = to.if_contains("steps")) {
                if (!steps->is_array())
                    Bad(id, "steps is not an array");
                for (const auto& s : steps->get_array()) {
                    const auto* pair = s.if_array();
                    if (!pair || pair->size() != 2)
                        Bad(id, "a step is [time, value]");
                    const float at = NumberOf((*pair)[0], id, "a step time");
                    if (t.property == TrackProperty::Active && (*pair)[1].is_bool())
                        t.activeSteps.emplace_back(at, (*pair)[1].get_bool());
                    else if (t.property == TrackProperty::Sprite && (*pair)[1].is_string())
                        t.spriteSteps.emplace_back(at, std::string((*pair)[1].get_string()));
                    else
                        Bad(id, "a step value does not suit its track");
                }
            }
            clip.tracks.push_back(std::move(t));
        }
    }
    if (const auto* events = o->if_contains("events")) {
        if (!events->is_array())
            Bad(id, "events is not an array");
        for (const auto& ev : events->get_array()) {
            try {
                clip.AddEvent(ClipEvent::FromJson(ev));
            } catch (const std::invalid_argument& e) {
                Bad(id, e.what());
            }
        }
    }
    return clip;
}

namespace bindings {
void RegisterFloat(std::string name, std::function<void(Node&, float)> setter)
{
    Registry().floats[std::move(name)] = std::move(setter);
}
void RegisterVector2(std::string name, std::function<void(Node&, glm::vec2)> setter,
                     std::function<glm::vec2(Node&)> getter)
{
    Registry().vectors[std::move(name)] = {std::move(setter), std::move(getter)};
}
void RegisterColor(std::string name, std::function<void(Node&, Color)> setter, std::function<Color(Node&)> getter)
{
    Registry().colors[std::move(name)] = {std::move(setter), std::move(getter)};
}
void RegisterSprite(std::string name, std::function<void(Node&, std::string_view)> setter)
{
    Registry().sprites[std::move(name)] = std::move(setter);
}
bool HasBinding(std::string_view name)
{
    const Bindings& b = Registry();
    return b.floats.contains(name) || b.colors.contains(name) || b.sprites.contains(name) || b.vectors.contains(name);
}
bool SetFloat(std::string_view name, Node& node, float value)
{
    auto& floats = Registry().floats;
    auto it = floats.find(name);
    if (it == floats.end())
        return false;
    it->second(node, value);
    return true;
}
bool SetVector2(std::string_view name, Node& node, glm::vec2 value)
{
    auto& vectors = Registry().vectors;
    auto it = vectors.find(name);
    if (it == vectors.end())
        return false;
    it->second.first(node, value);
    return true;
}
bool SetColor(std::string_view name, Node& node, Color value)
{
    auto& colors = Registry().colors;
    auto it = colors.find(name);
    if (it == colors.end())
        return false;
    it->second.first(node, value);
    return true;
}
bool SetAlpha(std::string_view name, Node& node, float alpha)
{
    auto& colors = Registry().colors;
    if (auto it = colors.find(name); it != colors.end()) {
        it->second.first(node, it->second.second(node).WithAlpha(alpha));
        return true;
    }
    return SetFloat(name, node, alpha);
}
bool SetSprite(std::string_view name, Node& node, std::string_view key)
{
    auto& sprites = Registry().sprites;
    auto it = sprites.find(name);
    if (it == sprites.end())
        return false;
    it->second(node, key);
    return true;
}
} // namespace bindings

void EventReceiver::OnAnimationEvent(std::string_view name, const EventArgument& argument)
{
    if (auto it = handlers.find(name); it != handlers.end())
        it->second(*this, argument);
}

void DeliverEvent(Node& node, const ClipEvent& event)
{
    std::vector<Ref<Component>> receivers;
    for (const auto& c : node.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<EventReceiver*>(c.get()))
            receivers.emplace_back(c.get());
    for (const Ref<Component>& r : receivers)
        if (Component* c = r.Get(); c && c->IsActiveAndEnabled())
            Guarded([&] { return c->Describe(); },
                    [&] { dynamic_cast<EventReceiver&>(*c).OnAnimationEvent(event.function, event.argument); });
}

} // namespace engine::anim
