/*
 * Provides the distance and rounding helpers that value tweens use, the switch to speed-based
 * timing, and the Fade and Wait factories. Both factories fill a ValueCore<float> and pass it to
 * Launch, which records the owner and gives the core to the TweenSystem. The returned handle only
 * refers to the core and does not own it.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_system.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace engine::anim {

namespace detail {

float Distance(float a, float b)
{
    return std::abs(b - a);
}
float Distance(glm::vec2 a, glm::vec2 b)
{
    return glm::distance(a, b);
}
float Distance(glm::vec3 a, glm::vec3 b)
{
    return glm::distance(a, b);
}
float Distance(Color a, Color b)
{
    // The largest channel change counts as the distance: from (0, 0, 0, 1) to (0.5, 0.2, 0, 1) at
    // speed 0.25 takes 0.5 / 0.25 = 2 seconds.
    return std::max({std::abs(b.r - a.r), std::abs(b.g - a.g), std::abs(b.b - a.b), std::abs(b.a - a.a)});
}
float Snap(float v)
{
    return std::round(v);
}
glm::vec2 Snap(glm::vec2 v)
{
    return glm::round(v);
}
glm::vec3 Snap(glm::vec3 v)
{
    return glm::round(v);
}

Tween Launch(std::unique_ptr<TweenCore> core, const Trackable& owner)
{
    core->owners.emplace_back(const_cast<Trackable*>(&owner));
    return Tween(&TweenSystem::Get().Adopt(std::move(core)));
}

} // namespace detail

Tween& Tween::SetSpeedBased(bool value)
{
    // The number given as duration is moved into speed, so 5 comes to mean 5 units per second.
    // This must happen before the start, because Startup then overwrites duration with distance /
    // speed.
    if (auto* c = dynamic_cast<detail::ValueTweenBase*>(Core()); c && !c->started) {
        if (value && !c->speedBased)
            c->speed = c->duration;
        else if (!value && c->speedBased)
            c->duration = c->speed;
        c->speedBased = value;
    }
    return *this;
}

Tween& Tween::SetSnapping(bool value)
{
    if (auto* c = dynamic_cast<detail::ValueTweenBase*>(Core()))
        c->snapping = value;
    return *this;
}

Tween Fade(const Trackable& owner, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
           float duration)
{
    auto core = std::make_unique<detail::ValueCore<float>>();
    core->getter = [getter] { return getter().a; };
    // The colour is read again for each write, so red, green and blue changes made elsewhere
    // during the fade survive.
    core->setter = [getter, setter](float a) { setter(getter().WithAlpha(a)); };
    core->end = alpha;
    core->duration = duration;
    return detail::Launch(std::move(core), owner);
}

Tween Wait(const Trackable& owner, float duration)
{
    auto core = std::make_unique<detail::ValueCore<float>>();
    // Render calls the setter without testing it, and an empty std::function would throw.
    core->setter = [](float) {};
    core->hasStart = true;
    core->duration = duration;
    core->ease = Ease::Linear;
    return detail::Launch(std::move(core), owner);
}

} // namespace engine::anim
