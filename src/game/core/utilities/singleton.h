#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "engine/scene/world.h"
#include "game/core/utilities/type_name.h"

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
    static T& Instance()
    {
        if (T* registered = s_Instance->Get())
            return *registered;
        auto& world = engine::World::Current();
        if (T* found = world.FindObjectOfType<T>(true)) {
            *s_Instance = found;
            found->Node().SetActive(true);
            return *found;
        }
        T& created = world.CreateNode(ShortTypeName<T>()).template Add<T>();
        *s_Instance = &created;
        return created;
    }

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
