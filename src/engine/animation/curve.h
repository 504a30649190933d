#pragma once

#include <boost/json/fwd.hpp>
#include <vector>

namespace engine::anim {

/// What a curve returns before its first or after its last key.
enum class WrapMode { Clamp, Loop, PingPong };

/// One key of a curve: a value at a time, with the slopes going in and coming out.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A curve of keys joined by cubic Hermite segments, for authored motion and custom eases.
/// Keys stay sorted by time; a key at a time that already has one is ignored.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// Flat at both ends, S-shaped between.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float t0, float t1, float value);

    /// Reads `[{"time":0,"value":0,"in":0,"out":1}, ...]`; "in" and "out" default to 0. An object
    /// form `{"keys":[...], "preWrap":"Clamp", "postWrap":"Loop"}` also sets the wrap modes.
    /// Throws std::invalid_argument naming the bad key.
    static Curve FromJson(const boost::json::value& json);

    /// Adds a key and returns its index, or -1 when a key at that time exists.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey({time, value, 0, 0}); }
    const std::vector<Keyframe>& Keys() const { return keys; }
    int KeyCount() const { return static_cast<int>(keys.size()); }

    void SetPreWrap(WrapMode mode) { preWrap = mode; }
    WrapMode PostWrap() const { return postWrap; }
    void SetPostWrap(WrapMode mode) { postWrap = mode; }

    /// 0 without keys; the key's value with one.
    float Evaluate(float time) const;
    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keys;
    WrapMode preWrap = WrapMode::Clamp;
    WrapMode postWrap = WrapMode::Clamp;
};

} // namespace engine::anim
