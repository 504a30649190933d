#pragma once

#include "engine/scene/trackable.h"
#include "engine/scene/world.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::assets {

class DataAsset;
class DefinitionSet;

/// How a load request ended. Every request that completes reports Succeeded; None and Failed
/// exist for callers that report on their own (a request with nothing in it).
enum class LoadStatus { None = 0, Succeeded = 1, Failed = 2 };

/// A reference to a catalog entry by key, carrying the master id and the type chain of the
/// definition it stands for. Its Asset is none until a load of its key completes and again
/// after the last release.
class AssetReference {
public:
    AssetReference() = default;
    AssetReference(std::string key, std::string masterId, std::vector<std::string> typeChain);
    /// The reference of a definition: its master id is its key.
    static AssetReference To(const DataAsset& definition);

    const std::string& Key() const { return key; }
    const std::string& MasterId() const { return masterId; }
    /// Whether the definition is of that registered type or derives from it.
    bool IsTypeOf(std::string_view typeName) const;

    /// The loaded definition, nullptr while not loaded.
    const DataAsset* Asset() const;

private:
    std::string key;
    std::string masterId;
    std::vector<std::string> typeChain;
};

/// Loads, retains and releases content by key for the running world.
///
/// Content is local (the baked content folder), so a load only has to wait for the next frame:
/// completions are delivered at the start of a later frame, never inside the call, to a callback
/// that ends with its owner. A request whose entries are all null (or unknown keys) completes at
/// once; an empty request never completes. Each load of a key counts once, and the key stays
/// loaded until as many releases. Definitions stay resident whatever is released: only their
/// Asset reads as none.
class AssetStore final : public System {
public:
    using Completion = std::function<void(LoadStatus)>;

    /// Makes every definition of the set a catalog entry under its master id. The set must
    /// outlive the store.
    void AddDefinitions(const DefinitionSet& definitions);
    /// Makes every file below `root` a catalog entry keyed by its path relative to `root` without
    /// the extension, the way pictures are named ("art/heroes/ayla" for art/heroes/ayla.png). JSON
    /// files and the definitions and text folders are not assets; of two files with one key, the
    /// first in path order wins.
    void AddContentFiles(const std::filesystem::path& root);
    /// One file entry. `downloadBytes` is what fetching it would cost; local content costs 0.
    void AddFile(std::string key, std::filesystem::path file, std::uint64_t downloadBytes = 0);

    /// Loads the keys; a null entry counts as done at once. `done` runs with Succeeded when every
    /// entry is done, unless `owner` is gone by then (a null owner never goes).
    void Load(std::span<const std::optional<std::string>> keys, const Trackable* owner, Completion done);
    /// The same for references; a null pointer is a null entry.
    void Load(std::span<const AssetReference* const> references, const Trackable* owner, Completion done);

    /// Adds one hold on a loaded key (no callback). False when the key is not loaded.
    bool Retain(std::string_view key);
    /// Drops one hold; the last drops the asset. Unknown or unloaded keys are ignored.
    void Release(std::string_view key);

    bool Contains(std::string_view key) const;
    bool IsLoaded(std::string_view key) const;
    int HoldCount(std::string_view key) const;
    /// The definition under `key` while it is loaded.
    const DataAsset* LoadedDefinition(std::string_view key) const;
    /// The file under `key` while it is loaded.
    std::optional<std::filesystem::path> LoadedFile(std::string_view key) const;

    /// Bytes that loading these keys would download: 0 for local content and unknown keys.
    std::uint64_t DownloadSize(std::span<const std::string> keys) const;
    /// Every catalog key, in the order added.
    const std::vector<std::string>& Keys() const { return keys; }

    /// Loads that have not completed yet.
    int PendingCount() const { return static_cast<int>(requests.size()); }

    void BeginFrame() override;

private:
    struct Entry {
        const DataAsset* definition = nullptr;
        std::filesystem::path file;
        std::uint64_t downloadBytes = 0;
        int holds = 0;
        bool loaded = false;
    };

    struct Request {
        std::vector<std::string> keys;
        Ref<Trackable> owner;
        bool owned = false;
        Completion done;
        std::int64_t frame = 0;
    };

    Entry* Find(std::string_view key);
    const Entry* Find(std::string_view key) const;
    Entry& Add(std::string key);
    void Complete(Request& request);

    std::unordered_map<std::string, Entry> entries;
    std::vector<std::string> keys;
    std::vector<Request> requests;
};

/// The running world's asset store, added to the world on first use.
AssetStore& Assets();

} // namespace engine::assets
