/*
 * Connects interface elements to the two tutorial maskers by id. On the visual side Add spawns a
 * stencil over the element and registers the parameter; the enabled stencil then lists itself in
 * enabledStencils, from which the mask's holes are taken. On the touch side Add registers the
 * parameter, and HandleOnPicked answers a pick by looking for an equal one. The spawners must be
 * enabled first, because they supply the factories for masks and stencils. Both sides clean up
 * when their masker raises its clear event, provided SubscribeToEvents has run.
 */
#include "game/tutorials/framework/user_interface_stencils.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/heroes/selectable_cards.h"
#include "game/tutorials/framework/masker_owner.h"
#include "game/tutorials/framework/menu_mask.h"
#include "game/tutorials/framework/touch_masker.h"
#include "game/tutorials/framework/visual_masker.h"
#include "game/tutorials/pickable_widgets.h"
#include "game/tutorials/rect_fetcher.h"
#include "game/world_map/level_select_camera_ortho.h"
#include "game/world_map/level_select_camera_perspective.h"

#include <algorithm>
#include <functional>
#include <spdlog/spdlog.h>

namespace KTR::Tutorials {

namespace {

void StretchOver(engine::ui::RectTransform& rect)
{
    // Anchors on the parent's opposite corners with no size delta and no offset make the rectangle
    // match its parent, and keep matching when the parent is resized.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

struct VisualUiState {
    // Keyed by parameter id, so an element gets one stencil however often it is added.
    std::unordered_map<std::string, engine::Ref<UserInterfaceStencil>> stencilCache;
    UserInterfaceVisualMasker::StencilFactory spawnStencil;
    engine::Ref<UserInterfaceStencilSpawner> spawner;
};

engine::Static<VisualUiState> visualUi;
engine::Static<std::vector<engine::Ref<UserInterfaceStencil>>> enabledStencils;

/// Removes from a registry every parameter whose class is exactly P.
template <class P> void RemoveExactly(const StencilParameterSet& set, void (*remove)(const StencilParameterPtr&))
{
    // Matches are copied out first, because remove erases from the very set being walked and would
    // invalidate the loop's iterator. The copies also keep each parameter alive until its removal
    // is done. A class derived from P does not match and stays.
    std::vector<StencilParameterPtr> found;
    for (const auto& parameter : set)
        if (parameter && typeid(*parameter) == typeid(P))
            found.push_back(parameter);
    for (const auto& parameter : found)
        remove(parameter);
}

} // namespace

// --- the mask spawner ---

engine::Ref<MenuMask> MenuMaskSpawner::SpawnMask()
{
    engine::ui::RectTransform* parent = root.Get();
    if (!parent) {
        spdlog::error("{}: the mask spawner has no root", Node().Path());
        return nullptr;
    }
    engine::Node& mask = engine::World::Current().Instantiate(maskTemplate, &parent->Node());
    mask.SetPosition(parent->Node().Position());
    StretchOver(engine::ui::RectOf(mask));
    // Last among its siblings, the mask is drawn over them.
    mask.SetAsLastSibling();
    return mask.GetInChildren<MenuMask>(true);
}

void MenuMaskSpawner::OnEnable()
{
    // The lambda holds a Ref, not a bare pointer, so a request that arrives after the spawner is
    // gone yields null.
    VisualMasker::SetRequestMaskInstance([self = engine::Ref<MenuMaskSpawner>(this)]() -> engine::Ref<MenuMask> {
        return self ? self->SpawnMask() : nullptr;
    });
}

void MenuMaskSpawner::OnDisable()
{
    VisualMasker::ClearRequestMaskInstance();
}

// --- the parameter ---

bool UserInterfaceStencilParameter::Equals(const StencilParameter& other) const
{
    const auto* same = SameClass(*this, other);
    return same && Equals(*same);
}

bool UserInterfaceStencilParameter::Equals(const UserInterfaceStencilParameter& other) const
{
    if (&other == this)
        return true;
    return typeid(other) == typeid(*this) && other.m_Id == m_Id;
}

std::size_t UserInterfaceStencilParameter::GetHashCode() const
{
    return std::hash<std::string>{}(m_Id);
}

void UserInterfaceStencilParameter::ApplyVisualStencil() const
{
    // Registered as a copy: the masker takes a shared pointer, and this object may not be owned by
    // one.
    UserInterfaceVisualMasker::Add(std::make_shared<UserInterfaceStencilParameter>(*this));
}

void UserInterfaceStencilParameter::ApplyTouchStencil() const
{
    UserInterfaceTouchMasker::Add(std::make_shared<UserInterfaceStencilParameter>(*this));
}

engine::Ref<engine::Node> UserInterfaceStencilParameter::FetchSceneObject() const
{
    engine::ui::RectTransform* rect = RectFetcher::Fetch(m_Id);
    return rect ? &rect->Node() : nullptr;
}

// --- the stencil and its spawner ---

void UserInterfaceStencil::Initialize(engine::ui::RectTransform*)
{
    if (auto* rect = rectTransform.Get())
        StretchOver(*rect);
}

void UserInterfaceStencil::Reset()
{
    rectTransform = &engine::ui::RectOf(Node());
}

std::vector<UserInterfaceStencil*> UserInterfaceStencil::Enabled()
{
    std::vector<UserInterfaceStencil*> out;
    for (const auto& ref : *enabledStencils)
        if (auto* stencil = ref.Get())
            out.push_back(stencil);
    return out;
}

void UserInterfaceStencil::Awake()
{
    // A rectangle that was already assigned is kept; only a missing one falls back to the node's
    // own.
    if (!rectTransform)
        Reset();
}

void UserInterfaceStencil::OnEnable()
{
    std::erase_if(*enabledStencils, [](const auto& ref) { return !ref; });
    enabledStencils->emplace_back(this);
}

void UserInterfaceStencil::OnDisable()
{
    std::erase_if(*enabledStencils, [&](const auto& ref) { return !ref || ref.Get() == this; });
}

engine::Ref<UserInterfaceStencil> UserInterfaceStencilSpawner::SpawnStencil(engine::ui::RectTransform& parent)
{
    engine::Node& stencil = engine::World::Current().Instantiate(stencilTemplate, &parent.Node());
    stencil.SetPosition(parent.Node().Position());
    StretchOver(engine::ui::RectOf(stencil));
    return stencil.GetInChildren<UserInterfaceStencil>(true);
}

void UserInterfaceStencilSpawner::OnEnable()
{
    visualUi->spawner = this;
    UserInterfaceVisualMasker::SetSpawnStencil(
        [self = engine::Ref<UserInterfaceStencilSpawner>(this)](engine::ui::RectTransform& parent) {
            return self ? self->SpawnStencil(parent) : engine::Ref<UserInterfaceStencil>();
        });
}

void UserInterfaceStencilSpawner::OnDisable()
{
    // When a newer spawner has already taken over, the older one's disabling must leave the newer
    // factory in place.
    if (visualUi->spawner.Get() == this)
        UserInterfaceVisualMasker::ClearSpawnStencil();
}

// --- the visual masker ---

void UserInterfaceVisualMasker::Add(const StencilParameterPtr& parameter)
{
    const auto* ui = dynamic_cast<const UserInterfaceStencilParameter*>(parameter.get());
    if (!ui)
        return;
    // The stencil comes before the registration: a parameter whose element is not found, or for
    // which no spawner is active, is not added to the visual set here.
    if (!InstantiateStencil(*ui, parameter))
        return;
    VisualMasker::AddStencil(parameter);
}

void UserInterfaceVisualMasker::Add(std::span<const StencilParameterPtr> parameters)
{
    for (const auto& parameter : parameters)
        Add(parameter);
}

bool UserInterfaceVisualMasker::InstantiateStencil(const UserInterfaceStencilParameter& parameter,
                                                   const StencilParameterPtr&)
{
    auto& cache = visualUi->stencilCache;
    // An id already cached skips the element lookup and the spawning, and Add still passes its
    // parameter on.
    if (cache.contains(parameter.Id()))
        return true;
    const engine::Ref<engine::Node> element = parameter.FetchSceneObject();
    if (!element)
        return false;
    if (!visualUi->spawnStencil) {
        spdlog::warn("No stencil spawner is active: \"{}\" is not shown through the mask", parameter.Id());
        return false;
    }
    cache.emplace(parameter.Id(), visualUi->spawnStencil(engine::ui::RectOf(*element)));
    return true;
}

void UserInterfaceVisualMasker::Clear()
{
    // Stencil objects and parameters go together; ids left in the cache would make a later Add
    // skip spawning.
    ClearStencilInstances();
    RemoveExactly<UserInterfaceStencilParameter>(VisualMasker::Stencil(), &VisualMasker::RemoveStencil);
}

void UserInterfaceVisualMasker::ClearStencilInstances()
{
    // Nodes already being destroyed are left alone; their entries vanish with the cache.
    for (auto& [id, stencil] : visualUi->stencilCache)
        if (UserInterfaceStencil* live = stencil.Get(); live && !live->Node().Destroying()) {
            // Gone from the holes at once, though the node itself goes at the end of the frame.
            live->Node().SetActive(false);
            live->Node().Destroy();
        }
    visualUi->stencilCache.clear();
}

void UserInterfaceVisualMasker::SubscribeToEvents()
{
    engine::Trackable& owner = MaskerOwner<UserInterfaceVisualMasker>();
    // Removing first keeps a single listener however often this runs.
    VisualMasker::OnClearStencils().RemoveAll(&owner);
    VisualMasker::OnClearStencils().Add(&owner, [] { Clear(); });
}

void UserInterfaceVisualMasker::UnsubscribeFromEvents()
{
    VisualMasker::OnClearStencils().RemoveAll(&MaskerOwner<UserInterfaceVisualMasker>());
}

void UserInterfaceVisualMasker::SetSpawnStencil(StencilFactory factory)
{
    visualUi->spawnStencil = std::move(factory);
}

void UserInterfaceVisualMasker::ClearSpawnStencil()
{
    visualUi->spawnStencil = nullptr;
    visualUi->spawner = nullptr;
}

std::size_t UserInterfaceVisualMasker::CachedStencilCount()
{
    return visualUi->stencilCache.size();
}

engine::Ref<UserInterfaceStencil> UserInterfaceVisualMasker::CachedStencil(const std::string& id)
{
    const auto it = visualUi->stencilCache.find(id);
    return it == visualUi->stencilCache.end() ? nullptr : it->second;
}

// --- the touch masker ---

void UserInterfaceTouchMasker::Add(const StencilParameterPtr& parameter)
{
    // Unlike the visual side, nothing is spawned and the element need not exist yet, so an element
    // that appears later is already permitted.
    TouchMasker::AddStencil(parameter);
}

void UserInterfaceTouchMasker::Add(std::span<const StencilParameterPtr> parameters)
{
    for (const auto& parameter : parameters)
        Add(parameter);
}

void UserInterfaceTouchMasker::Clear()
{
    RemoveExactly<UserInterfaceStencilParameter>(TouchMasker::Stencil(), &TouchMasker::RemoveStencil);
}

bool UserInterfaceTouchMasker::HandleOnPicked(std::string_view id)
{
    // The result is true when the pick may proceed. With the gate off every pick passes, even one
    // without an id; with it on, an id is required. If only "play" is registered, "play" passes
    // and "shop" is refused.
    if (!TouchMasker::IsActive())
        return true;
    if (id.empty())
        return false;
    // The set compares class and id, so a temporary parameter finds the registered one. A
    // parameter of another family with the same text does not match.
    const StencilParameterPtr probe = std::make_shared<UserInterfaceStencilParameter>(std::string(id));
    return TouchMasker::Stencil().contains(probe);
}

void UserInterfaceTouchMasker::SubscribeToEvents()
{
    UnsubscribeFromEvents();
    engine::Trackable* owner = &MaskerOwner<UserInterfaceTouchMasker>();
    // Two forms of one handler, because some sources hand over a string and others a view.
    auto byText = [](const std::string& id) { return HandleOnPicked(id); };
    auto byView = [](std::string_view id) { return HandleOnPicked(id); };
    PickableButton::OnAnyPicked->Add(owner, byText);
    TouchMasker::OnClearStencils().Add(owner, [] { Clear(); });
    CharacterCardSelectable::OnAnyPicked->Add(owner, byText);
    LevelSelectCameraPerspective::OnAnyPicked().Add(owner, byView);
    PickableScrollRect::OnAnyPicked->Add(owner, byText);
    PickableToggle::OnAnyPicked->Add(owner, byText);
    PickableInputField::OnAnyPicked->Add(owner, byText);
    LevelSelectCameraOrtho::OnAnyPicked().Add(owner, byView);
}

void UserInterfaceTouchMasker::UnsubscribeFromEvents()
{
    // Each source subscribed in SubscribeToEvents must be matched here, otherwise its handler
    // would survive and the next subscription would add a second one.
    const engine::Trackable* owner = &MaskerOwner<UserInterfaceTouchMasker>();
    PickableButton::OnAnyPicked->RemoveAll(owner);
    TouchMasker::OnClearStencils().RemoveAll(owner);
    CharacterCardSelectable::OnAnyPicked->RemoveAll(owner);
    LevelSelectCameraPerspective::OnAnyPicked().RemoveAll(owner);
    PickableScrollRect::OnAnyPicked->RemoveAll(owner);
    PickableToggle::OnAnyPicked->RemoveAll(owner);
    PickableInputField::OnAnyPicked->RemoveAll(owner);
    LevelSelectCameraOrtho::OnAnyPicked().RemoveAll(owner);
}

} // namespace KTR::Tutorials
