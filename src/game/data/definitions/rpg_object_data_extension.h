#pragma once

#include "game/data/definitions/rpg_object_data.h"

/// Type tests of definitions; each is false for none.
namespace RPGObjectDataExtension {
/// Exactly a hero definition.
bool IsCharacter(const RPGObjectData* data);
/// Any kind of gear.
bool IsEquipable(const RPGObjectData* data);
/// A currency or material.
bool IsCurrency(const RPGObjectData* data);
} // namespace RPGObjectDataExtension

namespace EquipableObjectExtension {
/// Exactly a plain gear definition: gadgets are authored so, and a GadgetObject is not counted.
bool IsGadget(const RPGObjectData* data);
bool IsWeapon(const RPGObjectData* data);
bool IsAccessory(const RPGObjectData* data);
/// Exactly a T, not a kind derived from it.
template <class T> bool IsTypeOfEquipable(const RPGObjectData* data)
{
    return data && data->template IsExactly<T>();
}
} // namespace EquipableObjectExtension
