#pragma once

namespace engine::assets {
class DefinitionLoader;
}

// The shared definition types, registered in four parts so that no one source instantiates the reader of all of
// them; GameDefinitions::RegisterTypes calls them in this order, which is the order the types were written in.
namespace game_definition_types {
void RegisterCore(engine::assets::DefinitionLoader& loader);
void RegisterProgression(engine::assets::DefinitionLoader& loader);
void RegisterOverviews(engine::assets::DefinitionLoader& loader);
void RegisterWorld(engine::assets::DefinitionLoader& loader);
} // namespace game_definition_types
