/*
 * Owns the tweens and advances the live ones once per LateFrame. New tweens wait in added and join
 * the main list at the start of the next LateFrame, before the walk begins. Tweens killed during
 * the walk keep their slots until the sweep at the end, so indices stay valid.
 */
#include "engine/animation/tween_system.h"

#include "engine/animation/tween_core.h"
#include "engine/scene/fault.h"

#include <algorithm>

namespace engine::anim {

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Get()
{
    World& world = World::Current();
    if (TweenSystem* s = world.GetSystem<TweenSystem>())
        return *s;
    return world.AddSystem<TweenSystem>();
}

detail::TweenCore& TweenSystem::Adopt(std::unique_ptr<detail::TweenCore> tween)
{
    detail::TweenCore& t = *tween;
    added.push_back(std::move(tween));
    // The reference outlives the move into the vector, since only the unique_ptr moves and not the
    // tween it points to.
    return t;
}

std::unique_ptr<detail::TweenCore> TweenSystem::Release(detail::TweenCore& tween)
{
    for (auto* list : {&added, &tweens}) {
        auto it = std::ranges::find_if(*list, [&](const auto& p) { return p.get() == &tween; });
        if (it != list->end()) {
            std::unique_ptr<detail::TweenCore> owned = std::move(*it);
            // Keep the slot so an update in progress does not shift; empty slots are dropped later.
            return owned;
        }
    }
    // Null tells the caller that neither list holds this tween.
    return nullptr;
}

int TweenSystem::Count() const
{
    int n = 0;
    // Slots emptied by Release and killed tweens awaiting the sweep are left out.
    for (const auto* list : {&tweens, &added})
        n += static_cast<int>(std::ranges::count_if(*list, [](const auto& t) { return t && !t->killed; }));
    return n;
}

void TweenSystem::LateFrame()
{
    std::erase(added, nullptr);
    for (auto& t : added)
        tweens.push_back(std::move(t));
    added.clear();
    const Clock& clock = World::Current().Clock();
    // New tweens made by callbacks wait in `added`; the list itself does not grow here.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        detail::TweenCore* t = tweens[i].get();
        if (!t || t->killed)
            continue;
        if (!t->OwnersAlive()) {
            // The flag is set directly instead of through Kill, so onKill is not raised for a
            // tween whose owner is gone.
            t->killed = true;
            continue;
        }
        const float dt = t->unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime();
        // An exception from a setter or callback ends only the tween that threw; it is reported
        // and the walk goes on to the next one.
        try {
            t->Advance(dt);
        } catch (...) {
            ReportCurrentException("tween of " + (t->owners.empty()         ? std::string("nobody")
                                                  : t->owners.front().Get() ? t->owners.front()->Describe()
                                                                            : std::string("a destroyed object")));
            t->killed = true;
        }
    }
    std::erase_if(tweens, [](const auto& t) { return !t || t->killed; });
}

} // namespace engine::anim
