#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "engine/scene/world.h"
#include "game/core/utilities/singleton_lookup.h"

namespace CDN::Utility {

/// Base of the game's persistent services (the server clock, the ads manager). Exactly one lives:
/// a second component that initialises destroys its own object.
template <class T> class Singleton : public engine::Component {
public:
    /// The registered component; otherwise the first loaded one (active or not, and activated),
    /// otherwise a new object named after the class.
    static T& Instance() { return HalvernCore::Utilities::FindOrCreateInstance(*s_Instance); }

    /// The derived component calls it when it wakes. False, with this object destroyed, when
    /// another component is registered; otherwise registers this one and keeps its object across
    /// scene loads.
    virtual bool Initialize()
    {
        if (T* other = s_Instance->Get(); other && other != this) {
            Node().Destroy();
            return false;
        }
        *s_Instance = static_cast<T*>(this);
        engine::World::Current().DontDestroyOnLoad(Node());
        return true;
    }

    /// The derived component calls it when the application quits.
    virtual void Dispose()
    {
        *s_Instance = nullptr;
        Node().Destroy();
    }

protected:
    inline static engine::Static<engine::Ref<T>> s_Instance;
};

} // namespace CDN::Utility
