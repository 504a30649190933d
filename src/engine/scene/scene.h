#pragma once

#include "engine/scene/node.h"
#include "engine/scene/trackable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LoadMode { Single, Additive };

/// A loaded scene: a name and its root nodes. The world owns scenes; a scene owns its roots.
/// The same scene may be loaded more than once.
class Scene final : public Trackable {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() override;

    const std::string& Name() const { return name; }
    bool Loaded() const { return loaded; }
    std::string Describe() const override { return "scene " + name; }

    /// A new, active root node at the end of the roots.
    Node& AddRoot(std::string rootName);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots; }

    /// A node by path from the roots: "Canvas/Popup/OkButton".
    Node* Find(std::string_view path) const;

private:
    friend class Node;
    friend class World;

    std::unique_ptr<Node> TakeRoot(Node& node);
    void InsertRoot(std::unique_ptr<Node> node, int index = 1 << 30);
    std::vector<std::unique_ptr<Node>>& Siblings(Node* parent);

    std::string name;
    int buildIndex;
    bool loaded = false;
    std::vector<std::unique_ptr<Node>> roots;
};

} // namespace engine
