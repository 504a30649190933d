#pragma once

namespace engine::assets {
class DefinitionLoader;
}

// The shared definition types, registered in eight parts so that no one source instantiates the reader of all of
// them; GameDefinitions::RegisterTypes calls them in this order, which is the order the types were written in.
namespace game_definition_types {
void RegisterPart1(engine::assets::DefinitionLoader& loader);
void RegisterPart2(engine::assets::DefinitionLoader& loader);
void RegisterPart3(engine::assets::DefinitionLoader& loader);
void RegisterPart4(engine::assets::DefinitionLoader& loader);
void RegisterPart5(engine::assets::DefinitionLoader& loader);
void RegisterPart6(engine::assets::DefinitionLoader& loader);
void RegisterPart7(engine::assets::DefinitionLoader& loader);
void RegisterPart8(engine::assets::DefinitionLoader& loader);
} // namespace game_definition_types
