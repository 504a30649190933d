/*
 * Looks up game objects by master id in one shared registry, and asks the asset store to load and
 * release them. The static methods of MasterIDManager reach the registry through Instance(). Loads
 * and releases by id first turn names into references with FindAssetReferences, then pass them to
 * Load or Release in AssetReferenceRPGObjectExtension, which talk to the store. Those helpers take
 * the reference list as an argument, so MasterDataList uses them on its own list. Completion comes
 * back as a status, and the manager calls onFinish only on success.
 */
#include "game/data/definitions/master_id_manager.h"

#include "engine/assets/definition_loader.h"
#include "engine/scene/statics.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/rpg_object_data.h"

#include <algorithm>
#include <spdlog/spdlog.h>
#include <utility>

namespace {

// Null means not resolved yet: Instance() then asks GameDefinitions, also after
// SetInstance(nullptr).
engine::Static<const MasterIDManager*> cachedInstance;

const MasterIDManager_DefaultResources& NoDefaults()
{
    static const MasterIDManager_DefaultResources none;
    return none;
}

} // namespace

// Appends without looking for duplicates; lookups return the first entry with an id. Growing the
// list can move its elements, so pointers obtained from FindAssetReference before this call must
// not be used after it.
void MasterIDManager::AddReferences(const engine::assets::DefinitionSet& definitions)
{
    for (const RPGObjectData* definition : definitions.All<RPGObjectData>())
        RPGObjectDataReference.push_back(AssetReferenceRPGObject::To(*definition));
}

const MasterIDManager* MasterIDManager::Instance()
{
    if (!*cachedInstance)
        *cachedInstance = GameDefinitions::Registry();
    return *cachedInstance;
}

void MasterIDManager::SetInstance(const MasterIDManager* registry)
{
    *cachedInstance = registry;
}

const MasterIDManager_DefaultResources& MasterIDManager::DefaultResources()
{
    const MasterIDManager* registry = Instance();
    return registry ? registry->_defaultResources : NoDefaults();
}

// Applying this twice gives the same as once: "Ruridozo" becomes "Rerozode", which then passes
// through unchanged like other names.
std::string MasterIDManager::GetAlternativeAssetName(std::string_view assetName)
{
    if (assetName == "Ruridozo")
        return "Rerozode";
    return std::string(assetName);
}

// A blank id or a missing registry gives nullptr quietly; an unknown id is also logged. The first
// entry with the id ends the search, even if its asset is null or no RPGObjectData and the cast
// yields nullptr.
const RPGObjectData* MasterIDManager::GetObject(std::string_view masterID)
{
    const std::string id = GetAlternativeAssetName(masterID);
    const MasterIDManager* registry = Instance();
    if (AssetReferenceRPGObjectExtension::IsBlank(id) || !registry)
        return nullptr;
    for (const AssetReferenceRPGObject& reference : registry->RPGObjectDataReference)
        if (reference.MasterId() == id)
            return dynamic_cast<const RPGObjectData*>(reference.Asset());
    spdlog::warn("Can't find the master id: \"{}\" in the RPGObject List", id);
    return nullptr;
}

// The index is a position in the registry's list, so it depends on the order in which references
// were added. The id is compared as given, without GetAlternativeAssetName.
int MasterIDManager::GetObjectIndex(std::string_view masterId)
{
    const MasterIDManager* registry = Instance();
    if (!registry)
        return -1;
    const auto& references = registry->RPGObjectDataReference;
    const auto it = std::ranges::find(references, masterId, &AssetReferenceRPGObject::MasterId);
    return it == references.end() ? -1 : static_cast<int>(it - references.begin());
}

const RPGObjectData* MasterIDManager::GetObjectByIndex(int idx)
{
    const MasterIDManager* registry = Instance();
    // The range check also takes the -1 that GetObjectIndex returns for an unknown id.
    if (!registry || idx < 0 || idx >= static_cast<int>(registry->RPGObjectDataReference.size()))
        return nullptr;
    return dynamic_cast<const RPGObjectData*>(registry->RPGObjectDataReference[static_cast<std::size_t>(idx)].Asset());
}

bool MasterIDManager::IsVirtualCurrency(std::string_view masterID)
{
    const MasterIDManager* registry = Instance();
    return registry &&
           std::ranges::find(registry->virtualCurrencyMasterIDs, masterID) != registry->virtualCurrencyMasterIDs.end();
}

const RPGObjectData* MasterIDManager::GetRandomObject()
{
    spdlog::error("This method is obsolete.");
    return nullptr;
}

const MasterIDManager::AssetReferenceRPGObject* MasterIDManager::FindAssetReference(std::string_view assetName)
{
    const MasterIDManager* registry = Instance();
    return registry ? AssetReferenceRPGObjectExtension::FindAssetReference(registry->RPGObjectDataReference, assetName)
                    : nullptr;
}

std::vector<const MasterIDManager::AssetReferenceRPGObject*>
MasterIDManager::FindAssetReferences(std::span<const std::string> assetNames)
{
    const MasterIDManager* registry = Instance();
    // One nullptr per name keeps the result in step with assetNames. An empty list here would make
    // Load report success at once.
    if (!registry)
        return std::vector<const AssetReferenceRPGObject*>(assetNames.size(), nullptr);
    return AssetReferenceRPGObjectExtension::FindAssetReferences(registry->RPGObjectDataReference, assetNames);
}

