#pragma once

#include "engine/flow/action.h"
#include "engine/scene/node.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::flow {

/// Activates or deactivates the node at `path`: relative to the machine's node, or from the
/// world's scene roots with `fromWorld`. With `resetOnExit` the old activity returns when the
/// state is left. Finishes at once.
class ActivateNode final : public Action {
public:
    Field<std::string> path{this, "path"};
    Field<bool> active{this, "active", true};
    Field<bool> fromWorld{this, "fromWorld", false};
    Field<bool> resetOnExit{this, "resetOnExit", false};

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<Node> changed;
    bool wasActive = false;
};

/// Calls a method registered for flows on the first component of its type on the node at
/// `path` (empty: the machine's node), then finishes. Methods are registered with one line:
///
///     flow::RegisterMethod<GridManager>("GridManager.Shuffle", &GridManager::Shuffle);
class CallMethod final : public Action {
public:
    Field<std::string> path{this, "path"};
    Field<std::string> method{this, "method"};

private:
    void OnEnter() override;
};

namespace detail {
/// Calls the method on a component of `node`; false when the node has no such component.
using MethodCall = std::function<bool(Node& node)>;
void RegisterMethodCall(std::string name, MethodCall call);
const MethodCall* FindMethodCall(std::string_view name);
} // namespace detail

/// Makes `method` of component type T callable from flows under `name`.
template <class T> void RegisterMethod(std::string name, void (T::*method)())
{
    detail::RegisterMethodCall(std::move(name), [method](Node& node) {
        T* component = node.Get<T>();
        if (!component)
            return false;
        (component->*method)();
        return true;
    });
}

} // namespace engine::flow
