/*
 * Builds the row of loot cards from a drop table. InitValues empties the pool and then walks the
 * guaranteed and the chance entries as the show type asks; InstantiateCard turns each item into a
 * temporary save record and hands it to a card spawned from the template for its kind.
 */
#include "game/world_map/dungeons/dungeon_loots.h"

#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/drop_table.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_instance.h"

namespace {

// All is 3 and so holds both bits, which lets one value turn on both lists in InitValues.
bool Has(DungeonUI_Loots::ShowType type, DungeonUI_Loots::ShowType bit)
{
    return (static_cast<int>(type) & static_cast<int>(bit)) != 0;
}

} // namespace

void DungeonUI_Loots::Awake()
{
    // The templates may stand in the scene as samples; they never show as cards.
    if (!cardParent)
        return;
    for (const auto& child : cardParent->Children())
        if (child->Name() == characterCardPref || child->Name() == gadgetCardPref || child->Name() == currencyCardPref)
            child->SetActive(false);
}

void DungeonUI_Loots::InitValues(const DropTable* dropTable, ShowType showType)
{
    // None only hides the row and returns before the despawn, so the cards stay until the next
    // call with another type.
    if (showType == ShowType::None) {
        Node().SetActive(false);
        return;
    }
    Node().SetActive(true);
    // Old cards go before the table is tested, so a null table leaves an active but empty row
    // instead of the previous dungeon's loot.
    if (spawnPool)
        spawnPool->DespawnAll();
    if (!dropTable)
        return;
    if (Has(showType, ShowType::GuaranteedDrop))
        for (const auto& item : dropTable->entries_Guaranteed)
            if (item)
                InstantiateCard(*item);
    if (Has(showType, ShowType::ChanceDrop))
        for (const auto& entry : dropTable->entries_Random)
            if (entry.droppable)
                InstantiateCard(*entry.droppable);
}

void DungeonUI_Loots::InstantiateCard(const DroppableItemObject& droppableItem)
{
    const RPGObjectData* definition = droppableItem.masterID.Get();
    if (!definition || !spawnPool)
        return;
    std::shared_ptr<SaveableInstancedData> record;
    std::string card;
    // The definition's class picks both the record and the template. Only currency passes on the
    // drop's amount. Any other class leaves both unset, and the check below skips the item.
    if (dynamic_cast<const CharacterObject*>(definition)) {
        record = SaveableCharacterData::CreateDummy(definition->MasterId());
        card = characterCardPref;
    } else if (dynamic_cast<const EquipableObject*>(definition)) {
        record = SaveableEquipableData::NewEquipable(definition->MasterId(), 0, std::string());
        card = gadgetCardPref;
    } else if (dynamic_cast<const CurrencyObject*>(definition)) {
        record = SaveableCurrencyData::NewCurrency(definition->MasterId(), droppableItem.amount, std::string());
        card = currencyCardPref;
    }
    if (!record || card.empty())
        return;
    engine::Node& node = spawnPool->Spawn(card, cardParent.Get());
    if (auto* instance = node.Get<CardInstance>())
        instance->UpdateInfo(std::move(record), {});
}
