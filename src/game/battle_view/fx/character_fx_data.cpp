/*
 * Resolves an element and a moment of an attack to the name of an effect template. GetFXPrefab
 * lets ForElement choose the element's record and then picks the field for the moment. Default
 * finds the shared table among the game definitions, whose type RegisterUnitViewDefinitions makes
 * known to the loader.
 */
#include "game/battle_view/fx/character_fx_data.h"

#include "engine/assets/definition_loader.h"
#include "game/data/definitions/character_animation_data.h"
#include "game/data/definitions/game_definitions.h"

// The pointer leads into this table's own members, so it must not outlive the table.
const CharacterFXData_Element* CharacterFXData::ForElement(CharacterElement::ElementType elementType) const
{
    using E = CharacterElement::ElementType;
    switch (elementType) {
    case E::Red:
        return &_fxData_Red;
    case E::Blue:
        return &_fxData_Blue;
    case E::Green:
        return &_fxData_Green;
    case E::Yellow:
        return &_fxData_Yellow;
    case E::Purple:
        return &_fxData_Purple;
    default:
        return nullptr;
    }
}

std::string CharacterFXData::GetFXPrefab(CharacterElement::ElementType elementType, CharacterFXType cefx_type) const
{
    const CharacterFXData_Element* record = ForElement(elementType);
    // An element without a record gives the same empty string as a blank field, so callers have
    // one case to check.
    if (!record)
        return {};
    switch (cefx_type) {
    case CharacterFXType::Charge:
        return record->_fxPrefab_Charge;
    case CharacterFXType::LightHit:
        return record->_fxPrefab_lightAttack_Hit;
    case CharacterFXType::LightAttack:
        return record->_fxPrefab_lightAttack_Start;
    case CharacterFXType::HeavyHit:
        return record->_fxPrefab_heavyAttack_Hit;
    case CharacterFXType::HeavyAttack:
        return record->_fxPrefab_heavyAttack_Start;
    }
    // Reached only by a value outside the five listed moments.
    return {};
}

const CharacterFXData* CharacterFXData::Default()
{
    return GameDefinitions::Set().Find<CharacterFXData>("CharacterFXData_Default");
}

void RegisterUnitViewDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<CharacterFXData>("CharacterFXData");
    loader.Register<CharacterAnimationDataObject>("CharacterAnimationDataObject");
}
