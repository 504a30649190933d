/*
 * Hands the first group of definition types to the loader, each under a name that matches its
 * class. Register is a template, so the full definition of each type must be included here.
 * Including a header registers nothing by itself: DropTable and EquipableObject are visible here
 * but are not among this part's calls.
 */
#include "engine/assets/definition_loader.h"
#include "game/core/animation/sprite_map.h"
#include "game/data/definitions/battle_environment_data.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/character_animation_data.h"
#include "game/data/definitions/character_archetype_data.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_health_color_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/crafting_material.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/drop_table.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/game_definition_types.h"
#include "game/data/definitions/hero_sound_data.h"
#include "game/data/definitions/heroine_prefab_dictionary.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/definitions/region_data.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/definitions/rpg_object_overview.h"
#include "game/data/definitions/scene_data.h"
#include "game/data/definitions/sidebar_data.h"
#include "game/data/definitions/xp_master.h"

namespace game_definition_types {

// GameDefinitions::RegisterTypes calls this ahead of the other parts and the feature types, and
// Read loads the definitions folder only after all of them have run. A type added here is
// therefore known before the first record is read.
void RegisterPart1(engine::assets::DefinitionLoader& loader)
{
    // The name is a separate string, so renaming the class in code does not change what the loader
    // is told; the two have to be kept in step by hand.
    loader.Register<RPGObjectData>("RPGObjectData");
    loader.Register<CardRarityData>("CardRarityData");
    loader.Register<CharacterHealthColorData>("CharacterHealthColorData");
    loader.Register<CharacterElement>("CharacterElement");
    loader.Register<HeroSoundDataObject>("HeroSoundDataObject");
    loader.Register<CharacterManaContributionInterpreter>("CharacterManaContributionInterpreter");
    loader.Register<CurveMinMaxByExpTemplate>("CurveMinMaxByExpTemplate");
    loader.Register<AffinityAttackObject>("AffinityAttackObject");
    loader.Register<CurrencyObject>("CurrencyObject");
}

} // namespace game_definition_types
