#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class World;

/// An object of a scene: a name, a place in the tree, a transform (y up, z forward) and
/// components. Nodes are owned by their parent, roots by their scene; everyone else holds a
/// Ref<Node>. Destroy() takes effect at the end of the frame.
class Node final : public Trackable {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// "Root/Child/Node" within its scene.
    std::string Path() const;
    std::string Describe() const override;

    int Layer() const { return layer; }
    void SetLayer(int value, bool recursive = false);

    bool HasTag(std::string_view tag) const;
    void AddTag(std::string tag);
    const std::vector<std::string>& Tags() const { return tags; }

    // --- activity ---
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // --- tree ---
    engine::Scene& Scene() const { return *scene; }
    Node* Parent() const { return parent; }
    /// Moves the node under `newParent` (nullptr: a root of its scene). With `keepWorld` its world
    /// position, rotation and scale stay as they are.
    void SetParent(Node* newParent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Node& ancestor) const;

    /// A descendant by relative path: "Panel/OkButton". Inactive nodes are found too.
    Node* Find(std::string_view path) const;
    /// The first descendant (depth first, self excluded) with this name.
    Node* FindDeep(std::string_view childName) const;

    /// A new, active child at the end of the children.
    Node& AddChild(std::string childName);

    /// Destroys the node and its subtree at the end of the frame.
    void Destroy();
    bool Destroying() const { return destroying; }

    // --- components ---
    /// Adds a component. Outside a template its Awake and OnEnable run before this returns.
    template <class T, class... Args> T& Add(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        Attach(std::move(owned));
        return c;
    }

    template <class T> T* Get() const
    {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t)
                return t;
        return nullptr;
    }

    /// Get<T>() or a MissingObject error naming this node.
    template <class T> T& Require() const
    {
        if (T* t = Get<T>())
            return *t;
        ThrowMissingComponent(typeid(T).name());
    }

    template <class T> std::vector<T*> GetAll() const
    {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t)
                out.push_back(t);
        return out;
    }

    /// Self first, then the ancestors.
    template <class T> T* GetInParent(bool includeInactive = false) const
    {
        for (const Node* n = this; n; n = n->parent)
            if (includeInactive || n->activeInHierarchy)
                if (T* t = n->Get<T>())
                    return t;
        return nullptr;
    }

    /// Self first, then the descendants depth first.
    template <class T> T* GetInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy)
            return nullptr;
        if (T* t = Get<T>())
            return t;
        for (const auto& child : children)
            if (T* t = child->GetInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }

    template <class T> std::vector<T*> GetAllInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // --- transform ---
    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(glm::vec3 p);
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(glm::quat q);
    glm::vec3 LocalEulerAngles() const;
    /// Degrees about x, y, z.
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec3 s);
    void SetLocalScale(float s) { SetLocalScale(glm::vec3(s)); }

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 p);
    glm::quat Rotation() const;
    void SetRotation(glm::quat q);
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const;
    glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }
    glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 Forward() const { return TransformDirection({0, 0, 1}); }

    /// Changes whenever this node's world transform may have changed; for caches.
    std::uint64_t TransformVersion() const;

private:
    friend class Scene;
    friend class World;
    friend class Component;
    Node(std::string name, engine::Scene& scene, Node* parent);

    void Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissingComponent(const char* type) const;
    void MarkTransformDirty();
    void RefreshActivity(bool parentActive);
    void MoveToScene(engine::Scene& target);

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy)
            return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t)
                out.push_back(t);
        for (const auto& child : children)
            child->CollectInChildren(out, includeInactive);
    }

    std::string name;
    engine::Scene* scene;
    Node* parent;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::string> tags;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroying = false;

    glm::vec3 localPosition{0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1};
    mutable glm::mat4 worldMatrix{1};
    mutable bool worldDirty = true;
    std::uint64_t version = 1;
};

template <class T> T* Component::Get() const
{
    return node->Get<T>();
}

} // namespace engine
