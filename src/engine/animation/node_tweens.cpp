/*
 * Builds tweens that animate a node's position, scale or rotation through getter and setter pairs,
 * so one core can serve several transform properties. The public functions pick a pair and pass it
 * to a builder, which fills in a core and hands it to detail::Launch. Plain moves use ValueCore,
 * while the punch, shake and jump cores compute their own path from the value they read in
 * Startup. Startup therefore has to come before Render, which would otherwise work from a zero
 * vector.
 */
#include "engine/animation/node_tweens.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace engine::anim {
namespace {

using Getter = std::function<glm::vec3(Node&)>;
using Setter = std::function<void(Node&, glm::vec3)>;

glm::vec3 GetLocalPosition(Node& n)
{
    return n.LocalPosition();
}
void SetLocalPosition(Node& n, glm::vec3 v)
{
    n.SetLocalPosition(v);
}
glm::vec3 GetPosition(Node& n)
{
    return n.Position();
}
void SetPosition(Node& n, glm::vec3 v)
{
    n.SetPosition(v);
}
glm::vec3 GetScale(Node& n)
{
    return n.LocalScale();
}
void SetScale(Node& n, glm::vec3 v)
{
    n.SetLocalScale(v);
}
glm::vec3 GetEuler(Node& n)
{
    return n.LocalEulerAngles();
}
void SetEuler(Node& n, glm::vec3 v)
{
    n.SetLocalEulerAngles(v);
}

// Animates all three components towards `to`. The core knows nothing of nodes: it sees only the
// two lambdas, which hold the node and the accessor functions. The fields are filled in before
// Launch because the core is moved into it.
Tween VectorTween(Node& node, Getter get, Setter set, glm::vec3 to, float duration, bool snapping)
{
    Ref<Node> n = &node;
    auto core = std::make_unique<detail::ValueCore<glm::vec3>>();
    core->getter = [n, get] { return get(*n); };
    core->setter = [n, set](glm::vec3 v) { set(*n, v); };
    core->end = to;
    core->duration = duration;
    core->snapping = snapping;
    return detail::Launch(std::move(core), node);
}

// One axis of a vector property; the other axes keep whatever they have when each frame applies.
Tween AxisTween(Node& node, Getter get, Setter set, int axis, float to, float duration, bool snapping)
{
    Ref<Node> n = &node;
    auto core = std::make_unique<detail::ValueCore<float>>();
    core->getter = [n, get, axis] { return get(*n)[axis]; };
    core->setter = [n, get, set, axis](float v) {
        // Reads the vector afresh on each write, so tweens on different axes can run side by side.
        // With the node at (3, 5, 0), axis 0 and `v` 4, the result is (4, 5, 0).
        glm::vec3 p = get(*n);
        p[axis] = v;
        set(*n, p);
    };
    core->end = to;
    core->duration = duration;
    core->snapping = snapping;
    return detail::Launch(std::move(core), node);
}

/// A transform property that moves around its value at the start and comes back to it.
class OffsetCore : public detail::TweenCore {
public:
    Ref<Node> node;
    Getter get;
    Setter set;
    glm::vec3 origin{0};
    bool snapping = false;

    void Startup() override { origin = get(*node); }
    void Render(float eased, double, int, bool) override
    {
        // Builds on the stored origin, not on the node's current value, so offsets do not add up
        // from frame to frame. It also means that other changes to the same property are
        // overwritten while this runs.
        const glm::vec3 v = origin + Offset(eased);
        set(*node, snapping ? glm::round(v) : v);
    }
    virtual glm::vec3 Offset(float t) const = 0;
};

class PunchCore final : public OffsetCore {
public:
    glm::vec3 punch{0};
    int vibrato = 10;
    float elasticity = 1;

    // A sine wave under a linear fade, where `vibrato` counts half waves, alternately outward and
    // back. With `vibrato` 10 and `elasticity` 0.5, `t` 0.05 gives 0.95 of `punch` and `t` 0.15
    // gives -0.425 of it. An elasticity of 0 removes the backswings.
    glm::vec3 Offset(float t) const override
    {
        // Lands exactly on the origin. Past 1 the fade factor would turn negative and the swing
        // would start again.
        if (t >= 1)
            return glm::vec3(0);
        const float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)) * t);
        const float swing = wave < 0 ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave;
        return punch * (swing * (1 - t));
    }
};

class ShakeCore final : public OffsetCore {
public:
    glm::vec3 strength{0};
    int vibrato = 10;
    float randomness = 90;
    std::vector<glm::vec3> points;

    // Draws the whole path in advance, so Offset depends on `t` alone and gives the same answer
    // when a time is visited again. `duration` must be set by now, as it decides the number of
    // points.
    void Startup() override
    {
        OffsetCore::Startup();
        // With `vibrato` 10 and a duration of 0.5 this is 5 shakes, which fade as 1, 0.8, 0.6, 0.4
        // and 0.2. The zero points at both ends bring the list to 7.
        const int count = std::max(1, static_cast<int>(std::round(static_cast<float>(vibrato) * duration)));
        // Without z strength the directions stay in the xy plane, where they already have length
        // 1, and no random number is drawn for z. Changing the number or order of draws changes
        // what a given random state produces.
        const bool flat = strength.z == 0;
        Random& rng = Rng();
        float angle = rng.Range(0.0f, 360.0f);
        points.assign(1, glm::vec3(0));
        for (int i = 0; i < count; ++i) {
            const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
            const float radians = glm::radians(angle);
            glm::vec3 dir = flat ? glm::vec3(std::cos(radians), std::sin(radians), 0)
                                 : glm::vec3(std::cos(radians), std::sin(radians), rng.Range(-1.0f, 1.0f));
            if (!flat)
                dir = glm::normalize(dir);
            points.push_back(dir * strength * fade);
            // Turns to the opposite side, give or take `randomness`. At 0 the shake runs back and
            // forth along one line; at 90 the next direction lies 90 to 270 degrees on.
            angle += 180 + rng.Range(-randomness, randomness);
        }
        points.push_back(glm::vec3(0));
    }

