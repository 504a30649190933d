/*
 * Lets chosen level nodes, region nodes and buildings show through the tutorial mask or take
 * touches, and lets the base camera take gestures. A parameter names one target and passes itself
 * to its family's masker, which records it in the set shared through VisualMasker or TouchMasker.
 * Visual maskers also change the scene: levels and buildings get a stencil value on their
 * renderers, regions get a spawned stencil node. Touch maskers answer picks by looking for an
 * equal parameter in the set. Because families share the sets, a masker's Clear removes just its
 * own class of parameter.
 */
#include "game/tutorials/framework/world_stencils.h"

#include "engine/render/render_queue.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/base/base_builder_manager.h"
#include "game/base/base_camera.h"
#include "game/base/building_instance.h"
#include "game/base/building_object.h"
#include "game/core/fitting/camera_fitters.h"
#include "game/tutorials/extension_methods.h"
#include "game/tutorials/framework/constants.h"
#include "game/tutorials/framework/masker_owner.h"
#include "game/tutorials/framework/stencil_holes.h"
#include "game/tutorials/framework/touch_masker.h"
#include "game/tutorials/framework/user_interface_stencils.h"
#include "game/tutorials/framework/visual_masker.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_node_3d.h"
#include "game/world_map/level_select_node_generator.h"
#include "game/world_map/level_select_node_region.h"

#include <array>
#include <functional>
#include <map>
#include <spdlog/spdlog.h>

