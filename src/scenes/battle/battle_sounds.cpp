#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/core/audio/sfx_manager.h"
#include "scenes/battle/battle_parts.h"

namespace scenes::battle {

void BuildSoundManager(engine::Scene& scene)
{
    auto& manager = scene.AddRoot("SFXManager").Add<SFXManager>();
    // Groups of content/audio/sounds.json, loaded when a sound of their type first plays.
    manager.predefinedSoundDataArray = {
        {"impact", SoundType::IMPACT}, {"normal_attacks", SoundType::NORMAL_ATTACKS}, {"combo", SoundType::COMBO}};
    manager.ComboSounds = {"match_1", "match_2", "match_3"};
}

} // namespace scenes::battle
