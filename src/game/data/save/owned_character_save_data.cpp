/*
 * Holds the owned heroes in list order and keeps the rest of the game informed through static
 * events shared by all containers. Adding filters the incoming records, appends them and then
 * raises the events. Scrapping a list removes heroes, frees their gear and raises one event for
 * the whole batch. Lookups compare instance ids and dereference entries unchecked, so the list
 * must never hold null.
 */
#include "game/data/save/owned_character_save_data.h"

#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/data/save/inventory_cloud.h"
#include "game/data/save/saveable_equipable_data.h"

#include <algorithm>
#include <ranges>

engine::Static<engine::Event<const OwnedCharacterSaveData::List&>> OwnedCharacterSaveData::onCharactersAdded;
engine::Static<engine::Event<const OwnedCharacterSaveData::List&>> OwnedCharacterSaveData::onCharactersRemoved;
engine::Static<engine::Event<>> OwnedCharacterSaveData::OnCharacterAdded;

std::vector<std::shared_ptr<SaveableInstancedData>> OwnedCharacterSaveData::ownedInstances() const
{
    return {ownedCharacters.begin(), ownedCharacters.end()};
}

std::string OwnedCharacterSaveData::newUniqueID() const
{
    // Counting starts at the list size and goes up past used ids. With "character_0" and
    // "character_2" owned it starts at 2, finds that taken and returns "character_3"; the free 1
    // is not reused.
    return UnusedId("character_", ownedCharacters.size(),
                    [this](const std::string& id) { return FindSavableCharacterData(id) != nullptr; });
}

void OwnedCharacterSaveData::AddNewCharacter(const List& scdList)
{
    List added;
    for (const auto& scd : scdList)
        if (scd && !FindSavableCharacterData(scd->instanceID))
            added.push_back(scd);
    if (added.empty())
        return;
    // The list is extended before either event, so listeners can already find the new heroes. The
    // plain event comes first, then the one carrying only the records that were accepted.
    ownedCharacters.insert(ownedCharacters.end(), added.begin(), added.end());
    OnCharacterAdded->Raise();
    onCharactersAdded->Raise(added);
}

void OwnedCharacterSaveData::RemoveFirst(std::string_view instanceID)
{
    const auto it = std::ranges::find_if(ownedCharacters, [&](const auto& c) { return c->instanceID == instanceID; });
    if (it != ownedCharacters.end())
        ownedCharacters.erase(it);
}

void OwnedCharacterSaveData::ScrapCharacter(const List& scdList)
{
    List removed;
    for (const auto& scd : scdList) {
        // Null entries and heroes not owned are skipped, so they are missing from the event's list
        // too.
        if (!scd || !FindSavableCharacterData(scd->instanceID))
            continue;
        RemoveFirst(scd->instanceID);
        // Gear refers back to its wearer, so the link is cleared here; otherwise the item would
        // still count as equipped to a hero who is gone.
        if (const auto& weapon = scd->EquipedWeaponSaveableData())
            weapon->SetEquippedToCharacterData(nullptr);
        if (const auto& accessory = scd->EquipedAccessorySaveableData())
            accessory->SetEquippedToCharacterData(nullptr);
        removed.push_back(scd);
    }
    if (!removed.empty())
        onCharactersRemoved->Raise(removed);
}

// Only takes the hero out of the list: gear links stay as they are and no event is raised. With
// cloud saving the hero remains until the backend agrees, and so stays for good if no handler is
// installed.
void OwnedCharacterSaveData::ScrapCharacter(const std::shared_ptr<SaveableCharacterData>& scd, bool isCloudSaving)
{
    if (!scd)
        return;
    if (!isCloudSaving) {
        RemoveFirst(scd->instanceID);
        return;
    }
    // The answer may arrive after this container is gone. The weak token shows whether `alive`
    // still exists before `this` is touched, and the id is copied because `scd` is a reference
    // that may not outlive the call.
    InventoryCloud::SendRemoveItem(scd->instanceID, 1, [this, token = std::weak_ptr<int>(alive), id = scd->instanceID] {
        if (!token.expired())
            RemoveFirst(id);
    });
}

std::shared_ptr<SaveableCharacterData>
OwnedCharacterSaveData::FindSavableCharacterData(std::string_view instanceID) const
{
    const auto it = std::ranges::find_if(ownedCharacters, [&](const auto& c) { return c->instanceID == instanceID; });
    return it == ownedCharacters.end() ? nullptr : *it;
}

namespace {

// Empty text or an empty optional means that the criterion is not applied, so a call with none set
// matches every hero.
bool Matches(const SaveableCharacterData& hero, std::string_view masterID, std::optional<int> level,
             std::optional<int> tier, std::string_view displayName)
{
    if (!masterID.empty() && masterID != hero.masterID)
        return false;
    if (!displayName.empty()) {
        const auto* definition = hero.RPGObjectData();
        // A hero without a definition cannot match a name, but can still match when no name is
        // asked for.
        if (definition == nullptr || definition->displayName() != displayName)
            return false;
    }
    if (level && *level != hero.GetLevel())
        return false;
    return !tier || *tier == hero.tier();
}

} // namespace

std::shared_ptr<SaveableCharacterData> OwnedCharacterSaveData::Find(std::string_view masterID, std::optional<int> level,
                                                                    std::optional<int> tier,
                                                                    std::string_view displayName) const
{
    // List order decides between several matches, so the earliest added hero wins.
    for (const auto& hero : ownedCharacters)
        if (Matches(*hero, masterID, level, tier, displayName))
            return hero;
    return nullptr;
}

OwnedCharacterSaveData::List OwnedCharacterSaveData::FindAll(std::string_view masterID, std::optional<int> level,
                                                             std::optional<int> tier,
                                                             std::string_view displayName) const
{
    List found;
    for (const auto& hero : ownedCharacters)
        if (Matches(*hero, masterID, level, tier, displayName))
            found.push_back(hero);
    return found;
}

void OwnedCharacterSaveData::InitFromJSON(std::string_view jsonString)
{
    // Replaces the whole list and raises no events. Pointers held elsewhere to the old heroes stay
    // valid but no longer refer to owned records.
    ownedCharacters.clear();
    for (const auto& entry : StoredEntries(jsonString)) {
        auto hero = std::make_shared<SaveableCharacterData>();
        hero->InitFromJSON(entry);
        ownedCharacters.push_back(std::move(hero));
    }
}
