#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/character_element.h"

#include <boost/describe/enum.hpp>
#include <string>

namespace engine::assets {
class DefinitionLoader;
}

/// The moments of an attack that have an effect of their own.
enum class CharacterFXType { Charge = 0, LightHit = 1, LightAttack = 2, HeavyHit = 3, HeavyAttack = 4 };
BOOST_DESCRIBE_ENUM(CharacterFXType, Charge, LightHit, LightAttack, HeavyHit, HeavyAttack)

/// One element's attack effects: template names, each a DamageFXInstance (empty: none).
struct CharacterFXData_Element {
    std::string _fxPrefab_Charge;
    std::string _fxPrefab_lightAttack_Start;
    std::string _fxPrefab_lightAttack_Hit;
    std::string _fxPrefab_heavyAttack_Start;
    std::string _fxPrefab_heavyAttack_Hit;

    BOOST_DESCRIBE_CLASS(CharacterFXData_Element, (),
                         (_fxPrefab_Charge, _fxPrefab_lightAttack_Start, _fxPrefab_lightAttack_Hit,
                          _fxPrefab_heavyAttack_Start, _fxPrefab_heavyAttack_Hit),
                         (), ())
};

/// The attack effects of the five coloured elements.
class CharacterFXData : public engine::assets::DataAsset {
public:
    CharacterFXData_Element _fxData_Red;
    CharacterFXData_Element _fxData_Blue;
    CharacterFXData_Element _fxData_Yellow;
    CharacterFXData_Element _fxData_Green;
    CharacterFXData_Element _fxData_Purple;

    /// The element's record; nullptr for Orange, Rainbow and Generic, which have no effects.
    const CharacterFXData_Element* ForElement(CharacterElement::ElementType elementType) const;
    /// The template for an element and moment; empty when there is none.
    std::string GetFXPrefab(CharacterElement::ElementType elementType, CharacterFXType cefx_type) const;

    /// The battle's table ("CharacterFXData_Default"); nullptr when the content lacks it.
    static const CharacterFXData* Default();

    BOOST_DESCRIBE_CLASS(CharacterFXData, (engine::assets::DataAsset),
                         (_fxData_Red, _fxData_Blue, _fxData_Yellow, _fxData_Green, _fxData_Purple), (), ())
};

/// Registers the unit views' definition types (effect tables and animation state names).
void RegisterUnitViewDefinitions(engine::assets::DefinitionLoader& loader);
