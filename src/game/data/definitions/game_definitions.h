#pragma once

#include "engine/assets/data_asset.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {
class DataAsset;
class DefinitionLoader;
class DefinitionSet;
} // namespace engine::assets
class MasterIDManager;

/// The game's definitions: every record of content/definitions/, read once and kept for the whole
/// run. Loading checks every field, reference, picture (content/art/) and sound (a clip under
/// content/audio/ or a name that content/audio/sounds.json gives).
class GameDefinitions {
public:
    /// Makes one feature's definition types known to a loader.
    using TypeRegistration = void (*)(engine::assets::DefinitionLoader& loader);

    /// The features' registrations, which RegisterTypes runs after the shared types of data/. The game's
    /// module list sets them once, before anything reads definitions; they outlive every world.
    static void SetFeatureTypes(std::vector<TypeRegistration> registrations);
    /// Makes every definition type of the game known to `loader`: the shared ones, then each feature's.
    static void RegisterTypes(engine::assets::DefinitionLoader& loader);
    /// Reads the definitions of a content folder into `into`, checking assets against the same
    /// folder, and returns every problem as "file: key: message".
    static std::vector<std::string> Read(const std::filesystem::path& contentRoot, engine::assets::DefinitionSet& into);

    /// Loads the content root's definitions for the running world (each problem is a fault), adds
    /// them to the asset store and fills the registry's references. Later calls do nothing.
    static void Load();
    static bool Loaded();
    /// The loaded set; loads it first when needed.
    static const engine::assets::DefinitionSet& Set();

    static const MasterIDManager* Registry();
    /// The first loaded record that is a T, or nullptr.
    template <class T> static const T* First()
    {
        for (const engine::assets::DataAsset* record : Records())
            if (const T* t = dynamic_cast<const T*>(record))
                return t;
        return nullptr;
    }

private:
    static std::vector<const engine::assets::DataAsset*> Records();
};
