#pragma once

namespace engine::assets {
class DefinitionLoader;
}

/// Makes the base's definition types (buildings, their tables, training slots, settings) known to
/// the loader.
void RegisterBaseDefinitions(engine::assets::DefinitionLoader& loader);
