/*
 * Loads the game's definition records once and gives out the resulting set. Load creates the set,
 * has Read fill it, lets each registry record add its references, and then passes the set to the
 * asset store. Read registers the types and installs the asset check before it opens the folder,
 * because both are used while records load. Problems are reported as faults and don't stop the
 * load, so the set can be present yet incomplete.
 */
#include "game/data/definitions/game_definitions.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/content.h"
#include "engine/assets/definition_loader.h"
#include "engine/assets/json.h"
#include "engine/scene/fault.h"
#include "engine/scene/statics.h"
#include "game/data/definitions/game_definition_types.h"
#include "game/data/definitions/master_id_manager.h"

#include <memory>
#include <set>

namespace {

struct Loaded {
    // Null until Load has begun; this pointer is the only mark of whether loading has happened.
    std::unique_ptr<engine::assets::DefinitionSet> set;
};

engine::Static<Loaded> loaded;

// Plain process state, not engine::Static: the list is set once for the process and every world reads it.
std::vector<GameDefinitions::TypeRegistration>& FeatureTypes()
{
    static std::vector<GameDefinitions::TypeRegistration> registrations;
    return registrations;
}

/// Every sound name: clip files under audio/ by stem, and the aliases and groups of sounds.json.
std::set<std::string, std::less<>> SoundNames(const std::filesystem::path& contentRoot)
{
    std::set<std::string, std::less<>> names;
    std::error_code ec;
    const auto audio = contentRoot / "audio";
    // The error code overloads end the walk instead of throwing, so a missing audio folder simply
    // yields no clip names.
    for (auto it = std::filesystem::recursive_directory_iterator(audio, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() != ".json")
            names.insert(it->path().stem().string());
    std::string error;
    // If sounds.json can't be read, the message is dropped and the clip names alone are returned.
    if (const auto text = engine::assets::ReadTextFile(audio / "sounds.json", error)) {
        const auto parsed = engine::json::Parse(*text);
        if (const auto* aliases = engine::json::Find(parsed.result, "aliases"); aliases && aliases->is_object())
            for (const auto& alias : aliases->get_object())
                names.insert(std::string(alias.key()));
        if (const auto* groups = engine::json::Find(parsed.result, "groups"); groups && groups->is_array())
            for (const auto& group : groups->get_array())
                names.insert(engine::json::String(group, "name"));
    }
    return names;
}

} // namespace

void GameDefinitions::SetFeatureTypes(std::vector<TypeRegistration> registrations)
{
    // This replaces the whole list instead of adding to it, and a set that is already loaded is
    // not read again, so it has to be called before the first Load.
    FeatureTypes() = std::move(registrations);
}

void GameDefinitions::RegisterTypes(engine::assets::DefinitionLoader& loader)
{
    game_definition_types::RegisterPart1(loader);
    game_definition_types::RegisterPart2(loader);
    game_definition_types::RegisterPart3(loader);
    game_definition_types::RegisterPart4(loader);
    game_definition_types::RegisterPart5(loader);
    game_definition_types::RegisterPart6(loader);
    game_definition_types::RegisterPart7(loader);
    game_definition_types::RegisterPart8(loader);
    for (const TypeRegistration registration : FeatureTypes())
        registration(loader);
}

std::vector<std::string> GameDefinitions::Read(const std::filesystem::path& contentRoot,
                                               engine::assets::DefinitionSet& into)
{
    engine::assets::DefinitionLoader loader(into);
    RegisterTypes(loader);
    // The names are gathered once, before loading, and shared by pointer, so copies of the check
    // don't copy the set.
    auto sounds = std::make_shared<std::set<std::string, std::less<>>>(SoundNames(contentRoot));
    loader.SetAssetCheck([contentRoot, sounds](engine::assets::AssetKind kind, std::string_view key) {
        // Sounds are matched by bare name, while the other kinds are treated as a path under the
        // content root without an extension: the key ui/gold needs ui/gold.svg or ui/gold.png.
        if (kind == engine::assets::AssetKind::Sound)
            return sounds->contains(key);
        std::error_code ec;
        // Pictures are authored as SVG and baked to PNG; either form counts.
        const auto base = contentRoot / std::filesystem::path(key);
        return std::filesystem::exists(base.string() + ".svg", ec) ||
               std::filesystem::exists(base.string() + ".png", ec);
    });
    loader.LoadFolder(contentRoot / "definitions");
    std::vector<std::string> problems;
    for (const auto& error : loader.Errors())
        problems.push_back(error.Text());
    return problems;
}

void GameDefinitions::Load()
{
    // Later calls do nothing, even if the first one met problems, so a failed read is not tried
    // again.
    if (loaded->set)
        return;
    loaded->set = std::make_unique<engine::assets::DefinitionSet>();
    for (const std::string& problem : Read(engine::assets::ContentRoot(), *loaded->set))
        engine::ReportFault("definitions", problem);
    // This waits until every record has been read, so a registry sees the complete set whatever
    // order the files came in.
    for (const auto& record : loaded->set->Records())
        if (auto* registry = dynamic_cast<MasterIDManager*>(record.get()))
            registry->AddReferences(*loaded->set);
    engine::assets::Assets().AddDefinitions(*loaded->set);
}

const MasterIDManager* GameDefinitions::Registry()
{
    return First<MasterIDManager>();
}

bool GameDefinitions::Loaded()
{
    // Only looks and never starts a load, unlike Set. It turns true as soon as the set is created,
    // before its records have been read.
    return loaded->set != nullptr;
}

const engine::assets::DefinitionSet& GameDefinitions::Set()
{
    // The first call may therefore read files and report faults; later ones just return the set.
    Load();
    return *loaded->set;
}

std::vector<const engine::assets::DataAsset*> GameDefinitions::Records()
{
    std::vector<const engine::assets::DataAsset*> records;
    // The pointers are borrowed: the set keeps ownership, and they are good only as long as it
    // lives.
    for (const auto& record : Set().Records())
        records.push_back(record.get());
    return records;
}
