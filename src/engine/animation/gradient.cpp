/*
 * Turns a set of timed keys into a colour for a given time. FromJson and TwoColor build the key
 * lists and the constructor sorts them by time. Evaluate depends on that order, because Sample
 * finds the neighbouring keys with a binary search. Colour and alpha are sampled separately, so
 * the two lists may differ in length and timing. Bad JSON ends in std::invalid_argument before a
 * Gradient is built.
 */
#include "engine/animation/gradient.h"

#include <algorithm>
#include <boost/json.hpp>
#include <stdexcept>
#include <string>

namespace engine::anim {
namespace {

float Number(const boost::json::value& v, const char* what)
{
    // Integers count as numbers too, so 1 and 1.0 in the JSON give the same float.
    if (!v.is_number())
        throw std::invalid_argument(std::string("gradient: ") + what + " is not a number");
    return static_cast<float>(v.to_number<double>());
}

Color ColorFromJson(const boost::json::value& v)
{
    if (const boost::json::string* s = v.if_string()) {
        if (s->size() != 7 || (*s)[0] != '#')
            throw std::invalid_argument("gradient: colour \"" + std::string(*s) + "\" is not #RRGGBB");
        std::size_t used = 0;
        const unsigned long rgb = std::stoul(std::string(s->subview(1)), &used, 16);
        // std::stoul stops quietly at the first character it cannot use: "#12G456" parses as 12
        // with `used` at 2, and this check rejects it.
        if (used != 6)
            throw std::invalid_argument("gradient: colour \"" + std::string(*s) + "\" is not #RRGGBB");
        return Color::Hex(static_cast<std::uint32_t>(rgb));
    }
    const boost::json::array* a = v.if_array();
    if (!a || a->size() < 3 || a->size() > 4)
        throw std::invalid_argument("gradient: a colour is [r, g, b] or \"#RRGGBB\"");
    return {Number((*a)[0], "red"), Number((*a)[1], "green"), Number((*a)[2], "blue"),
            a->size() == 4 ? Number((*a)[3], "alpha") : 1.0f};
}

const boost::json::value& Field(const boost::json::object& o, const char* key)
{
    const boost::json::value* v = o.if_contains(key);
    if (!v)
        throw std::invalid_argument(std::string("gradient: a key lacks \"") + key + "\"");
    return *v;
}

// Needs at least one key, sorted by time. `next` is the first key later than `t`, so `t` before
// the first key holds that key, and `t` at or past the last holds the last. Fixed mode holds the
// key at or before `t`. Passing one key twice with weight 0 returns its value unchanged.
template <class Key, class Blend> auto Sample(const std::vector<Key>& keys, float t, bool fixed, Blend blend)
{
    auto next = std::ranges::upper_bound(keys, t, {}, &Key::time);
    if (next == keys.begin())
        return blend(keys.front(), keys.front(), 0.0f);
    if (next == keys.end() || fixed)
        return blend(*std::prev(next), *std::prev(next), 0.0f);
    const Key& a = *std::prev(next);
    const Key& b = *next;
    // `a.time` is at most `t` and `b.time` is greater, so the divisor cannot be zero, even with
    // duplicate times. Keys at 0.2 and 0.6 with `t` 0.3 give a weight of 0.25.
    return blend(a, b, (t - a.time) / (b.time - a.time));
}

} // namespace

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas, Mode blendMode)
    : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)), mode(blendMode)
{
    // Stable, so keys that share a time keep the order they were given in. That allows a hard
    // step: with red then blue at 0.5, the blend runs up to red and turns blue at 0.5.
    std::ranges::stable_sort(colorKeys, {}, &ColorKey::time);
    std::ranges::stable_sort(alphaKeys, {}, &AlphaKey::time);
}

Gradient Gradient::TwoColor(Color a, Color b)
{
    // The alphas are repeated as alpha keys because Evaluate takes no alpha from the colour keys.
    return Gradient({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}});
}

Gradient Gradient::FromJson(const boost::json::value& json)
{
    const boost::json::object* o = json.if_object();
    if (!o)
        throw std::invalid_argument("gradient must be an object");
    std::vector<ColorKey> colors;
    std::vector<AlphaKey> alphas;
    if (const boost::json::value* c = o->if_contains("colors")) {
        if (!c->is_array())
            throw std::invalid_argument("gradient: \"colors\" must be an array");
        for (const auto& k : c->get_array()) {
            if (!k.is_object())
                throw std::invalid_argument("gradient: a colour key is not an object");
            colors.push_back(
                {ColorFromJson(Field(k.get_object(), "color")), Number(Field(k.get_object(), "time"), "time")});
        }
    }
    if (const boost::json::value* a = o->if_contains("alphas")) {
        if (!a->is_array())
            throw std::invalid_argument("gradient: \"alphas\" must be an array");
        for (const auto& k : a->get_array()) {
            if (!k.is_object())
                throw std::invalid_argument("gradient: an alpha key is not an object");
            alphas.push_back(
                {Number(Field(k.get_object(), "alpha"), "alpha"), Number(Field(k.get_object(), "time"), "time")});
        }
    }
    Mode mode = Mode::Blend;
    if (const boost::json::value* m = o->if_contains("mode")) {
        if (*m == "Fixed")
            mode = Mode::Fixed;
        else if (*m != "Blend")
            throw std::invalid_argument("gradient: \"mode\" must be Blend or Fixed");
    }
    // A misspelt name such as "colour" would otherwise just leave its list empty.
    for (const auto& field : *o)
        if (field.key() != "colors" && field.key() != "alphas" && field.key() != "mode")
            throw std::invalid_argument("gradient: unknown field \"" + std::string(field.key()) + "\"");
    return Gradient(std::move(colors), std::move(alphas), mode);
}

Color Gradient::Evaluate(float time) const
{
    const bool fixed = mode == Mode::Fixed;
    Color out = Color::White();
    // Sample reads the front key, so an empty list must not reach it. The alpha of 1 set by the
    // blend is replaced below.
    if (!colorKeys.empty())
        out = Sample(colorKeys, time, fixed, [](const ColorKey& a, const ColorKey& b, float u) {
            return Color{a.color.r + (b.color.r - a.color.r) * u, a.color.g + (b.color.g - a.color.g) * u,
                         a.color.b + (b.color.b - a.color.b) * u, 1};
        });
    out.a =
        alphaKeys.empty() ? 1.0f : Sample(alphaKeys, time, fixed, [](const AlphaKey& a, const AlphaKey& b, float u) {
            return a.alpha + (b.alpha - a.alpha) * u;
        });
    return out;
}

} // namespace engine::anim
