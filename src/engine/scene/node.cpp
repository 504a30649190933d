/*
 * Keeps the node tree: a parent owns its children, the scene owns the roots, and each node owns
 * its components. Local position, rotation and scale are what is stored; the world matrix is a
 * cache that MarkTransformDirty invalidates down the subtree and LocalToWorld rebuilds when read.
 * Activity is pushed down at once by RefreshActivity, which has World refresh each component.
 * Destroy only queues the node with World.
 */
#include "engine/scene/node.h"

#include "engine/scene/scene.h"
#include "engine/scene/tree_version.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

namespace engine {
namespace {
// Shared by all nodes, so no two changes get the same version number.
std::uint64_t transformCounter = 1;
std::uint64_t treeCounter = 1;
} // namespace

std::uint64_t TreeVersion()
{
    return treeCounter;
}

void MarkTreeChanged()
{
    ++treeCounter;
}

Node::Node(std::string name, engine::Scene& scene, Node* parent) : name(std::move(name)), scene(&scene), parent(parent)
{
    MarkTreeChanged();
}

Node::~Node()
{
    MarkTreeChanged();
    // Children go first, then our components, newest first.
    children.clear();
    while (!components.empty())
        components.pop_back();
}

std::string Node::Path() const
{
    std::string path = name;
    // Prepends each ancestor's name on the way up: Label under Panel under Root gives
    // "Root/Panel/Label".
    for (const Node* n = parent; n; n = n->parent)
        path = n->name + "/" + path;
    return path;
}

std::string Node::Describe() const
{
    return (scene ? scene->Name() + ":" : std::string()) + Path();
}

void Node::SetLayer(int value, bool recursive)
{
    layer = value;
    if (recursive)
        for (auto& c : children)
            c->SetLayer(value, true);
}

bool Node::HasTag(std::string_view tag) const
{
    return std::ranges::find(tags, tag) != tags.end();
}

void Node::AddTag(std::string tag)
{
    if (!HasTag(tag))
        tags.push_back(std::move(tag));
}

void Node::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    activeSelf = value;
    // A root has no parent to hold it back, so it counts as having an active one.
    RefreshActivity(parent ? parent->activeInHierarchy : true);
}

// Wakes and enables (or disables) the subtree whose activity changed. Components of a node come
// before its children, as the tree is laid out.
void Node::RefreshActivity(bool parentActive)
{
    const bool now = parentActive && activeSelf;
    // Ends the walk where nothing changes: a child switched off by itself stays inactive when its
    // parent wakes, and its subtree is not visited.
    if (now == activeInHierarchy)
        return;
    activeInHierarchy = now;
    World& world = World::Current();
    // Index loops: a step may add components or children.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!now)
            world.Routines().StopAll(c);
        world.Refresh(c);
    }
    // Passes the member, not `now`, so children follow the current state if a callback has
    // switched this node meanwhile.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->RefreshActivity(activeInHierarchy);
}

void Node::SetParent(Node* newParent, bool keepWorld)
{
    if (newParent == parent)
        return;
    // Starts at the new parent itself, so a node cannot be its own parent either. Throwing here
    // leaves the tree untouched.
    for (Node* n = newParent; n; n = n->parent)
        if (n == this)
            throw std::invalid_argument("cannot parent " + Path() + " under its own descendant");

    // Taken while the old parent is still linked, since the matrix depends on it.
    const glm::mat4 world = LocalToWorld();
    // Sole owner of this node between leaving the old list and entering the new one.
    std::unique_ptr<Node> self;
    if (parent) {
        auto it = std::ranges::find_if(parent->children, [&](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        parent->children.erase(it);
    } else {
        self = scene->TakeRoot(*this);
    }
    MarkTreeChanged();
    parent = newParent;
    if (newParent) {
        if (newParent->scene != scene)
            MoveToScene(*newParent->scene);
        newParent->children.push_back(std::move(self));
    } else {
        scene->InsertRoot(std::move(self));
    }

    if (keepWorld) {
        // With a new parent moved to x 10 and nothing else, a node at world x 12 gets local x 2.
        // Without keepWorld the local values stay and the node moves with its new parent.
        const glm::mat4 local = parent ? glm::inverse(parent->LocalToWorld()) * world : world;
        glm::vec3 skew;
        glm::vec4 perspective;
        glm::decompose(local, localScale, localRotation, localPosition, skew, perspective);
    }
    MarkTransformDirty();
    for (std::size_t i = 0; i < components.size(); ++i)
        World::Current().Call(*components[i], &Component::OnTransformParentChanged);
    // The new parent may differ in activity from the old one, so this comes once the links are
    // complete.
    RefreshActivity(parent ? parent->activeInHierarchy : true);
}

void Node::MoveToScene(engine::Scene& target)
{
    // Each node holds its own scene pointer, so the whole subtree must be rewritten.
    scene = &target;
    for (auto& c : children)
        c->MoveToScene(target);
}

int Node::SiblingIndex() const
{
    const auto& siblings = scene->Siblings(parent);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index)
{
    auto& siblings = scene->Siblings(parent);
    const int from = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == index || from < 0)
        return;
    MarkTreeChanged();
    // The index is the final place, after removal: moving A to 2 in A, B, C, D first leaves B, C,
    // D and then gives B, C, A, D.
    auto owned = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(owned));
}

