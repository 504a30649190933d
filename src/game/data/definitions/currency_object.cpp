/*
 * Resolves the ids stored in fragment recipes to definitions and to the player's own stacks, and
 * totals fragment progress. Definitions come from MasterIDManager and owned amounts from the
 * account held by RPGGameData, so results follow the current state of both.
 */
#include "game/data/definitions/currency_object.h"

#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"

#include <fmt/format.h>

const CurrencyObject* CompositeFragmentData::currencyObject() const
{
    // The cast also gives nullptr when the id belongs to a definition that is not a currency.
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

std::shared_ptr<SaveableCurrencyData> CompositeMaterialData::GetMainCurrencyRequirement() const
{
    const CompositeFragmentData* main = GetMainFragment();
    if (!main || main->currencyObjectID.empty())
        return nullptr;
    return RPGGameData::Instance().AccountData().GetSaveableCurrencyData(main->currencyObjectID);
}

int CompositeMaterialData::FragmentTotalOwned() const
{
    const ::AccountData& account = RPGGameData::Instance().AccountData();
    // Hands the account lookup to the capped template overload: with two requirements of 10 and
    // stacks of 15 and 4, the total is 10 + 4 = 14 of 20.
    return FragmentTotalOwned([&](const std::string& id) { return account.GetSaveableCurrencyCurrentValue(id); });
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
    // Prints the master id, not the display name; a null object leaves "(3 )".
    return fmt::format("({} {})", amount, rpgObject ? rpgObject->MasterId() : std::string());
}
