/*
 * Builds and samples keyed curves. Keys from the constructor, the factory functions or JSON all
 * pass through AddKey, which keeps them sorted with distinct times, and Evaluate relies on both
 * for its binary search and its division. Evaluate first brings the time into the keyed range by
 * the wrap modes, then blends the two keys around it.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine::anim {
namespace {

float NumberAt(const boost::json::object& o, std::string_view key, float fallback, bool required, std::size_t index)
{
    const boost::json::value* v = o.if_contains(key);
    if (!v) {
        if (required)
            throw std::invalid_argument("curve key " + std::to_string(index) + " lacks \"" + std::string(key) + "\"");
        return fallback;
    }
    if (!v->is_number())
        throw std::invalid_argument("curve key " + std::to_string(index) + ": \"" + std::string(key) +
                                    "\" is not a number");
    return static_cast<float>(v->to_number<double>());
}

WrapMode WrapFromJson(const boost::json::object& o, std::string_view key)
{
    const boost::json::value* v = o.if_contains(key);
    if (!v)
        return WrapMode::Clamp;
    // Null when the value is not a string, which then ends in the throw below just as an unknown
    // name does.
    const boost::json::string* s = v->if_string();
    if (s && *s == "Clamp")
        return WrapMode::Clamp;
    if (s && *s == "Loop")
        return WrapMode::Loop;
    if (s && *s == "PingPong")
        return WrapMode::PingPong;
    throw std::invalid_argument("curve \"" + std::string(key) + "\" must be Clamp, Loop or PingPong");
}

} // namespace

Curve::Curve(std::vector<Keyframe> initial)
{
    // The input may be unsorted. Of two keys at the same time, the first one listed stays.
    for (const Keyframe& k : initial)
        AddKey(k);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1)
{
    // With equal times the slope is 0 rather than a division by zero, and AddKey drops the second
    // key, which leaves a constant v0.
    const float slope = t1 == t0 ? 0 : (v1 - v0) / (t1 - t0);
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1)
{
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

Curve Curve::Constant(float t0, float t1, float value)
{
    return Curve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

Curve Curve::FromJson(const boost::json::value& json)
{
    const boost::json::array* array = json.if_array();
    Curve curve;
    if (const boost::json::object* o = json.if_object()) {
        const boost::json::value* keys = o->if_contains("keys");
        array = keys ? keys->if_array() : nullptr;
        if (!array)
            throw std::invalid_argument("curve object needs a \"keys\" array");
        curve.preWrap = WrapFromJson(*o, "preWrap");
        curve.postWrap = WrapFromJson(*o, "postWrap");
    }
    if (!array)
        throw std::invalid_argument("curve must be an array of keys");
    for (std::size_t i = 0; i < array->size(); ++i) {
        const boost::json::object* key = (*array)[i].if_object();
        if (!key)
            throw std::invalid_argument("curve key " + std::to_string(i) + " is not an object");
        // Unknown fields are refused so that a misspelt tangent name is reported instead of
        // quietly reading as 0.
        for (const auto& field : *key)
            if (field.key() != "time" && field.key() != "value" && field.key() != "in" && field.key() != "out")
                throw std::invalid_argument("curve key " + std::to_string(i) + ": unknown field \"" +
                                            std::string(field.key()) + "\"");
        curve.AddKey({NumberAt(*key, "time", 0, true, i), NumberAt(*key, "value", 0, true, i),
                      NumberAt(*key, "in", 0, false, i), NumberAt(*key, "out", 0, false, i)});
    }
    return curve;
}

int Curve::AddKey(Keyframe key)
{
    auto at = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (at != keys.end() && at->time == key.time)
        return -1;
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

float Curve::WrapTime(float time) const
{
    const float start = StartTime();
    const float end = EndTime();
    const float length = end - start;
    // Both ends count as inside, so a looping curve sampled exactly at its end time still gives
    // its last key and not its first.
    const WrapMode mode = time < start ? preWrap : (time > end ? postWrap : WrapMode::Clamp);
    if (length <= 0 || mode == WrapMode::Clamp)
        return std::clamp(time, start, end);
    const float offset = time - start;
    // With keys from 0 to 2, time 5 gives 5 - 2 * 2 = 1. Rounding down also serves times before
    // the start: -0.5 gives -0.5 + 2 = 1.5.
    if (mode == WrapMode::Loop)
        return start + (offset - length * std::floor(offset / length));
    const float period = 2 * length;
    // One period runs forth and back. With keys from 0 to 2 the period is 4: time 5 gives p = 1
    // and reads 1, time 7 gives p = 3 and reads 4 - 3 = 1 on the way back.
    const float p = offset - period * std::floor(offset / period);
    return start + (p <= length ? p : period - p);
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    if (keys.size() == 1)
        return keys.front().value;
    const float t = WrapTime(time);
    // The first key after t, so a time exactly on a key starts the segment that leaves it; on the
    // last key there is no such segment and its value is returned.
    auto next = std::ranges::upper_bound(keys, t, {}, &Keyframe::time);
    if (next == keys.end())
        return keys.back().value;
    if (next == keys.begin())
        return keys.front().value;
    const Keyframe& a = *std::prev(next);
    const Keyframe& b = *next;
    // Never 0, since AddKey refuses a second key at the same time.
    const float dt = b.time - a.time;
    const float u = (t - a.time) / dt;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    // Infinite tangents hold a step, as authored stepped keys expect.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;
    // Tangents are slopes per unit of time, while u runs from 0 to 1, hence the factor dt.
    // Halfway, the values weigh 0.5 each and the scaled tangents 0.125 and -0.125.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace engine::anim
