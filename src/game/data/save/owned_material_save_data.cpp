#include "game/data/save/owned_material_save_data.h"

#include "game/data/definitions/master_id_manager.h"
#include "game/data/save/record_json.h"

#include <algorithm>

int OwnedMaterialSaveData::totalMaterials() const
{
    return static_cast<int>(std::ranges::count_if(
        ownedMaterials, [](const Stack& s) { return !MasterIDManager::IsVirtualCurrency(s->masterID); }));
}

OwnedMaterialSaveData::Stack OwnedMaterialSaveData::GetSaveableCurrency(std::string_view masterID) const
{
    const auto found =
        std::ranges::find_if(ownedMaterials, [masterID](const Stack& s) { return s->masterID == masterID; });
    return found == ownedMaterials.end() ? nullptr : *found;
}

void OwnedMaterialSaveData::AddNewMaterial(Stack stack)
{
    if (stack)
        ownedMaterials.push_back(std::move(stack));
}

boost::json::object OwnedMaterialSaveData::ToJSON() const
{
    boost::json::object node;
    node[totalMaterialsKey] = totalMaterials();
    for (std::size_t i = 0; i < ownedMaterials.size(); ++i)
        node[RecordJson::Key(ownedKey, "_", i)] = ownedMaterials[i]->ToJSON();
    return node;
}

void OwnedMaterialSaveData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    ownedMaterials.clear();
    for (std::size_t i = 0; i < node.size(); ++i) {
        const std::string key = RecordJson::Key(ownedKey, "_", i);
        if (!node.contains(key))
            continue;
        auto stack = std::make_shared<SaveableCurrencyData>();
        stack->InitFromJSON(RecordJson::NodeText(node, key));
        ownedMaterials.push_back(std::move(stack));
    }
}
