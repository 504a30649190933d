#pragma once

namespace engine::assets {
class DefinitionLoader;
}

// The tutorials' definition types, registered from two sources so that neither builds every reader.
namespace KTR::Sequencing {
/// Sequences and their sources, dialogues and their speakers, pages and subtitles.
void RegisterSequenceDefinitionTypes(engine::assets::DefinitionLoader& loader);
} // namespace KTR::Sequencing

namespace KTR::Tutorials {
/// Tutorial data, the global switch and the kept stencil parameters.
void RegisterTutorialDefinitionTypes(engine::assets::DefinitionLoader& loader);
} // namespace KTR::Tutorials
