#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorials/framework/stencil_parameter.h"

#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace KTR::Tutorials {

class MenuMask;

/// Makes the menu's tutorial mask on request: a copy of `maskTemplate` stretched over `root` and
/// drawn above its siblings. While enabled it is the visual masker's mask factory.
class MenuMaskSpawner : public engine::Component {
public:
    std::string maskTemplate;
    engine::Ref<engine::ui::RectTransform> root;

    engine::Ref<MenuMask> SpawnMask();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// An interface element by the id it is registered under (RectFetcher).
class UserInterfaceStencilParameter : public StencilParameter {
public:
    explicit UserInterfaceStencilParameter(std::string id) : m_Id(std::move(id)) {}

    const std::string& Id() const { return m_Id; }
    void SetId(std::string value) { m_Id = std::move(value); }

    bool Equals(const StencilParameter& other) const override;
    bool Equals(const UserInterfaceStencilParameter& other) const;
    std::size_t GetHashCode() const override;
    void ApplyVisualStencil() const override;
    void ApplyTouchStencil() const override;
    /// The node of the registered rectangle; empty (with the registry's error) for an unknown id.
    engine::Ref<engine::Node> FetchSceneObject() const override;

private:
    std::string m_Id;
};

/// The stencil laid over an element: the mask leaves a hole where it lies.
class UserInterfaceStencil : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rectTransform;

    engine::ui::RectTransform* RectTransform() const { return rectTransform.Get(); }
    /// Stretches the stencil over its parent.
    void Initialize(engine::ui::RectTransform* unused = nullptr);
    void Reset();

    /// The stencils enabled now, in the order they were enabled.
    static std::vector<UserInterfaceStencil*> Enabled();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes stencils from `stencilTemplate`; while enabled it is the visual masker's stencil factory.
class UserInterfaceStencilSpawner : public engine::Component {
public:
    std::string stencilTemplate;

    engine::Ref<UserInterfaceStencil> SpawnStencil(engine::ui::RectTransform& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps chosen interface elements visible through the mask by laying a stencil over each.
class UserInterfaceVisualMasker {
public:
    using StencilFactory = std::function<engine::Ref<UserInterfaceStencil>(engine::ui::RectTransform&)>;

    static void Add(const StencilParameterPtr& parameter);
    static void Add(std::span<const StencilParameterPtr> parameters);
    /// Destroys the stencils, then forgets every interface parameter of the visual set.
    static void Clear();
    static void ClearStencilInstances();
    static void SubscribeToEvents();
    static void UnsubscribeFromEvents();

    static void SetSpawnStencil(StencilFactory factory);
    static void ClearSpawnStencil();
    /// How many stencils are cached (one per distinct id).
    static std::size_t CachedStencilCount();
    static engine::Ref<UserInterfaceStencil> CachedStencil(const std::string& id);

private:
    /// Spawns a stencil for the parameter unless one is cached; false when none could be made.
    static bool InstantiateStencil(const UserInterfaceStencilParameter& parameter, const StencilParameterPtr& key);
};

/// Lets only the interface elements in the touch set take input while the gate is on.
class UserInterfaceTouchMasker {
public:
    static void Add(const StencilParameterPtr& parameter);
    static void Add(std::span<const StencilParameterPtr> parameters);
    static void Clear();
    /// True while the gate is off; an empty id never passes; else whether the set names the id.
    static bool HandleOnPicked(std::string_view id);
    static void SubscribeToEvents();
    static void UnsubscribeFromEvents();
};

} // namespace KTR::Tutorials
