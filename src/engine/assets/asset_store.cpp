/*
 * Keeps a table of asset keys, each with a definition or a file, and counts the holds taken on
 * them. Load takes its holds at once and normally queues a request; a BeginFrame in a later frame
 * marks the entries loaded and runs the callback. LoadedDefinition and LoadedFile answer only for
 * loaded entries, and the last Release clears that mark. Loading here is a state, not a read of
 * file contents: callers receive a pointer or a path.
 */
#include "engine/assets/asset_store.h"

#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"

#include <algorithm>

namespace engine::assets {

AssetReference::AssetReference(std::string key, std::string masterId, std::vector<std::string> typeChain)
    : key(std::move(key)), masterId(std::move(masterId)), typeChain(std::move(typeChain))
{
}

AssetReference AssetReference::To(const DataAsset& definition)
{
    return AssetReference(definition.MasterId(), definition.MasterId(), definition.TypeChain());
}

bool AssetReference::IsTypeOf(std::string_view typeName) const
{
    return std::ranges::find(typeChain, typeName) != typeChain.end();
}

const DataAsset* AssetReference::Asset() const
{
    // Looked up in the store on each call, so the result is null before loading, after the last
    // release, and when no world exists.
    return World::Exists() ? Assets().LoadedDefinition(key) : nullptr;
}

AssetStore::Entry* AssetStore::Find(std::string_view key)
{
    const auto it = entries.find(std::string(key));
    return it == entries.end() ? nullptr : &it->second;
}

const AssetStore::Entry* AssetStore::Find(std::string_view key) const
{
    const auto it = entries.find(std::string(key));
    return it == entries.end() ? nullptr : &it->second;
}

AssetStore::Entry& AssetStore::Add(std::string key)
{
    // The key is copied here because keys takes it by move when the entry is new. That list
    // therefore names each key once, in order of first addition.
    auto [it, added] = entries.try_emplace(key);
    if (added)
        keys.push_back(std::move(key));
    return it->second;
}

void AssetStore::AddDefinitions(const DefinitionSet& definitions)
{
    // Entries keep plain pointers to the records, so the records must outlive their use through
    // the store.
    for (const auto& record : definitions.Records())
        Add(record->MasterId()).definition = record.get();
}

void AssetStore::AddContentFiles(const std::filesystem::path& root)
{
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Errors go to ec instead of being thrown: a missing root adds nothing, and a failure midway
    // ends the walk with the files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Only folders directly under the root are skipped; a folder named text deeper down is
        // still walked.
        if (it.depth() == 0 && it->is_directory(ec)) {
            const auto name = it->path().filename();
            if (name == "definitions" || name == "text") {
                it.disable_recursion_pending();
                continue;
            }
        }
        // JSON files are data (sidecars, sound tables), not assets of their own.
        if (it->is_regular_file(ec) && it->path().extension() != ".json")
            files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the winner of a shared key predictable.
    // Under the root, icons/coin.jpg and icons/coin.png both become icons/coin; the .jpg sorts
    // first and the other is passed over, as is a file whose key a definition already uses.
    std::ranges::sort(files);
    for (const auto& file : files) {
        std::string key = file.lexically_relative(root).replace_extension().generic_string();
        if (!Contains(key))
            AddFile(std::move(key), file);
    }
}

void AssetStore::AddFile(std::string key, std::filesystem::path file, std::uint64_t downloadBytes)
{
    // For a key already present, this replaces the file and size but leaves its definition, holds
    // and loaded state alone.
    Entry& entry = Add(std::move(key));
    entry.file = std::move(file);
    entry.downloadBytes = downloadBytes;
}

void AssetStore::Load(std::span<const std::optional<std::string>> requested, const Trackable* owner, Completion done)
{
    if (requested.empty())
        return;
    Request request;
    for (const auto& key : requested) {
        if (!key)
            continue;
        if (Entry* entry = Find(*key)) {
            // The hold is taken now, not on completion, so another holder's Release in the
            // meantime cannot bring the count to zero. A key listed twice takes two holds and
            // needs two releases; unknown keys take none.
            ++entry->holds;
            request.keys.push_back(*key);
        }
    }
    // A Ref whose target is gone tests false just like one that was never set, so Complete needs
    // this flag to tell a dead owner from no owner.
    request.owned = owner != nullptr;
    request.owner = Ref<Trackable>(const_cast<Trackable*>(owner));
    request.done = std::move(done);
    // With no known key there is nothing to wait for, so the callback runs before Load returns.
    if (request.keys.empty()) {
        Complete(request);
        return;
    }
    request.frame = World::Exists() ? World::Current().Clock().FrameCount() : 0;
    requests.push_back(std::move(request));
}

void AssetStore::Load(std::span<const AssetReference* const> references, const Trackable* owner, Completion done)
{
    std::vector<std::optional<std::string>> requested;
    requested.reserve(references.size());
    for (const AssetReference* r : references)
        requested.push_back(r ? std::optional<std::string>(r->Key()) : std::nullopt);
    Load(requested, owner, std::move(done));
}

bool AssetStore::Retain(std::string_view key)
{
    Entry* entry = Find(key);
    // Adds a hold only to an entry that is already loaded; it does not start a load.
    if (!entry || !entry->loaded)
        return false;
    ++entry->holds;
    return true;
}

void AssetStore::Release(std::string_view key)
{
    Entry* entry = Find(key);
    if (!entry || entry->holds == 0)
        return;
    // After two loads of one key the first Release leaves holds at 1 and the entry loaded; the
    // second unloads it.
    if (--entry->holds == 0)
        entry->loaded = false;
}

bool AssetStore::Contains(std::string_view key) const
{
    return Find(key) != nullptr;
}

bool AssetStore::IsLoaded(std::string_view key) const
{
    const Entry* entry = Find(key);
    return entry && entry->loaded;
}

int AssetStore::HoldCount(std::string_view key) const
{
    const Entry* entry = Find(key);
    return entry ? entry->holds : 0;
}

const DataAsset* AssetStore::LoadedDefinition(std::string_view key) const
{
    const Entry* entry = Find(key);
    return entry && entry->loaded ? entry->definition : nullptr;
}

std::optional<std::filesystem::path> AssetStore::LoadedFile(std::string_view key) const
{
    const Entry* entry = Find(key);
    if (!entry || !entry->loaded || entry->file.empty())
        return std::nullopt;
    return entry->file;
}

std::uint64_t AssetStore::DownloadSize(std::span<const std::string> requested) const
{
    std::uint64_t total = 0;
    // Unknown keys add nothing, repeated keys count each time, and entries already loaded are
    // still included.
    for (const auto& key : requested)
        if (const Entry* entry = Find(key))
            total += entry->downloadBytes;
    return total;
}

void AssetStore::Complete(Request& request)
{
    // Holds may have been released while the request waited. An entry with none left stays
    // unloaded, since no later Release would clear its mark.
    for (const auto& key : request.keys)
        if (Entry* entry = Find(key); entry && entry->holds > 0)
            entry->loaded = true;
    if (!request.done)
        return;
    // Entries are marked before this test, so a dead owner costs only the callback; other holders
    // still see their assets loaded.
    if (request.owned && !request.owner)
        return;
    Guarded([&] { return request.owned ? request.owner->Describe() : std::string("asset load"); },
            [&] { request.done(LoadStatus::Succeeded); });
}

void AssetStore::BeginFrame()
{
    const std::int64_t frame = World::Current().Clock().FrameCount();
    std::vector<Request> due;
    std::vector<Request> waiting;
    // A request made in frame 10 is left waiting by a BeginFrame in frame 10 and completes in
    // frame 11.
    for (Request& r : requests)
        (r.frame < frame ? due : waiting).push_back(std::move(r));
    // Callbacks may ask for more; those wait for the next frame.
    requests = std::move(waiting);
    for (Request& r : due)
        Complete(r);
}

AssetStore& Assets()
{
    World& world = World::Current();
    // The store is created on first use, but a current world is required, which is why Asset tests
    // World::Exists before calling this.
    if (AssetStore* store = world.GetSystem<AssetStore>())
        return *store;
    return world.AddSystem<AssetStore>();
}

} // namespace engine::assets
