#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

/// Keeps instances of templates for reuse: Spawn hands out a parked instance of the template, or
/// builds one under the pool's node; Despawn parks it again, inactive.
class SpawnPool : public engine::Component {
public:
    /// An instance of the named template under the pool's node, drawn above its siblings.
    engine::Node& Spawn(std::string_view templateName);
    /// Parks `node` (deactivated, back under the pool). A node the pool did not make is destroyed.
    void Despawn(engine::Node& node);

    /// Parked instances of one template.
    int ParkedCount(std::string_view templateName) const;
    /// Instances made so far and still alive, parked or in use.
    int Count() const;

private:
    struct Entry {
        std::string templateName;
        engine::Ref<engine::Node> node;
        bool parked = false;
    };
    void Prune();

    std::vector<Entry> entries;
};