namespace KTR::Tutorials {

namespace {

namespace constants = KTR::Tutorials::Constants;

// Picks the parameters whose dynamic type is exactly P; typeid, unlike dynamic_cast, leaves out
// classes derived from P. The result is a snapshot of shared pointers, so callers can erase from
// the set while looping over it and the parameters stay alive meanwhile.
template <class P> std::vector<std::shared_ptr<const P>> OfExactly(const StencilParameterSet& set)
{
    std::vector<std::shared_ptr<const P>> found;
    for (const auto& parameter : set)
        if (parameter && typeid(*parameter) == typeid(P))
            found.push_back(std::static_pointer_cast<const P>(parameter));
    return found;
}

template <class P> void RemoveExactly(const StencilParameterSet& set, void (*remove)(const StencilParameterPtr&))
{
    for (const auto& parameter : OfExactly<P>(set))
        remove(parameter);
}

std::size_t IdentityHash(const void* p)
{
    return std::hash<const void*>{}(p);
}

// Looks the probe up by value. The object made here is new, so a hit depends on Equals and
// GetHashCode agreeing: parameters that compare equal must also hash alike.
template <class P> bool TouchSetHolds(const P& probe)
{
    return TouchMasker::Stencil().contains(std::make_shared<P>(probe));
}

/// Every world renderer on the object: the highlight is one value on each of their own materials.
void SetRenderersStencil(engine::Node& object, float value)
{
    for (auto* renderer : object.GetAll<engine::render::WorldRenderer>()) {
        // The material value and the StencilHoles registration change together. Anything above 0.5
        // counts as on, the same threshold that the SetStencilValue methods use.
        renderer->material.SetFloat(constants::StencilParameter, value);
        if (value > 0.5f)
            StencilHoles::AddRenderer(*renderer);
        else
            StencilHoles::RemoveRenderer(*renderer);
    }
}

LevelSelectNodeGenerator* NodeGenerator()
{
    LevelSelectManager* manager = LevelSelectManager::Instance();
    return manager ? manager->LevelNodeGenerator() : nullptr;
}

// Region stencils are nodes of their own, so they must be remembered in order to be destroyed
// later. The key is the address of the region data, which gives one entry per region however often
// it is added.
struct RegionStencils {
    std::map<const RegionData*, engine::Ref<engine::Node>> stencilCache;
    RegionSelectVisualMasker::StencilFactory spawnStencil;
};

engine::Static<RegionStencils> regionStencils;

} // namespace

void ActionMulticaster::Apply(const std::function<void(engine::Node&)>& operation) const
{
    for (const auto& target : targets)
        if (engine::Node* node = target.Get())
            operation(*node);
}

// --- parameters ---

bool LevelSelectStencilParameter::Equals(const StencilParameter& other) const
{
    const auto* same = SameClass(*this, other);
    // Levels match only when they are the same object in memory; two LevelData objects with equal
    // contents differ. GetHashCode uses the same address, which keeps the two methods consistent.
    return same && (same == this || same->m_LevelData == m_LevelData);
}

std::size_t LevelSelectStencilParameter::GetHashCode() const
{
    return IdentityHash(m_LevelData);
}

void LevelSelectStencilParameter::ApplyVisualStencil() const
{
    // The masker takes a shared pointer, and this object may be owned in some other way, so a copy
    // is handed over. The copy compares equal to the original.
    LevelSelectVisualMasker::Add(std::make_shared<LevelSelectStencilParameter>(*this));
}

void LevelSelectStencilParameter::ApplyTouchStencil() const
{
    LevelSelectTouchMasker::Add(std::make_shared<LevelSelectStencilParameter>(*this));
}

engine::Ref<engine::Node> LevelSelectStencilParameter::FetchSceneObject() const
{
    LevelSelectNodeGenerator* generator = NodeGenerator();
    return generator ? generator->GetNodeObject(m_LevelData) : nullptr;
}

bool RegionSelectStencilParameter::Equals(const StencilParameter& other) const
{
    const auto* same = SameClass(*this, other);
    return same && (same == this || same->m_RegionData == m_RegionData);
}

std::size_t RegionSelectStencilParameter::GetHashCode() const
{
    return IdentityHash(m_RegionData);
}

void RegionSelectStencilParameter::ApplyVisualStencil() const
{
    RegionSelectVisualMasker::Add(std::make_shared<RegionSelectStencilParameter>(*this));
}

void RegionSelectStencilParameter::ApplyTouchStencil() const
{
    RegionSelectTouchMasker::Add(std::make_shared<RegionSelectStencilParameter>(*this));
}

engine::Ref<engine::Node> RegionSelectStencilParameter::FetchSceneObject() const
{
    LevelSelectNodeGenerator* generator = NodeGenerator();
    return generator ? generator->GetNodeObject(m_RegionData) : nullptr;
}

bool BaseBuildingStencilParameter::Equals(const StencilParameter& other) const
{
    const auto* same = SameClass(*this, other);
    if (!same)
        return false;
    if (same == this)
        return true;
    // If either definition is null, the pointers themselves are compared: null equals null and
    // differs from any building. Otherwise the master ids decide, so two objects with one id and
    // group 1 are equal, while groups 1 and 2 of that id are not.
    const bool sameDefinition = (!same->m_BuildingObject || !m_BuildingObject)
                                    ? same->m_BuildingObject == m_BuildingObject
                                    : same->m_BuildingObject->MasterId() == m_BuildingObject->MasterId();
    return sameDefinition && same->m_GroupIndex == m_GroupIndex;
}

std::size_t BaseBuildingStencilParameter::GetHashCode() const
{
    // Equal definitions share a master id, and the registry holds one object per id.
    const auto hash = static_cast<std::uint32_t>(IdentityHash(m_BuildingObject));
    // Adding 1 turns the group index -1 into a factor of 0, so every building without a group
    // hashes to 0 and Equals has to tell them apart. Group 0 keeps the pointer hash unchanged and
    // group 2 triples it, wrapping at 32 bits.
    return static_cast<std::uint32_t>(hash * static_cast<std::uint32_t>(m_GroupIndex + 1));
}

void BaseBuildingStencilParameter::ApplyVisualStencil() const
{
    BaseBuildingVisualMasker::Add(std::make_shared<BaseBuildingStencilParameter>(*this));
}

void BaseBuildingStencilParameter::ApplyTouchStencil() const
{
    BaseBuildingTouchMasker::Add(std::make_shared<BaseBuildingStencilParameter>(*this));
}

engine::Ref<engine::Node> BaseBuildingStencilParameter::FetchSceneObject() const
{
    BaseBuilderManager* manager = BaseBuilderManager::Instance();
    BuildingInstanceManager* instances = manager ? manager->InstanceManager() : nullptr;
    if (!instances)
        return nullptr;
    // The first live building that matches is taken; if several share a definition and group
    // index, the earliest in the list stands for them.
    for (const auto& ref : instances->_buildingInstances)
        if (BuildingInstance* building = ref.Get();
            building && ExtensionMethods::MatchesStencilParameter(*building, *this))
            return &building->Node();
    return nullptr;
}

bool BaseBuildingCameraStencilParameter::Equals(const StencilParameter& other) const
{
    // The class alone decides, since there is one base camera and no data to compare.
    return SameClass(*this, other) != nullptr;
}

void BaseBuildingCameraStencilParameter::ApplyTouchStencil() const
{
    BaseBuildingCameraTouchMasker::Add(BaseBuildingCameraTouchMasker::Param());
}

engine::Ref<engine::Node> BaseBuildingCameraStencilParameter::FetchSceneObject() const
{
    const engine::Ref<BaseBuilderCamera>& camera = BaseBuilderCamera::Instance();
    return camera ? &camera->Node() : nullptr;
}

// --- level nodes ---

void LevelSelectTouchMasker::Add(const StencilParameterPtr& parameter)
{
    TouchMasker::AddStencil(parameter);
}

void LevelSelectTouchMasker::Add(std::span<const StencilParameterPtr> parameters)
{
    for (const auto& parameter : parameters)
        Add(parameter);
}

void LevelSelectTouchMasker::Clear()
{
    RemoveExactly<LevelSelectStencilParameter>(TouchMasker::Stencil(), &TouchMasker::RemoveStencil);
}

bool LevelSelectTouchMasker::HandleNodePicked(const ::LevelData* levelData)
{
    // With the gate off, a pick passes whatever the set holds. With it on, only a level in the set
    // passes, so a set without levels blocks every node.
    return !TouchMasker::IsActive() || TouchSetHolds(LevelSelectStencilParameter(levelData));
}

void LevelSelectTouchMasker::SubscribeToEvents()
{
    // Removing first allows repeated calls: without it, a second call would add the handlers again
    // and they would run twice per event. The owner passed to Add must be the one passed to
    // RemoveAll, or the handlers stay attached.
    UnsubscribeFromEvents();
    engine::Trackable* owner = &MaskerOwner<LevelSelectTouchMasker>();
    LevelSelectNode3D::OnAnyPicked().Add(owner, [](const ::LevelData* level) { return HandleNodePicked(level); });
    TouchMasker::OnClearStencils().Add(owner, [] { Clear(); });
}

void LevelSelectTouchMasker::UnsubscribeFromEvents()
{
    const engine::Trackable* owner = &MaskerOwner<LevelSelectTouchMasker>();
    LevelSelectNode3D::OnAnyPicked().RemoveAll(owner);
    TouchMasker::OnClearStencils().RemoveAll(owner);
}

void LevelSelectVisualMasker::Add(const StencilParameterPtr& parameter)
{
    // A null pointer fails the cast too, so null and parameters of other families are dropped here
    // without a message.
    const auto* level = dynamic_cast<const LevelSelectStencilParameter*>(parameter.get());
    if (!level)
        return;
    // The parameter enters the set before its node is looked up and stays there even if the map
    // has no such node. Clear still finds it later and removes it.
    VisualMasker::AddStencil(parameter);
    SetStencilValue(*level, constants::StencilOn);
}

void LevelSelectVisualMasker::Add(std::span<const StencilParameterPtr> parameters)
{
    for (const auto& parameter : parameters)
        Add(parameter);
}

void LevelSelectVisualMasker::SetStencilValue(const LevelSelectStencilParameter& parameter, float value)
{
    const engine::Ref<engine::Node> node = parameter.FetchSceneObject();
    if (!node) {
        // Only switching on reports a missing node. Clear may run after the map is gone, when
        // there is nothing left to switch off.
        if (value > 0.5f)
            spdlog::error("The map has no node for the level that the tutorial names");
        return;
    }
    if (const ActionMulticaster* multicaster = node->GetInChildren<ActionMulticaster>(true))
        multicaster->Apply([value](engine::Node& target) { SetSpriteStencilValue(target, value); });
}

void LevelSelectVisualMasker::SetSpriteStencilValue(engine::Node& object, float value)
{
    SetRenderersStencil(object, value);
}

void LevelSelectVisualMasker::Clear()
{
    for (const auto& level : OfExactly<LevelSelectStencilParameter>(VisualMasker::Stencil())) {
        // The value is reset before the parameter is removed, because the parameter is what leads
        // back to the node.
        SetStencilValue(*level, constants::StencilOff);
        VisualMasker::RemoveStencil(level);
    }
}

void LevelSelectVisualMasker::SubscribeToEvents()
{
    UnsubscribeFromEvents();
    VisualMasker::OnClearStencils().Add(&MaskerOwner<LevelSelectVisualMasker>(), [] { Clear(); });
}

void LevelSelectVisualMasker::UnsubscribeFromEvents()
{
    VisualMasker::OnClearStencils().RemoveAll(&MaskerOwner<LevelSelectVisualMasker>());
}

// --- region nodes ---

void RegionSelectTouchMasker::Add(const StencilParameterPtr& parameter)
{
    TouchMasker::AddStencil(parameter);
}

void RegionSelectTouchMasker::Add(std::span<const StencilParameterPtr> parameters)
{
    for (const auto& parameter : parameters)
        Add(parameter);
}

void RegionSelectTouchMasker::Clear()
{
    RemoveExactly<RegionSelectStencilParameter>(TouchMasker::Stencil(), &TouchMasker::RemoveStencil);
}

bool RegionSelectTouchMasker::HandleNodePicked(const ::RegionData* regionData)
{
    return !TouchMasker::IsActive() || TouchSetHolds(RegionSelectStencilParameter(regionData));
}

void RegionSelectTouchMasker::SubscribeToEvents()
{
    UnsubscribeFromEvents();
    engine::Trackable* owner = &MaskerOwner<RegionSelectTouchMasker>();
    LevelSelectNodeRegion::OnAnyPicked().Add(owner,
                                             [](const ::RegionData* region) { return HandleNodePicked(region); });
    TouchMasker::OnClearStencils().Add(owner, [] { Clear(); });
}

void RegionSelectTouchMasker::UnsubscribeFromEvents()
{
    const engine::Trackable* owner = &MaskerOwner<RegionSelectTouchMasker>();
    LevelSelectNodeRegion::OnAnyPicked().RemoveAll(owner);
    TouchMasker::OnClearStencils().RemoveAll(owner);
}

void RegionSelectVisualMasker::Add(const StencilParameterPtr& parameter)
{
    const auto* region = dynamic_cast<const RegionSelectStencilParameter*>(parameter.get());
    // The stencil comes first and the set second, so, unlike a level, a region that has no node or
    // no spawner is not recorded as visible.
    if (!region || !InstantiateStencil(*region))
        return;
    VisualMasker::AddStencil(parameter);
}

void RegionSelectVisualMasker::Add(std::span<const StencilParameterPtr> parameters)
{
    for (const auto& parameter : parameters)
        Add(parameter);
}

bool RegionSelectVisualMasker::InstantiateStencil(const RegionSelectStencilParameter& parameter)
{
    auto& cache = regionStencils->stencilCache;
    // A region added twice keeps its first stencil. Spawning again would produce a node that
    // emplace refuses to store, and Clear could not reach it.
    if (cache.contains(parameter.RegionData()))
        return true;
    const engine::Ref<engine::Node> node = parameter.FetchSceneObject();
    if (!node) {
        spdlog::error("The map has no node for the region that the tutorial names");
        return false;
    }
    // Leaves the cache untouched, so a later Add can try again once a spawner has registered.
    if (!regionStencils->spawnStencil) {
        spdlog::warn("No region stencil spawner is active");
        return false;
    }
    cache.emplace(parameter.RegionData(), regionStencils->spawnStencil(*node));
    return true;
}

void RegionSelectVisualMasker::Clear()
{
    // A stencil may be gone or already on its way out by now; those are skipped so that nothing is
    // destroyed twice.
    for (auto& [region, stencil] : regionStencils->stencilCache)
        if (engine::Node* live = stencil.Get(); live && !live->Destroying()) {
            live->SetActive(false);
            live->Destroy();
        }
    // A key left behind would make the next InstantiateStencil for that region report success
    // without spawning anything.
    regionStencils->stencilCache.clear();
    RemoveExactly<RegionSelectStencilParameter>(VisualMasker::Stencil(), &VisualMasker::RemoveStencil);
}

void RegionSelectVisualMasker::SubscribeToEvents()
{
    UnsubscribeFromEvents();
    VisualMasker::OnClearStencils().Add(&MaskerOwner<RegionSelectVisualMasker>(), [] { Clear(); });
}

void RegionSelectVisualMasker::UnsubscribeFromEvents()
{
    VisualMasker::OnClearStencils().RemoveAll(&MaskerOwner<RegionSelectVisualMasker>());
}

void RegionSelectVisualMasker::SetSpawnStencil(StencilFactory factory)
{
    regionStencils->spawnStencil = std::move(factory);
}

void RegionSelectVisualMasker::ClearSpawnStencil()
{
    regionStencils->spawnStencil = nullptr;
}

std::size_t RegionSelectVisualMasker::CachedStencilCount()
{
    return regionStencils->stencilCache.size();
}

engine::Ref<engine::Node> RegionSelectStencilSpawner::SpawnStencil(engine::Node& parent)
{
    engine::Node& stencil = engine::World::Current().Instantiate(stencilTemplate, &parent);
    stencil.SetPosition(parent.Position());
    stencil.SetRotation(parent.Rotation());
    return &stencil;
}

void RegionSelectStencilSpawner::OnEnable()
{
    // The factory outlives this call, so it holds a Ref instead of a raw pointer and yields no
    // stencil once the spawner is gone.
    RegionSelectVisualMasker::SetSpawnStencil(
        [self = engine::Ref<RegionSelectStencilSpawner>(this)](engine::Node& parent) -> engine::Ref<engine::Node> {
            return self ? self->SpawnStencil(parent) : nullptr;
        });
}

void RegionSelectStencilSpawner::OnDisable()
{
    // There is one factory slot, and this empties it whoever filled it. When one spawner replaces
    // another, the old one has to be disabled before the new one is enabled.
    RegionSelectVisualMasker::ClearSpawnStencil();
}

// --- buildings and the base camera ---

void BaseBuildingTouchMasker::Add(const StencilParameterPtr& parameter)
{
    TouchMasker::AddStencil(parameter);
}

void BaseBuildingTouchMasker::Add(std::span<const StencilParameterPtr> parameters)
{
    for (const auto& parameter : parameters)
        Add(parameter);
}

void BaseBuildingTouchMasker::Clear()
{
    RemoveExactly<BaseBuildingStencilParameter>(TouchMasker::Stencil(), &TouchMasker::RemoveStencil);
}

bool BaseBuildingTouchMasker::HandleOnPicked(BuildingInstance* building)
{
    if (!TouchMasker::IsActive())
        return true;
    // While the gate is on, a pick without a building is refused; the check also protects the
    // dereferences below.
    if (!building)
        return false;
    // Builds the parameter that would name this building. An instance id ending in 3 gives group
    // 3, so the pick passes only if the set holds the same definition with group 3; an entry with
    // group -1 does not cover it.
    return TouchSetHolds(
        BaseBuildingStencilParameter(building->masterBuildingdata(), ExtensionMethods::GetGroupIndex(*building)));
}

void BaseBuildingTouchMasker::SubscribeToEvents()
{
    UnsubscribeFromEvents();
    engine::Trackable* owner = &MaskerOwner<BaseBuildingTouchMasker>();
    Raycaster_BaseBuilder::OnPicked->Add(owner, [](BuildingInstance* building) { return HandleOnPicked(building); });
    TouchMasker::OnClearStencils().Add(owner, [] { Clear(); });
}

void BaseBuildingTouchMasker::UnsubscribeFromEvents()
{
    const engine::Trackable* owner = &MaskerOwner<BaseBuildingTouchMasker>();
    Raycaster_BaseBuilder::OnPicked->RemoveAll(owner);
    TouchMasker::OnClearStencils().RemoveAll(owner);
}

void BaseBuildingVisualMasker::Add(const StencilParameterPtr& parameter)
{
    const auto* building = dynamic_cast<const BaseBuildingStencilParameter*>(parameter.get());
    if (!building)
        return;
    VisualMasker::AddStencil(parameter);
    SetStencilValue(*building, constants::StencilOn);
}

void BaseBuildingVisualMasker::Add(std::span<const StencilParameterPtr> parameters)
{
    for (const auto& parameter : parameters)
        Add(parameter);
}

void BaseBuildingVisualMasker::SetStencilValue(const BaseBuildingStencilParameter& parameter, float value)
{
    const engine::Ref<engine::Node> node = parameter.FetchSceneObject();
    const BuildingInstance* building = node ? node->Get<BuildingInstance>() : nullptr;
    if (!building) {
        // A base that has gone since keeps nothing to reset.
        if (value > 0.5f)
            spdlog::error("The base has no building that the tutorial names");
        return;
    }
    const BuildingInstanceRenderer* look = building->buildingInstanceRenderer();
    // The value goes to every world renderer on the node that carries this quad renderer, not just
    // to the quad. A building without a look or renderer is passed over without a message.
    if (engine::render::QuadRenderer* renderer = look ? look->Renderer() : nullptr)
        SetRenderersStencil(renderer->Node(), value);
}

void BaseBuildingVisualMasker::Clear()
{
    for (const auto& building : OfExactly<BaseBuildingStencilParameter>(VisualMasker::Stencil())) {
        SetStencilValue(*building, constants::StencilOff);
        VisualMasker::RemoveStencil(building);
    }
}

void BaseBuildingVisualMasker::SubscribeToEvents()
{
    UnsubscribeFromEvents();
    VisualMasker::OnClearStencils().Add(&MaskerOwner<BaseBuildingVisualMasker>(), [] { Clear(); });
}

void BaseBuildingVisualMasker::UnsubscribeFromEvents()
{
    VisualMasker::OnClearStencils().RemoveAll(&MaskerOwner<BaseBuildingVisualMasker>());
}

const StencilParameterPtr& BaseBuildingCameraTouchMasker::Param()
{
    // Made on first use and then shared, so repeated adds and the lookup in HandleOnPicked use one
    // object.
    static const StencilParameterPtr param = std::make_shared<BaseBuildingCameraStencilParameter>();
    return param;
}

void BaseBuildingCameraTouchMasker::Add(const StencilParameterPtr& parameter)
{
    TouchMasker::AddStencil(parameter);
}

void BaseBuildingCameraTouchMasker::Add(std::span<const StencilParameterPtr> parameters)
{
    for (const auto& parameter : parameters)
        Add(parameter);
}

void BaseBuildingCameraTouchMasker::Clear()
{
    RemoveExactly<BaseBuildingCameraStencilParameter>(TouchMasker::Stencil(), &TouchMasker::RemoveStencil);
}

bool BaseBuildingCameraTouchMasker::HandleOnPicked()
{
    return !TouchMasker::IsActive() || TouchMasker::Stencil().contains(Param());
}

void BaseBuildingCameraTouchMasker::SubscribeToEvents()
{
    UnsubscribeFromEvents();
    engine::Trackable* owner = &MaskerOwner<BaseBuildingCameraTouchMasker>();
    CamGestureListener::OnPicked->Add(owner, [] { return HandleOnPicked(); });
    TouchMasker::OnClearStencils().Add(owner, [] { Clear(); });
}

void BaseBuildingCameraTouchMasker::UnsubscribeFromEvents()
{
    const engine::Trackable* owner = &MaskerOwner<BaseBuildingCameraTouchMasker>();
    CamGestureListener::OnPicked->RemoveAll(owner);
    TouchMasker::OnClearStencils().RemoveAll(owner);
}

// --- the menu's wiring ---

namespace {

struct Wiring {
    void (*subscribe)();
    void (*unsubscribe)();
    void (*clear)();
};

template <class M> constexpr Wiring Wire()
{
    return {&M::SubscribeToEvents, &M::UnsubscribeFromEvents, &M::Clear};
}

// The size has to follow the entries: one too many fails to compile, while one too few leaves null
// pointers that the loops below would call. Subscribing, unsubscribing and clearing run in this
// order.
constexpr std::array<Wiring, 7> menuMaskers{Wire<BaseBuildingVisualMasker>(),      Wire<BaseBuildingTouchMasker>(),
                                            Wire<BaseBuildingCameraTouchMasker>(), Wire<UserInterfaceVisualMasker>(),
                                            Wire<UserInterfaceTouchMasker>(),      Wire<LevelSelectVisualMasker>(),
                                            Wire<LevelSelectTouchMasker>()};

} // namespace

void MaskerEventHandler::OnEnable()
{
    for (const Wiring& masker : menuMaskers)
        masker.subscribe();
}

void MaskerEventHandler::OnDisable()
{
    // Only detaches the handlers; stencils already applied stay until something clears them.
    for (const Wiring& masker : menuMaskers)
        masker.unsubscribe();
}

void MaskerEventHandler::OnDestroy()
{
    // Calls each Clear directly instead of raising the clear events, so it works even after
    // OnDisable has removed the handlers.
    for (const Wiring& masker : menuMaskers)
        masker.clear();
}

} // namespace KTR::Tutorials

namespace ExtensionMethods {

// The group is the last character of the instance id, if that is a digit. For example, "hut_3"
// gives 3, "hut_12" gives 2, and "hut" or an empty id gives -1, so groups range from 0 to 9.
int GetGroupIndex(std::string_view instanceId)
{
    if (instanceId.empty())
        return -1;
    const char last = instanceId.back();
    return last >= '0' && last <= '9' ? last - '0' : -1;
}

int GetGroupIndex(const BuildingInstance& building)
{
    return GetGroupIndex(building.instanceID());
}

bool MatchesStencilParameter(const BuildingInstance& building, const KTR::Tutorials::BaseBuildingStencilParameter& p)
{
    const BuildingObject* own = building.masterBuildingdata();
    const BuildingObject* wanted = p.BuildingObject();
    // Must keep to the rule of BaseBuildingStencilParameter::Equals, null handling included.
    // Highlighting finds its building through this function while touch compares parameters, so a
    // difference would let the two choose different buildings.
    const bool sameDefinition = (!own || !wanted) ? own == wanted : own->MasterId() == wanted->MasterId();
    return sameDefinition && GetGroupIndex(building) == p.GroupIndex();
}

} // namespace ExtensionMethods
