#pragma once

#include "engine/flow/action.h"
#include "engine/scene/node.h"

#include <string>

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

} // namespace engine::flow
