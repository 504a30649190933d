/*
 * Keeps a scene's root nodes in an owning list and finds nodes below them by path. New roots come
 * from the world, which adds them through Siblings; moving a tree takes its root from one scene
 * and inserts it in another.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

Scene::~Scene() = default;

Node& Scene::AddRoot(std::string rootName)
{
    return World::Current().CreateNodeIn(*this, std::move(rootName), nullptr);
}

// "Canvas/Popup/OkButton" splits into "Canvas" and "Popup/OkButton". Roots may share a name, so a
// matching root that lacks the rest doesn't end the search.
Node* Scene::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() != head)
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        if (Node* found = root->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// The node must be one of this scene's roots.
std::unique_ptr<Node> Scene::TakeRoot(Node& node)
{
    auto it = std::ranges::find_if(roots, [&](const auto& r) { return r.get() == &node; });
    std::unique_ptr<Node> owned = std::move(*it);
    roots.erase(it);
    return owned;
}

void Scene::InsertRoot(std::unique_ptr<Node> node, int index)
{
    // The default index clamps to the end: with 3 roots, 1 << 30 becomes 3.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, std::move(node));
}

std::vector<std::unique_ptr<Node>>& Scene::Siblings(Node* parent)
{
    return parent ? parent->children : roots;
}

} // namespace engine
