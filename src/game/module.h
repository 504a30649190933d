#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {
class DefinitionLoader;
class DefinitionSet;
} // namespace engine::assets

namespace game {

/// What a content check found: one "file: key: message" line a problem, warnings included.
struct ContentProblems {
    std::vector<std::string> lines;

    void Add(std::string_view file, std::string_view key, std::string_view message)
    {
        lines.push_back(std::string(file) + ": " + std::string(key) + ": " + std::string(message));
    }
};

/// What a content check reads: the content folder and the definitions the game's loader read from it.
struct ContentSource {
    std::filesystem::path root;
    const engine::assets::DefinitionSet& definitions;
};

/// What one subsystem of the game gives the engine: each step is optional. A subsystem is a folder of game/,
/// its counterpart in scenes/ (whose module adds the scenes and templates) and its functions in the service;
/// adding one is new folders and a line in scenes/modules.cpp and in the service's modules.cpp.
struct Module {
    std::string_view name;
    /// The definition types it reads from content/definitions/.
    void (*registerDefinitions)(engine::assets::DefinitionLoader& loader) = nullptr;
    /// The records it keeps on the account (AccountData::RegisterRecord).
    void (*registerAccountRecords)() = nullptr;
    /// The flow actions its state machines call.
    void (*registerFlowActions)() = nullptr;
    /// Checks of its content beyond what the loaders already say (`tavorin --check-content`).
    void (*checkContent)(const ContentSource& content, ContentProblems& problems) = nullptr;
};

} // namespace game
