#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "engine/scene/world.h"
#include "game/core/utilities/singleton_lookup.h"

namespace HalvernCore::Utilities::Singleton {

/// Base of scene components reached through one process-wide Instance, found or created on first
/// use. The base calls neither Initialize nor Dispose itself: a subclass that wants to register
/// and survive scene loads calls Initialize when created and Dispose when the application quits.
/// A second component of the type is tolerated: it stays alive and Instance keeps the first; its
/// Dispose still clears the registration, whichever component it holds.
template <class T> class Singleton : public engine::Component {
public:
    /// The registered component; otherwise the first loaded one (active or not, and activated),
    /// otherwise a new object named after the class.
    static T& Instance() { return FindOrCreateInstance(*s_Instance); }

    /// Registers this component and keeps its object across scene loads, unless one is registered
    /// already; then it only activates this object.
    virtual void Initialize()
    {
        if (!*s_Instance) {
            *s_Instance = static_cast<T*>(this);
            engine::World::Current().DontDestroyOnLoad(Node());
        } else {
            Node().SetActive(true);
        }
    }

    /// Clears the registration and destroys this component's object.
    virtual void Dispose()
    {
        *s_Instance = nullptr;
        Node().Destroy();
    }

protected:
    inline static engine::Static<engine::Ref<T>> s_Instance;
};

} // namespace HalvernCore::Utilities::Singleton
