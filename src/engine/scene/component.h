#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine {

class Node;
class World;

/// Behaviour attached to a node. The world calls, in this order:
///   Awake      once, when the node is first active in the hierarchy (at once on Add, or at the
///              end of the template that builds it);
///   OnEnable   each time it becomes active and enabled;
///   Start      once, before its first Update; every Awake of a frame precedes any Start;
///   Update, LateUpdate  every frame while active and enabled;
///   OnDisable  each time it stops being active and enabled, also before destruction;
///   OnDestroy  once, at the end of the frame in which it or its node was destroyed.
/// Deactivating the node stops its routines; disabling the component does not.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    engine::Node& Node() const { return *node; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and on a node that is active in the hierarchy. While a node goes inactive, every component on it
    /// reads false at once, even those whose turn to be disabled has not come yet.
    bool IsActiveAndEnabled() const;
    bool Started() const { return started; }

    /// Destroys this component at the end of the frame.
    void Destroy();
    bool Destroying() const { return destroying; }

    template <class T> T* Get() const;

    /// Starts a routine owned by this component; its first step runs now.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// "Type at Scene/Path/To/Node", for logs and faults.
    std::string Describe() const override;

    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// After the node moved to another parent.
    virtual void OnTransformParentChanged() {}

private:
    friend class Node;
    friend class World;

    engine::Node* node = nullptr;
    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    bool startQueued = false;
    bool destroying = false;
    int updateIndex = -1;
};

} // namespace engine
