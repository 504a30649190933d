#pragma once

#include "engine/scene/node.h"
#include "engine/scene/trackable.h"
#include "engine/scene/world.h"
#include "game/core/utilities/type_name.h"

namespace HalvernCore::Utilities {

/// The lookup behind every singleton's Instance: the component registered in `registered`;
/// otherwise the first loaded one (active or not, and activated), otherwise a new object named
/// after the class. What is found or made becomes the registered one. What to do with a second
/// component is each singleton's own rule.
template <class T> T& FindOrCreateInstance(engine::Ref<T>& registered)
{
    if (T* live = registered.Get())
        return *live;
    auto& world = engine::World::Current();
    if (T* found = world.FindObjectOfType<T>(true)) {
        registered = found;
        found->Node().SetActive(true);
        return *found;
    }
    T& created = world.CreateNode(ShortTypeName<T>()).template Add<T>();
    registered = &created;
    return created;
}

} // namespace HalvernCore::Utilities