void MasterIDManager::LoadAddressableReference(std::string_view masterID, const engine::Trackable* owner,
                                               OnFinish onFinish)
{
    const std::string ids[] = {std::string(masterID)};
    LoadAddressableReferences(ids, owner, std::move(onFinish));
}

void MasterIDManager::LoadAddressableReferences(std::span<const std::string> masterIDs, const engine::Trackable* owner,
                                                OnFinish onFinish)
{
    const auto references = FindAssetReferences(masterIDs);
    LoadAddressableReferences(references, owner, std::move(onFinish));
}

void MasterIDManager::LoadAddressableReferences(std::span<const AssetReferenceRPGObject* const> references,
                                                const engine::Trackable* owner, OnFinish onFinish)
{
    AssetReferenceRPGObjectExtension::Load(references, owner,
                                           [onFinish = std::move(onFinish)](engine::assets::LoadStatus status) {
                                               // An empty onFinish is allowed; calling an empty
                                               // std::function would throw.
                                               if (status == engine::assets::LoadStatus::Succeeded && onFinish)
                                                   onFinish();
                                           });
}

// Requests the new set before releasing the old one. With held = {A, B} and masterIDs = {B, C},
// held becomes {B, C} at once, B and C are requested, and A and B are released when that load
// succeeds. If masterIDs is empty, Load succeeds immediately, so the old set is released before
// this returns.
void MasterIDManager::ReplaceHeldReferences(std::vector<std::string>& held, std::vector<std::string> masterIDs,
                                            const engine::Trackable* owner, OnFinish onFinish)
{
    auto previous = std::exchange(held, std::move(masterIDs));
    LoadAddressableReferences(held, owner, [previous = std::move(previous), onFinish = std::move(onFinish)] {
        UnloadAddressableReferences(previous);
        if (onFinish)
            onFinish();
    });
}

void MasterIDManager::UnloadAdressableReference(std::string_view masterID)
{
    const std::string ids[] = {std::string(masterID)};
    UnloadAddressableReferences(ids);
}

void MasterIDManager::UnloadAddressableReferences(std::span<const std::string> masterIDs)
{
    AssetReferenceRPGObjectExtension::Release(FindAssetReferences(masterIDs));
}

void MasterIDManager::UnloadAdressableReferences(std::span<const AssetReferenceRPGObject* const> references)
{
    AssetReferenceRPGObjectExtension::Release(references);
}

namespace AssetReferenceRPGObjectExtension {

// An empty name counts as blank, since all_of is true for an empty range. The range from tab to
// carriage return also covers line feed, vertical tab and form feed, and the comparison does not
// depend on the locale.
bool IsBlank(std::string_view name)
{
    return std::ranges::all_of(name, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

const engine::assets::AssetReference* FindAssetReference(std::span<const engine::assets::AssetReference> references,
                                                         std::string_view assetName)
{
    const std::string names[] = {std::string(assetName)};
    return FindAssetReferences(references, names).front();
}

// Slot i of the result belongs to assetNames[i]; a blank or unknown name leaves nullptr there. The
// pointers lead into references, so that list must outlive them.
std::vector<const engine::assets::AssetReference*>
FindAssetReferences(std::span<const engine::assets::AssetReference> references, std::span<const std::string> assetNames)
{
    std::vector<const engine::assets::AssetReference*> found(assetNames.size(), nullptr);
    for (std::size_t i = 0; i < assetNames.size(); ++i) {
        const std::string name = MasterIDManager::GetAlternativeAssetName(assetNames[i]);
        if (IsBlank(name))
            continue;
        const auto it = std::ranges::find(references, name, &engine::assets::AssetReference::MasterId);
        if (it != references.end())
            found[i] = &*it;
    }
    return found;
}

void Load(std::span<const engine::assets::AssetReference* const> references, const engine::Trackable* owner,
          std::function<void(engine::assets::LoadStatus)> done)
{
    // With nothing to load, done runs before Load returns. A list holding only nullptr is not
    // empty and goes on to the store.
    if (references.empty()) {
        if (done)
            done(engine::assets::LoadStatus::Succeeded);
        return;
    }
    engine::assets::Assets().Load(references, owner, [done = std::move(done)](engine::assets::LoadStatus status) {
        if (status == engine::assets::LoadStatus::Failed)
            spdlog::error("[LoadAddressableReferences Status: Failed.]");
        else if (status == engine::assets::LoadStatus::None)
            spdlog::error("[LoadAddressableReferences Status: None. masterIDs is null or empty.]");
        if (done)
            done(status);
    });
}

void Release(std::span<const engine::assets::AssetReference* const> references)
{
    // Null slots are the names FindAssetReferences could not resolve. A reference listed twice is
    // released twice.
    for (const engine::assets::AssetReference* reference : references)
        if (reference)
            engine::assets::Assets().Release(reference->Key());
}

// Null gives false, here and in the three checks below, so a result of FindAssetReference can be
// passed without a test.
bool IsCharacter(const engine::assets::AssetReference* reference)
{
    return reference && reference->IsTypeOf("CharacterObject");
}

bool IsEquipable(const engine::assets::AssetReference* reference)
{
    return reference && reference->IsTypeOf("EquipableObject");
}

bool IsCurrency(const engine::assets::AssetReference* reference)
{
    return reference && reference->IsTypeOf("CurrencyObject");
}

bool IsBuilding(const engine::assets::AssetReference* reference)
{
    return reference && reference->IsTypeOf("BuildingObject");
}

} // namespace AssetReferenceRPGObjectExtension
