#pragma once

#include "engine/flow/action.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::flow {

/// One declared parameter, as the loader checks it.
struct ParamSpec {
    std::string name;
    flow::Type type;
    Value fallback;
};

/// Makes actions by their type name. Registration is code, not state: it survives the world's
/// teardown. Register each action with one line, usually from a function of the feature that the
/// start-up calls (a self-registering static in a library would be dropped by the linker):
///
///     flow::Actions().Add<CheckLogin>("CheckLogin");
class ActionFactory {
public:
    struct Entry {
        std::function<std::unique_ptr<Action>()> make;
        std::vector<ParamSpec> params;
    };

    /// Registers T under `name`, reading its parameter table from one instance. A second
    /// registration under a name replaces the first.
    template <class T> void Add(std::string name)
    {
        static_assert(std::is_base_of_v<Action, T>);
        Put(std::move(name), [] { return std::unique_ptr<Action>(std::make_unique<T>()); });
    }

    const Entry* Find(std::string_view name) const;
    /// A new action, or nullptr for an unknown name.
    std::unique_ptr<Action> Make(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    void Put(std::string name, std::function<std::unique_ptr<Action>()> make);
    std::map<std::string, Entry, std::less<>> entries;
};

/// The process's action factory, with the engine's generic actions registered.
ActionFactory& Actions();

/// Registers the engine's generic actions (wait, events, variables, switches, logs, nodes,
/// methods, sub-machines). Actions() calls it once.
void RegisterGenericActions(ActionFactory& factory);

} // namespace engine::flow
