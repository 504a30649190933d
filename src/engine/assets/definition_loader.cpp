/*
 * Turns JSON text into typed records in two passes. LoadText parses a file and LoadRecord builds
 * each record, whose registered read function fills the fields and queues its references in
 * `pending`. ResolveReferences then binds the queue, so a record may name one that comes later or
 * sits in another file. Problems are appended to `errors` and loading goes on with the next field,
 * record or file.
 */
#include "engine/assets/definition_loader.h"

#include "engine/assets/content.h"
#include "engine/scene/fault.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::assets {

std::string DefinitionError::Text() const
{
    if (key.empty())
        return fmt::format("{}: {}", file, message);
    return fmt::format("{}: {}: {}", file, key, message);
}

bool DataAsset::IsTypeOf(std::string_view typeName) const
{
    return std::ranges::find(typeChain, typeName) != typeChain.end();
}

const DataAsset* FindDefinition(const DefinitionSet& set, std::string_view masterId)
{
    return set.Find(masterId);
}

const DataAsset* DefinitionSet::Find(std::string_view masterId) const
{
    // The map has no transparent hash, so the view is copied into a string for the lookup.
    const auto it = byId.find(std::string(masterId));
    return it == byId.end() ? nullptr : it->second;
}

void DefinitionLoader::ReadContext::Error(std::string message)
{
    // `path` is extended by Within while a field is being read, so the error carries the full key
    // at that moment, such as "hero_ayla.skills[1].power".
    loader.AddError(file, path, std::move(message));
}

void DefinitionLoader::ReadContext::WrongType(std::string_view expected, const json::value& got)
{
    Error(fmt::format("expects {}, got {}", expected, json::KindName(got)));
}

void DefinitionLoader::AddError(std::string file, std::string key, std::string message)
{
    errors.push_back({std::move(file), std::move(key), std::move(message)});
}

void DefinitionLoader::ReportFaults() const
{
    for (const DefinitionError& e : errors)
        ReportFault("definitions", e.Text());
}

std::string DefinitionLoader::NameOf(std::type_index type) const
{
    const auto it = typeNames.find(type);
    return it == typeNames.end() ? std::string() : it->second;
}

std::string DefinitionLoader::DescribeType(std::type_index type) const
{
    std::string name = NameOf(type);
    // A reference may point to a type that was never registered; its error then shows the
    // compiler's own type name.
    return name.empty() ? std::string(type.name()) : name;
}

std::vector<std::string> DefinitionLoader::ChainOf(const TypeEntry& entry) const
{
    // Bases come depth first, so nearer ones precede their own bases. One without a registered
    // name is left out: for C deriving from B deriving from A, with B unregistered, the chain is
    // C, A. A base reached twice is listed once.
    std::vector<std::string> chain{entry.name};
    for (const std::type_index& base : entry.bases)
        if (std::string name = NameOf(base); !name.empty() && std::ranges::find(chain, name) == chain.end())
            chain.push_back(std::move(name));
    return chain;
}

void DefinitionLoader::LoadFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        AddError(folder.string(), {}, "no such folder");
        return;
    }
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path());
    // A listing error ends the walk, but the files found before it are still loaded.
    if (ec)
        AddError(folder.string(), {}, "cannot list: " + ec.message());
    // Directory iteration order is unspecified; sorting fixes the load order and with it which of
    // two records with the same id is kept.
    std::ranges::sort(files);
    for (const auto& file : files) {
        // Forward slashes on every platform keep error texts and SourceFile the same everywhere.
        const std::string name = file.lexically_relative(folder).generic_string();
        std::string error;
        if (const auto text = ReadTextFile(file, error))
            LoadText(name, *text);
        else
            AddError(name, {}, error);
    }
    ResolveReferences();
}

void DefinitionLoader::LoadText(std::string_view fileName, std::string_view text)
{
    const std::string file(fileName);
    const json::Parsed parsed = json::Parse(text);
    if (!parsed) {
        AddError(file, {}, parsed.error);
        return;
    }
    if (const json::array* list = parsed.result.if_array()) {
        for (std::size_t i = 0; i < list->size(); ++i)
            LoadRecord(file, (*list)[i], i);
    } else if (parsed.result.is_object()) {
        LoadRecord(file, parsed.result, 0);
    } else {
        AddError(file, {},
                 fmt::format("expects a record or an array of records, got {}", json::KindName(parsed.result)));
    }
}

void DefinitionLoader::LoadRecord(const std::string& file, const json::value& node, std::size_t index)
{
    // Names the record by position until its id is known: the third one in an array without an id
    // is reported as "[2].id".
    const std::string position = fmt::format("[{}]", index);
    if (!node.is_object()) {
        AddError(file, position, fmt::format("expects a record, got {}", json::KindName(node)));
        return;
    }
    const auto id = json::GetString(json::Find(node, "id"));
    if (!id || id->empty()) {
        AddError(file, position + ".id", "missing master id");
        return;
    }
    const auto typeName = json::GetString(json::Find(node, "type"));
    if (!typeName) {
        AddError(file, *id + ".type", "missing type");
        return;
    }
    const auto type = types.find(*typeName);
    if (type == types.end()) {
        AddError(file, *id + ".type", fmt::format("unknown type \"{}\"", *typeName));
        return;
    }
    // The first record keeps the id. The later one is dropped before its fields are read, so it
    // queues no references.
    if (const DataAsset* first = set.Find(*id)) {
        AddError(file, *id, fmt::format("duplicate id (first in {})", first->SourceFile()));
        return;
    }
    std::unique_ptr<DataAsset> record = type->second.make();
    record->masterId = *id;
    record->typeChain = ChainOf(type->second);
    record->sourceFile = file;
    ReadContext context(*this, file, *id);
    // Reading queues pointers to reference fields inside the record. They stay valid because the
    // record lives on the heap and only its unique_ptr moves.
    type->second.read(node, *record, context);
    // The raw pointer has to be taken before the next line moves `record` away and leaves it null.
    set.byId.emplace(*id, record.get());
    set.records.push_back(std::move(record));
}

void DefinitionLoader::ResolveReferences()
{
    for (PendingReference& p : pending) {
        const DataAsset* target = set.Find(p.reference->MasterId());
        if (!target) {
            AddError(p.file, p.key, fmt::format("no definition \"{}\"", p.reference->MasterId()));
        } else if (!p.accepts(target)) {
            AddError(
                p.file, p.key,
                fmt::format("\"{}\" is a {}, not a {}", target->MasterId(), target->TypeName(), DescribeType(p.type)));
        } else {
            // DefinitionRef::Get uses a static_cast, so the target is stored only after `accepts`
            // has confirmed its type; a failed reference stays null.
            p.reference->target = target;
        }
    }
    // Emptied so that a later call neither binds nor reports the same references again; those that
    // failed are not retried.
    pending.clear();
}

} // namespace engine::assets
