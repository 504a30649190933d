#pragma once

#include "engine/assets/asset_store.h"
#include "engine/assets/data_asset.h"
#include "game/data/definitions/base_data.h"
#include "game/data/definitions/master_id_manager.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

/// An ordered list of campaign definitions (T derives from BaseData) that loads and releases its
/// entries like the registry and steps from one entry to the next.
///
/// `m_DataList` holds the entries that are loaded. A load appends what it brought after what was
/// there, so until a release the order follows the load history; a release rebuilds the list in
/// reference order.
template <class T> class MasterDataList : public engine::assets::DataAsset {
public:
    using OnFinish = std::function<void()>;

    /// Every entry, in authored order.
    std::vector<engine::assets::DefinitionRef<T>> m_DataListRefs;

    const std::vector<const T*>& DataList() const { return m_DataList; }
    void SetDataList(std::vector<const T*> value) const { m_DataList = std::move(value); }
    int DataCount() const { return static_cast<int>(m_DataList.size()); }

    bool IsDataExist(std::uint16_t id) const { return GetData(id) != nullptr; }
    bool IsDataExist(const T& data) const { return IsDataExist(data.Id); }
    const T* GetData(std::uint16_t id) const
    {
        const int i = GetDataIndex(id);
        return i < 0 ? nullptr : m_DataList[static_cast<std::size_t>(i)];
    }
    const T* GetData(const T& data) const { return GetData(data.Id); }
    int GetDataIndex(std::uint16_t id) const
    {
        const auto it = std::ranges::find_if(m_DataList, [id](const T* d) { return d->Id == id; });
        return it == m_DataList.end() ? -1 : static_cast<int>(it - m_DataList.begin());
    }
    int GetDataIndex(const T& data) const { return GetDataIndex(data.Id); }

    const T* GetFirstData() const { return m_DataList.empty() ? nullptr : m_DataList.front(); }
    const T* GetLastData() const { return m_DataList.empty() ? nullptr : m_DataList.back(); }
    bool IsFirstData(const T& data) const { return !m_DataList.empty() && m_DataList.front()->Id == data.Id; }
    bool IsLastData(const T& data) const { return !m_DataList.empty() && m_DataList.back()->Id == data.Id; }

    /// The entry after `data`; the last entry is its own next; an entry not in the list gives entry 0.
    const T* GetNextData(const T& data) const
    {
        if (m_DataList.empty())
            return nullptr;
        const int i = GetDataIndex(data);
        if (i + 1 < DataCount())
            return m_DataList[static_cast<std::size_t>(i + 1)];
        return m_DataList[static_cast<std::size_t>(i)];
    }
    /// The entry before `data`; the first entry is its own previous; an entry not in the list has
    /// none (nullptr).
    const T* GetLastData(const T& data) const
    {
        const int i = GetDataIndex(data);
        if (i < 0)
            return nullptr;
        return m_DataList[static_cast<std::size_t>(i > 0 ? i - 1 : i)];
    }

    const engine::assets::AssetReference* FindAssetReference(std::string_view assetName) const
    {
        return AssetReferenceRPGObjectExtension::FindAssetReference(References(), assetName);
    }
    std::vector<const engine::assets::AssetReference*> FindAssetReferences(std::span<const std::string> names) const
    {
        return AssetReferenceRPGObjectExtension::FindAssetReferences(References(), names);
    }

    void LoadAddressableReferences(std::span<const std::string> masterIDs, const engine::Trackable* owner,
                                   OnFinish onFinish) const
    {
        LoadAddressableReferences(FindAssetReferences(masterIDs), owner, std::move(onFinish));
    }
    void LoadAddressableReferences(std::span<const engine::assets::AssetReference* const> references,
                                   const engine::Trackable* owner, OnFinish onFinish) const
    {
        // A definition stays resident for the whole run, so the list outlives every completion.
        AssetReferenceRPGObjectExtension::Load(
            references, owner, [this, onFinish = std::move(onFinish)](engine::assets::LoadStatus status) {
                if (status != engine::assets::LoadStatus::Succeeded)
                    return;
                AppendLoaded();
                if (onFinish)
                    onFinish();
            });
    }
    void LoadAllAddressableReferences(const engine::Trackable* owner, OnFinish onFinish) const
    {
        LoadAddressableReferences(AllReferences(), owner, std::move(onFinish));
    }
    void LoadAllAddressableReferencesExcept(std::span<const std::string> masterIDs, const engine::Trackable* owner,
                                            OnFinish onFinish) const
    {
        LoadAddressableReferences(AllReferencesExcept(masterIDs), owner, std::move(onFinish));
    }

    void UnloadAddressableReferences(std::span<const std::string> masterIDs) const
    {
        UnloadAdressableReferences(FindAssetReferences(masterIDs));
    }
    void UnloadAdressableReferences(std::span<const engine::assets::AssetReference* const> references) const
    {
        AssetReferenceRPGObjectExtension::Release(references);
        m_DataList.clear();
        AppendLoaded();
    }
    void UnloadAllAddressableReferences() const { UnloadAdressableReferences(AllReferences()); }
    void UnloadAllAddressableReferencesExcept(std::span<const std::string> masterIDs) const
    {
        UnloadAdressableReferences(AllReferencesExcept(masterIDs));
    }

    BOOST_DESCRIBE_CLASS(MasterDataList, (engine::assets::DataAsset), (m_DataListRefs), (), ())

private:
    const std::vector<engine::assets::AssetReference>& References() const
    {
        if (references.size() != m_DataListRefs.size()) {
            references.clear();
            for (const auto& ref : m_DataListRefs)
                references.push_back(ref ? engine::assets::AssetReference::To(*ref.Get())
                                         : engine::assets::AssetReference(ref.MasterId(), ref.MasterId(), {}));
        }
        return references;
    }
    std::vector<const engine::assets::AssetReference*> AllReferences() const
    {
        std::vector<const engine::assets::AssetReference*> all;
        for (const auto& r : References())
            all.push_back(&r);
        return all;
    }
    std::vector<const engine::assets::AssetReference*> AllReferencesExcept(std::span<const std::string> ids) const
    {
        const auto skipped = FindAssetReferences(ids);
        std::vector<const engine::assets::AssetReference*> rest;
        for (const auto* r : AllReferences())
            if (std::ranges::find(skipped, r) == skipped.end())
                rest.push_back(r);
        return rest;
    }
    /// Appends every loaded entry that the list does not hold yet, in reference order.
    void AppendLoaded() const
    {
        for (const auto& reference : References())
            if (const T* entry = dynamic_cast<const T*>(reference.Asset()))
                if (std::ranges::find(m_DataList, entry) == m_DataList.end())
                    m_DataList.push_back(entry);
    }

    // What is loaded is run-time state of a resident definition.
    mutable std::vector<const T*> m_DataList;
    mutable std::vector<engine::assets::AssetReference> references;
};
