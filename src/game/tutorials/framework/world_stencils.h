#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/tutorials/framework/stencil_parameter.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

class BuildingInstance;
class BuildingObject;
class LevelData;
class RegionData;

namespace KTR::Tutorials {

/// Names the objects of a map node whose renderers take part in its highlight.
class ActionMulticaster : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> targets;

    /// Calls `operation` on each target in order; targets that are gone are skipped.
    void Apply(const std::function<void(engine::Node&)>& operation) const;
};

/// A level node of the campaign map, by its level definition (the very object).
class LevelSelectStencilParameter : public StencilParameter {
public:
    explicit LevelSelectStencilParameter(const ::LevelData* levelData) : m_LevelData(levelData) {}
    const ::LevelData* LevelData() const { return m_LevelData; }
    void SetLevelData(const ::LevelData* value) { m_LevelData = value; }

    bool Equals(const StencilParameter& other) const override;
    std::size_t GetHashCode() const override;
    void ApplyVisualStencil() const override;
    void ApplyTouchStencil() const override;
    engine::Ref<engine::Node> FetchSceneObject() const override;

private:
    const ::LevelData* m_LevelData;
};

/// A region node of the campaign map, by its region definition (the very object).
class RegionSelectStencilParameter : public StencilParameter {
public:
    explicit RegionSelectStencilParameter(const ::RegionData* regionData) : m_RegionData(regionData) {}
    const ::RegionData* RegionData() const { return m_RegionData; }
    void SetRegionData(const ::RegionData* value) { m_RegionData = value; }

    bool Equals(const StencilParameter& other) const override;
    std::size_t GetHashCode() const override;
    void ApplyVisualStencil() const override;
    void ApplyTouchStencil() const override;
    engine::Ref<engine::Node> FetchSceneObject() const override;

private:
    const ::RegionData* m_RegionData;
};

/// A building of the base: its definition and which of the buildings of that definition.
class BaseBuildingStencilParameter : public StencilParameter {
public:
    BaseBuildingStencilParameter(const ::BuildingObject* buildingObject, int groupIndex)
        : m_BuildingObject(buildingObject), m_GroupIndex(groupIndex)
    {
    }
    const ::BuildingObject* BuildingObject() const { return m_BuildingObject; }
    void SetBuildingObject(const ::BuildingObject* value) { m_BuildingObject = value; }
    int GroupIndex() const { return m_GroupIndex; }
    void SetGroupIndex(int value) { m_GroupIndex = value; }

    bool Equals(const StencilParameter& other) const override;
    std::size_t GetHashCode() const override;
    void ApplyVisualStencil() const override;
    void ApplyTouchStencil() const override;
    /// The first building of the base that matches; empty when none does.
    engine::Ref<engine::Node> FetchSceneObject() const override;

private:
    const ::BuildingObject* m_BuildingObject;
    int m_GroupIndex;
};

/// The base camera's pan and zoom. All of them are equal.
class BaseBuildingCameraStencilParameter : public StencilParameter {
public:
    static constexpr std::size_t hash = 35791;

    bool Equals(const StencilParameter& other) const override;
    std::size_t GetHashCode() const override { return hash; }
    void ApplyVisualStencil() const override {}
    void ApplyTouchStencil() const override;
    engine::Ref<engine::Node> FetchSceneObject() const override;
};

class LevelSelectTouchMasker {
public:
    static void Add(const StencilParameterPtr& parameter);
    static void Add(std::span<const StencilParameterPtr> parameters);
    static void Clear();
    static bool HandleNodePicked(const ::LevelData* levelData);
    static void SubscribeToEvents();
    static void UnsubscribeFromEvents();
};

class LevelSelectVisualMasker {
public:
    static void Add(const StencilParameterPtr& parameter);
    static void Add(std::span<const StencilParameterPtr> parameters);
    static void Clear();
    /// Sets "_Stencil" on the renderers that the node's multicaster names.
    static void SetStencilValue(const LevelSelectStencilParameter& parameter, float value);
    static void SetSpriteStencilValue(engine::Node& object, float value);
    static void SubscribeToEvents();
    static void UnsubscribeFromEvents();
};

class RegionSelectTouchMasker {
public:
    static void Add(const StencilParameterPtr& parameter);
    static void Add(std::span<const StencilParameterPtr> parameters);
    static void Clear();
    static bool HandleNodePicked(const ::RegionData* regionData);
    static void SubscribeToEvents();
    static void UnsubscribeFromEvents();
};

class RegionSelectVisualMasker {
public:
    using StencilFactory = std::function<engine::Ref<engine::Node>(engine::Node&)>;

    static void Add(const StencilParameterPtr& parameter);
    static void Add(std::span<const StencilParameterPtr> parameters);
    static void Clear();
    static void SubscribeToEvents();
    static void UnsubscribeFromEvents();
    static void SetSpawnStencil(StencilFactory factory);
    static void ClearSpawnStencil();
    static std::size_t CachedStencilCount();

private:
    static bool InstantiateStencil(const RegionSelectStencilParameter& parameter);
};

/// Makes the region nodes' stencils; while enabled it is the region visual masker's factory.
class RegionSelectStencilSpawner : public engine::Component {
public:
    std::string stencilTemplate;

    engine::Ref<engine::Node> SpawnStencil(engine::Node& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BaseBuildingTouchMasker {
public:
    static void Add(const StencilParameterPtr& parameter);
    static void Add(std::span<const StencilParameterPtr> parameters);
    static void Clear();
    static bool HandleOnPicked(BuildingInstance* building);
    static void SubscribeToEvents();
    static void UnsubscribeFromEvents();
};

class BaseBuildingVisualMasker {
public:
    static void Add(const StencilParameterPtr& parameter);
    static void Add(std::span<const StencilParameterPtr> parameters);
    static void Clear();
    /// Sets "_Stencil" on the building's own renderer.
    static void SetStencilValue(const BaseBuildingStencilParameter& parameter, float value);
    static void SubscribeToEvents();
    static void UnsubscribeFromEvents();
};

class BaseBuildingCameraTouchMasker {
public:
    static const StencilParameterPtr& Param();
    static void Add(const StencilParameterPtr& parameter);
    static void Add(std::span<const StencilParameterPtr> parameters);
    static void Clear();
    static bool HandleOnPicked();
    static void SubscribeToEvents();
    static void UnsubscribeFromEvents();
};

/// Wires the menu families' maskers while the menu lives: the buildings', the base camera's, the
/// interface's and the level nodes'. Destroying it clears what they hold.
class MaskerEventHandler : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace KTR::Tutorials

namespace ExtensionMethods {

/// The digit that ends a building's instance id ("goldMine.2" is 2); -1 when it ends otherwise.
int GetGroupIndex(const BuildingInstance& building);
int GetGroupIndex(std::string_view instanceId);
/// Whether the building has the parameter's definition (by master id) and group index.
bool MatchesStencilParameter(const BuildingInstance& building, const KTR::Tutorials::BaseBuildingStencilParameter& p);

} // namespace ExtensionMethods