    glm::vec3 Offset(float t) const override
    {
        if (points.size() < 2 || t >= 1)
            return glm::vec3(0);
        // Spreads `t` evenly over the segments between points. With 7 points, `t` 0.25 gives 1.5,
        // which is halfway between points 1 and 2.
        const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
        const auto i = static_cast<std::size_t>(at);
        const float u = at - static_cast<float>(i);
        return points[i] + (points[std::min(i + 1, points.size() - 1)] - points[i]) * u;
    }
};

class JumpCore final : public detail::TweenCore {
public:
    Ref<Node> node;
    Getter get;
    Setter set;
    glm::vec3 start{0};
    glm::vec3 end{0};
    float power = 0;
    int jumps = 1;
    bool snapping = false;

    void Startup() override { start = get(*node); }
    void Render(float eased, double, int, bool) override
    {
        glm::vec3 v = start + (end - start) * eased;
        const float hops = eased * static_cast<float>(std::max(jumps, 1));
        // `f` is the progress within the current hop, and 4 * f * (1 - f) is a parabola that peaks
        // at 1 in its middle. With 2 jumps, an eased value of 0.25 is the top of the first hop and
        // 0.5 is the landing between them. The arc is added to the straight line from `start` to
        // `end`, so a change in height is spread over the hops.
        const float f = hops - std::floor(hops);
        if (eased < 1)
            v.y += power * 4 * f * (1 - f);
        set(*node, snapping ? glm::round(v) : v);
    }
};

// Fills in what the offset cores share. The caller still has to set the fields of its own core and
// launch it.
template <class Core> std::unique_ptr<Core> MakeOffset(Node& node, Getter get, Setter set, float duration)
{
    auto core = std::make_unique<Core>();
    core->node = &node;
    core->get = std::move(get);
    core->set = std::move(set);
    core->duration = duration;
    return core;
}

Tween Punch(Node& node, Getter get, Setter set, glm::vec3 punch, float duration, int vibrato, float elasticity)
{
    auto core = MakeOffset<PunchCore>(node, std::move(get), std::move(set), duration);
    core->punch = punch;
    core->vibrato = vibrato;
    core->elasticity = elasticity;
    // Linear, because Offset already shapes the motion over time.
    core->ease = Ease::Linear;
    return detail::Launch(std::move(core), node);
}

Tween Shake(Node& node, Getter get, Setter set, float duration, glm::vec3 strength, int vibrato, float randomness,
            bool snapping)
{
    auto core = MakeOffset<ShakeCore>(node, std::move(get), std::move(set), duration);
    core->strength = strength;
    core->vibrato = vibrato;
    // 180 either way already covers the full circle.
    core->randomness = std::clamp(randomness, 0.0f, 180.0f);
    core->snapping = snapping;
    core->ease = Ease::Linear;
    return detail::Launch(std::move(core), node);
}

Tween JumpWith(Node& node, Getter get, Setter set, glm::vec3 to, float power, int jumps, float duration, bool snapping)
{
    auto core = std::make_unique<JumpCore>();
    core->node = &node;
    core->get = std::move(get);
    core->set = std::move(set);
    core->end = to;
    core->power = power;
    core->jumps = jumps;
    core->duration = duration;
    core->snapping = snapping;
    core->ease = Ease::Linear;
    return detail::Launch(std::move(core), node);
}

} // namespace

Tween LocalMove(Node& node, glm::vec3 to, float duration, bool snapping)
{
    return VectorTween(node, GetLocalPosition, SetLocalPosition, to, duration, snapping);
}
Tween LocalMoveX(Node& node, float to, float duration, bool snapping)
{
    return AxisTween(node, GetLocalPosition, SetLocalPosition, 0, to, duration, snapping);
}
Tween Move(Node& node, glm::vec3 to, float duration, bool snapping)
{
    return VectorTween(node, GetPosition, SetPosition, to, duration, snapping);
}
Tween Scale(Node& node, glm::vec3 to, float duration)
{
    // No snapping: rounding to whole numbers would turn a scale of 0.3 into 0.
    return VectorTween(node, GetScale, SetScale, to, duration, false);
}
Tween Scale(Node& node, float to, float duration)
{
    return Scale(node, glm::vec3(to), duration);
}
Tween Rotate(Node& node, glm::vec3 eulerDegrees, float duration)
{
    return VectorTween(node, GetEuler, SetEuler, eulerDegrees, duration, false);
}
Tween PunchScale(Node& node, glm::vec3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(node, GetScale, SetScale, punch, duration, vibrato, elasticity);
}
Tween ShakeRotation(Node& node, float duration, glm::vec3 strengthDegrees, int vibrato, float randomness)
{
    return Shake(node, GetEuler, SetEuler, duration, strengthDegrees, vibrato, randomness, false);
}
Tween LocalJump(Node& node, glm::vec3 to, float power, int jumps, float duration, bool snapping)
{
    return JumpWith(node, GetLocalPosition, SetLocalPosition, to, power, jumps, duration, snapping);
}

} // namespace engine::anim
