#include "game/data/definitions/currency_object.h"

#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data_extension.h"

#include <fmt/format.h>

const CurrencyObject* CompositeFragmentData::currencyObject() const
{
    return dynamic_cast<const CurrencyObject*>(MasterIDManager::GetObject(currencyObjectID));
}

const RPGObjectData* CompositeMaterialData::compositeObject() const
{
    return MasterIDManager::GetObject(compositeObjectID);
}

const CompositeFragmentData* CompositeMaterialData::GetMainFragment() const
{
    return compositeFragments.empty() ? nullptr : &compositeFragments.front();
}

int CompositeMaterialData::FragmentTotalRequired() const
{
    int total = 0;
    for (const CompositeFragmentData& f : compositeFragments)
        total += f.fragmentCountRequirement;
    return total;
}

bool EZRawData::isRequirementCharacter() const
{
    return RPGObjectDataExtension::IsCharacter(rpgObject);
}

bool EZRawData::isRequirementCurrency() const
{
    return RPGObjectDataExtension::IsCurrency(rpgObject);
}

bool EZRawData::isRequirementGadget() const
{
    return RPGObjectDataExtension::IsEquipable(rpgObject);
}

std::string EZRawData::ToString() const
{
    return fmt::format("({} {})", amount, rpgObject ? rpgObject->MasterId() : std::string());
}