bool Node::IsChildOf(const Node& ancestor) const
{
    for (const Node* n = parent; n; n = n->parent)
        if (n == &ancestor)
            return true;
    return false;
}

Node* Node::Find(std::string_view path) const
{
    const Node* current = this;
    // Takes one name per round, from direct children only: "a/b" finds a, then b below it. An
    // empty path returns this node, and among equal names the first child wins.
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& c : current->children)
            if (c->name == head) {
                next = c.get();
                break;
            }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

Node* Node::FindDeep(std::string_view childName) const
{
    // Depth first: a child is checked, then everything below it, before its next sibling.
    for (const auto& c : children) {
        if (c->name == childName)
            return c.get();
        if (Node* found = c->FindDeep(childName))
            return found;
    }
    return nullptr;
}

Node& Node::AddChild(std::string childName)
{
    return World::Current().CreateNodeIn(*scene, std::move(childName), this);
}

void Node::Destroy()
{
    if (destroying)
        return;
    destroying = true;
    World::Current().QueueDestroy(*this);
}

void Node::Attach(std::unique_ptr<Component> component)
{
    Component& c = *component;
    // Set before Refresh, which may run callbacks that use the node.
    c.node = this;
    components.push_back(std::move(component));
    MarkTreeChanged();
    World::Current().Refresh(c);
}

void Node::ThrowMissingComponent(const char* type) const
{
    throw MissingObject(Describe() + " has no " + std::string(type));
}

// --- transform ---

void Node::MarkTransformDirty()
{
    // Raised even when the matrix is already dirty, so each change to this node shows in its
    // version.
    version = ++transformCounter;
    // Reading a child's matrix rebuilds its ancestors first, so nothing below a dirty node is
    // clean. Several moves between two reads therefore walk the subtree once.
    if (worldDirty)
        return;
    worldDirty = true;
    for (auto& c : children)
        c->MarkTransformDirty();
}

void Node::SetLocalPosition(glm::vec3 p)
{
    localPosition = p;
    MarkTransformDirty();
}

void Node::SetLocalRotation(glm::quat q)
{
    localRotation = q;
    MarkTransformDirty();
}

glm::vec3 Node::LocalEulerAngles() const
{
    return glm::degrees(glm::eulerAngles(localRotation));
}

void Node::SetLocalEulerAngles(glm::vec3 degrees)
{
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

void Node::SetLocalScale(glm::vec3 s)
{
    localScale = s;
    MarkTransformDirty();
}

const glm::mat4& Node::LocalToWorld() const
{
    if (worldDirty) {
        // Applies scale, then rotation, then translation. With scale 2, a quarter turn about z and
        // position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and lastly (5, 2,
        // 0).
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                          glm::scale(glm::mat4(1), localScale);
        worldMatrix = parent ? parent->LocalToWorld() * local : local;
        worldDirty = false;
    }
    return worldMatrix;
}

glm::mat4 Node::WorldToLocal() const
{
    return glm::inverse(LocalToWorld());
}

glm::vec3 Node::TransformPoint(glm::vec3 p) const
{
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1));
}

glm::vec3 Node::InverseTransformPoint(glm::vec3 p) const
{
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1));
}

glm::vec3 Node::TransformDirection(glm::vec3 d) const
{
    // Uses rotation alone, so position and scale have no effect; d must not be zero.
    return glm::normalize(Rotation() * d);
}

glm::vec3 Node::Position() const
{
    return glm::vec3(LocalToWorld()[3]);
}

void Node::SetPosition(glm::vec3 p)
{
    // The parent's space is where the local position lives; for a root that is the world.
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

glm::quat Node::Rotation() const
{
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Node::SetRotation(glm::quat q)
{
    // Undoes the parent's rotation, so that Rotation, which multiplies it back in, returns q.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

glm::vec3 Node::LossyScale() const
{
    // Multiplies scales axis by axis and ignores rotations between levels: (2, 1, 1) over (3, 1,
    // 1) gives (6, 1, 1).
    return parent ? parent->LossyScale() * localScale : localScale;
}

std::uint64_t Node::TransformVersion() const
{
    return version;
}

} // namespace engine
