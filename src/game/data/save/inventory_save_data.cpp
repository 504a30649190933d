/*
 * Ties the five owned containers together and passes adding and scrapping of heroes and gear on to
 * them. The add overloads form a chain: the shortest picks an id, the next builds the record, and
 * the last puts it into the container. The scrap overloads likewise go from an id to a record to
 * the container. Storing nests the JSON of each container under its own key, and loading hands
 * each one its own part back.
 */
#include "game/data/save/inventory_save_data.h"

#include "game/data/save/record_json.h"

#include <boost/json/object.hpp>
#include <spdlog/spdlog.h>

namespace {

constexpr const char* ownedCharactersKey = "ownedCharactersKey";
constexpr const char* ownedEquipablesKey = "ownedEquipablesKey";
constexpr const char* ownedMaterialsKey = "ownedMaterialsKey";
constexpr const char* ownedTitlesKey = "ownedTitlesKey";
constexpr const char* ownedPicsKey = "ownedPicsKey";

// Logs and nothing more, so callers carry on with the local change either way.
void WarnLocalOnly(bool isCloudSaving)
{
    if (isCloudSaving)
        spdlog::error("Don't use this method prone for hacking. This will not save changes to cloud.");
}

} // namespace

void InventorySaveData::AddNewSaveableCharacter(const std::string& masterID, int xp, int rank, int awaken)
{
    // The id is chosen against the heroes owned at this moment, so the record must be added before
    // another id is requested; otherwise both requests get the same one.
    AddNewSaveableCharacter(masterID, xp, rank, awaken, ownedCharacters.newUniqueID(), true);
}

void InventorySaveData::AddNewSaveableCharacter(const std::string& masterID, int xp, int rank, int awaken,
                                                const std::string& instanceId, bool isCloudSaving)
{
    AddNewSaveableCharacter(std::make_shared<SaveableCharacterData>(masterID, xp, rank, awaken, instanceId),
                            isCloudSaving);
}

void InventorySaveData::AddNewSaveableCharacter(const std::shared_ptr<SaveableCharacterData>& characterData,
                                                bool isCloudSaving)
{
    WarnLocalOnly(isCloudSaving);
    // The container takes a list, so the record is wrapped as a list of one. A null record or an
    // id that is already owned is dropped there without an event.
    ownedCharacters.AddNewCharacter({characterData});
}

void InventorySaveData::ScrapSaveableCharacter(std::string_view instanceID)
{
    // A failed lookup gives null, which the overload below ignores.
    ScrapSaveableCharacter(ownedCharacters.FindSavableCharacterData(instanceID));
}

void InventorySaveData::ScrapSaveableCharacter(const std::shared_ptr<SaveableCharacterData>& scd)
{
    // Passing a List selects the overload that also frees the hero's gear and raises the removed
    // event; the single-record overload does neither.
    if (scd)
        ownedCharacters.ScrapCharacter(OwnedCharacterSaveData::List{scd});
}

void InventorySaveData::AddNewSaveableEquipable(const std::string& masterID, int xp)
{
    AddNewSaveableEquipable(masterID, xp, ownedEquipables.newUniqueID(), true);
}

void InventorySaveData::AddNewSaveableEquipable(const std::string& masterID, int xp, const std::string& instanceId,
                                                bool isCloudSaving)
{
    // Gear records come from the NewEquipable factory, whereas hero records are constructed
    // directly.
    AddNewSaveableEquipable(SaveableEquipableData::NewEquipable(masterID, xp, instanceId), isCloudSaving);
}

void InventorySaveData::AddNewSaveableEquipable(const std::shared_ptr<SaveableEquipableData>& equipableData,
                                                bool isCloudSaving)
{
    WarnLocalOnly(isCloudSaving);
    ownedEquipables.AddNewEquipable({equipableData});
}

void InventorySaveData::ScrapSaveableEquipable(std::string_view instanceID)
{
    ScrapSaveableEquipable(ownedEquipables.FindSaveableEquipableData(instanceID));
}

void InventorySaveData::ScrapSaveableEquipable(const std::shared_ptr<SaveableEquipableData>& sgd)
{
    if (sgd)
        ownedEquipables.ScrapEquipable(OwnedEquipablesSaveData::List{sgd});
}

boost::json::object InventorySaveData::ToJSON() const
{
    boost::json::object node;
    node[ownedCharactersKey] = ownedCharacters.ToJSON();
    node[ownedEquipablesKey] = ownedEquipables.ToJSON();
    node[ownedMaterialsKey] = ownedMaterials.ToJSON();
    node[ownedPicsKey] = ownedProfilePics.ToJSON();
    node[ownedTitlesKey] = ownedProfileTitles.ToJSON();
    return node;
}

void InventorySaveData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    // Each container parses its own text. The hero container clears itself first, so a missing
    // section leaves no heroes rather than the earlier ones.
    ownedCharacters.InitFromJSON(RecordJson::NodeText(node, ownedCharactersKey));
    ownedEquipables.InitFromJSON(RecordJson::NodeText(node, ownedEquipablesKey));
    ownedMaterials.InitFromJSON(RecordJson::NodeText(node, ownedMaterialsKey));
    ownedProfilePics.InitFromJSON(RecordJson::NodeText(node, ownedPicsKey));
    ownedProfileTitles.InitFromJSON(RecordJson::NodeText(node, ownedTitlesKey));
}
