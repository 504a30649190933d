#pragma once

#include "engine/assets/asset_store.h"
#include "engine/assets/data_asset.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Trackable;
}
namespace engine::assets {
class DefinitionSet;
}
class CurrencyObject;
class RPGObjectData;

/// The currencies every part of the game reaches by role rather than by id.
struct MasterIDManager_DefaultResources {
    engine::assets::DefinitionRef<CurrencyObject> energy;
    engine::assets::DefinitionRef<CurrencyObject> gold;
    engine::assets::DefinitionRef<CurrencyObject> ruridozo;
    engine::assets::DefinitionRef<CurrencyObject> gem;
    engine::assets::DefinitionRef<CurrencyObject> purchasedEnergy;

    BOOST_DESCRIBE_CLASS(MasterIDManager_DefaultResources, (), (energy, gold, ruridozo, gem, purchasedEnergy), (), ())
};

/// The registry of every definition found by master id. A definition is found only while its
/// asset is loaded: screens load what they show (LoadAddressableReferences) and release it when
/// they leave (UnloadAddressableReferences).
///
/// The registry's references are every `RPGObjectData` of the loaded content, in load order;
/// AddReferences fills them once the content is read.
class MasterIDManager : public engine::assets::DataAsset {
public:
    using AssetReferenceRPGObject = engine::assets::AssetReference;
    using OnFinish = std::function<void()>;

    MasterIDManager_DefaultResources _defaultResources;
    std::vector<AssetReferenceRPGObject> RPGObjectDataReference;
    /// Master ids of the currencies that the backend keeps as virtual currencies.
    std::vector<std::string> virtualCurrencyMasterIDs;

    /// Adds a reference for every `RPGObjectData` of `definitions`, in their order.
    void AddReferences(const engine::assets::DefinitionSet& definitions);

    /// The registry in use: the one set with SetInstance, else the first of the loaded content.
    static const MasterIDManager* Instance();
    static void SetInstance(const MasterIDManager* registry);
    /// The registry's default currencies; empty references without a registry.
    static const MasterIDManager_DefaultResources& DefaultResources();

    /// The loaded definition with that master id (after GetAlternativeAssetName). None for a blank
    /// id or a definition that is not loaded; an id no reference carries also logs a warning.
    static const RPGObjectData* GetObject(std::string_view masterID);
    /// "Rerozode" for the old name "Ruridozo"; any other name unchanged.
    static std::string GetAlternativeAssetName(std::string_view assetName);
    /// The position of the first reference with exactly this master id, −1 when none.
    static int GetObjectIndex(std::string_view masterId);
    /// The loaded definition of the reference at `idx`; none for a position outside the list.
    static const RPGObjectData* GetObjectByIndex(int idx);
    static bool IsVirtualCurrency(std::string_view masterID);
    /// Obsolete: always none, with an error.
    static const RPGObjectData* GetRandomObject();

    static const AssetReferenceRPGObject* FindAssetReference(std::string_view assetName);
    static std::vector<const AssetReferenceRPGObject*> FindAssetReferences(std::span<const std::string> assetNames);

    /// Loads the definitions and calls `onFinish` once all are loaded, unless `owner` is gone by
    /// then. Nothing to load (an empty list, or ids that no reference carries) calls it at once.
    static void LoadAddressableReference(std::string_view masterID, const engine::Trackable* owner, OnFinish onFinish);
    static void LoadAddressableReferences(std::span<const std::string> masterIDs, const engine::Trackable* owner,
                                          OnFinish onFinish);
    static void LoadAddressableReferences(std::span<const AssetReferenceRPGObject* const> references,
                                          const engine::Trackable* owner, OnFinish onFinish);
    /// Holds `masterIDs` in place of what `held` holds, and makes them `held`. The old holds go once
    /// the new ones are in, so what both need stays loaded between; then `onFinish` runs as above.
    static void ReplaceHeldReferences(std::vector<std::string>& held, std::vector<std::string> masterIDs,
                                      const engine::Trackable* owner, OnFinish onFinish);
    /// Releases one hold on each; a released definition is no longer found until loaded again.
    static void UnloadAdressableReference(std::string_view masterID);
    static void UnloadAddressableReferences(std::span<const std::string> masterIDs);
    static void UnloadAdressableReferences(std::span<const AssetReferenceRPGObject* const> references);

    BOOST_DESCRIBE_CLASS(MasterIDManager, (engine::assets::DataAsset), (_defaultResources, virtualCurrencyMasterIDs),
                         (), ())
};

/// Reference lookups shared by the registry, the typed lists and the region definitions.
namespace AssetReferenceRPGObjectExtension {

/// Whether a name is absent, empty or only white space.
bool IsBlank(std::string_view name);
const engine::assets::AssetReference* FindAssetReference(std::span<const engine::assets::AssetReference> references,
                                                         std::string_view assetName);
/// One entry per requested name, in order: the first reference with that master id, or none.
std::vector<const engine::assets::AssetReference*>
FindAssetReferences(std::span<const engine::assets::AssetReference> references,
                    std::span<const std::string> assetNames);
/// Loads through the asset store; `done` runs with the status, at once when there is nothing to
/// load. The load messages of the registry are logged here.
void Load(std::span<const engine::assets::AssetReference* const> references, const engine::Trackable* owner,
          std::function<void(engine::assets::LoadStatus)> done);
void Release(std::span<const engine::assets::AssetReference* const> references);

bool IsCharacter(const engine::assets::AssetReference* reference);
bool IsEquipable(const engine::assets::AssetReference* reference);
bool IsCurrency(const engine::assets::AssetReference* reference);
bool IsBuilding(const engine::assets::AssetReference* reference);

} // namespace AssetReferenceRPGObjectExtension
