/*
 * Sorts definitions by runtime type with two kinds of test: IsExactly accepts the named type
 * alone, while Is also accepts types derived from it. Each function checks for null first, so a
 * null pointer gives false without being dereferenced.
 */
#include "game/data/definitions/rpg_object_data_extension.h"

#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"

bool RPGObjectDataExtension::IsCharacter(const RPGObjectData* data)
{
    return data && data->IsExactly<CharacterObject>();
}

bool RPGObjectDataExtension::IsEquipable(const RPGObjectData* data)
{
    return data && data->Is<EquipableObject>();
}

bool RPGObjectDataExtension::IsCurrency(const RPGObjectData* data)
{
    return data && data->Is<CurrencyObject>();
}

bool EquipableObjectExtension::IsGadget(const RPGObjectData* data)
{
    // The exact test matters: Is would also let through the derived gear kinds that IsEquipable
    // accepts.
    return data && data->IsExactly<EquipableObject>();
}

bool EquipableObjectExtension::IsWeapon(const RPGObjectData* data)
{
    return data && data->IsExactly<WeaponObject>();
}

bool EquipableObjectExtension::IsAccessory(const RPGObjectData* data)
{
    return data && data->IsExactly<AccessoryObject>();
}
