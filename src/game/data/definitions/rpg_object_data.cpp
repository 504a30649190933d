/*
 * Compares and locates definitions by master id, not by object address, and supplies economy
 * values whose amount starts at zero.
 */
#include "game/data/definitions/rpg_object_data.h"

#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"

const ::CardRarityData* RPGObjectData::CardRarityData() const
{
    return cardRarityData.Get();
}

bool RPGObjectData::Equals(const RPGObjectData* a, const RPGObjectData* b)
{
    // Two nulls count as equal and one null as different, so neither pointer is dereferenced
    // below.
    if (!a || !b)
        return a == b;
    return a->MasterId() == b->MasterId();
}

int RPGObjectData::Index() const
{
    return MasterIDManager::GetObjectIndex(MasterId());
}

EconomyValueData EconomyValueData::DefaultEconomy()
{
    return {MasterIDManager::DefaultResources().ruridozo, 0};
}

const EconomyValueData& EconomyCurveValueData::GetEconomyData(int) const
{
    // Filled on the first call and then kept, so a later change to currencyObject does not show;
    // the argument has no effect.
    if (!economyValueData)
        economyValueData = EconomyValueData{currencyObject, 0};
    return *economyValueData;
}
