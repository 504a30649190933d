/*
 * Resolves a drop's definition to the concrete type its kind needs and rolls stack amounts. A
 * definition of another kind makes the cast give nullptr, so callers must test the result.
 */
#include "game/battle_view/droppable_item.h"

#include "engine/scene/world.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"

const CharacterObject* Droppable_Character::_characterMasterData() const
{
    return dynamic_cast<const CharacterObject*>(rpgObjectData.Get());
}

const EquipableObject* Droppable_Gadget::_gadgetData() const
{
    return dynamic_cast<const EquipableObject*>(rpgObjectData.Get());
}

int Droppable_StackableItem::StackableDropAmount::randomAmountInstance() const
{
    // A range of 2 to 5 gives 2, 3 or 4; a fixed amount of 3 needs 3 to 4.
    return engine::Rng().Range(minRange, maxRange);
}

const CurrencyObject* Droppable_Currency::_currencyObjectMasterData() const
{
    return dynamic_cast<const CurrencyObject*>(rpgObjectData.Get());
}

const CurrencyObject* Droppable_Material::_materialObjectMasterData() const
{
    return dynamic_cast<const CurrencyObject*>(rpgObjectData.Get());
}
