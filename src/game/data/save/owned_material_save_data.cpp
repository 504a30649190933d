/*
 * Holds the currency and material stacks and keeps them in step with the backend. Additions change
 * the local amount at once and send the backend a copy, while cloud consumption waits for the
 * backend's answer before lowering the amount. A new stack is announced through onCurrenciesAdded,
 * growth of an existing one through OnCurrencyAdded, never both for one call. The stored form keys
 * each stack by its position in the list.
 */
#include "game/data/save/owned_material_save_data.h"

#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/save/inventory_cloud.h"
#include "game/data/save/record_json.h"

#include <algorithm>
#include <boost/json/object.hpp>
#include <spdlog/spdlog.h>

engine::Static<OwnedMaterialSaveData::CurrencyAddedCallback> OwnedMaterialSaveData::OnCurrencyAdded;
engine::Static<engine::Event<const std::vector<OwnedMaterialSaveData::Stack>&>>
    OwnedMaterialSaveData::onCurrenciesAdded;

int OwnedMaterialSaveData::totalMaterials() const
{
    // Counts stacks, not amounts: five stacks of which two are virtual currencies give 3.
    return static_cast<int>(std::ranges::count_if(
        ownedMaterials, [](const Stack& stack) { return !MasterIDManager::IsVirtualCurrency(stack->masterID); }));
}

OwnedMaterialSaveData::Stack OwnedMaterialSaveData::GetSaveableCurrency(std::string_view masterID) const
{
    const auto it = std::ranges::find_if(ownedMaterials, [&](const Stack& s) { return s->masterID == masterID; });
    return it == ownedMaterials.end() ? nullptr : *it;
}

// Callers pass their own copy of the pointer. A reference into ownedMaterials would change under
// std::erase while it shifts the elements.
void OwnedMaterialSaveData::RemoveIfEmpty(const Stack& stack)
{
    if (stack->currentValue == 0)
        std::erase(ownedMaterials, stack);
}

namespace {

void SendAdd(const std::string& masterID, int val, bool isVc)
{
    if (isVc) {
        // The local amount does not depend on this answer; success is only logged.
        InventoryCloud::SendAddCurrency(masterID, val, [] { spdlog::info("Currency syncing success"); });
        return;
    }
    // Items are sent as one id per unit, so 3 becomes the same id three times. The max keeps a
    // negative amount from turning into a huge vector size.
    InventoryCloud::SendAddItems(std::vector<std::string>(static_cast<std::size_t>(std::max(val, 0)), masterID));
}

} // namespace

void OwnedMaterialSaveData::TryAddResource(std::string_view masterID, std::string_view instanceID, int val, bool isVc,
                                           bool isCloudSaving)
{
    auto stack = GetSaveableCurrency(masterID);
    if (!stack) {
        stack = SaveableCurrencyData::NewCurrency(std::string(masterID), val, std::string(instanceID));
        ownedMaterials.push_back(stack);
        // A first stack must reach the backend too, or the next inventory rebuild loses it.
        if (isCloudSaving && val > 0)
            SendAdd(stack->masterID, val, isVc);
        onCurrenciesAdded->Raise({stack});
        return;
    }
    // A blank id leaves the known one in place, because consuming an item later names the stack to
    // the backend by its instance id.
    if (!AssetReferenceRPGObjectExtension::IsBlank(instanceID))
        stack->instanceID = std::string(instanceID);
    stack->AdjustCurrentVal(val);
    if (isCloudSaving)
        SendAdd(stack->masterID, val, isVc);
    // Calling an empty std::function throws, so it is tested first. The definition passed is null
    // when the master id does not belong to a CurrencyObject.
    if (*OnCurrencyAdded)
        (*OnCurrencyAdded)(dynamic_cast<const CurrencyObject*>(MasterIDManager::GetObject(stack->masterID)), val);
    RemoveIfEmpty(stack);
}

bool OwnedMaterialSaveData::TryConsumeResource(std::string_view masterID, int val, bool isCloudSaving)
{
    return TryConsumeResource(masterID, val, isCloudSaving, false, [](bool) {});
}

bool OwnedMaterialSaveData::TryConsumeResource(std::string_view masterID, int val, bool isCloudSaving, bool isVc,
                                               std::function<void(bool)> OnSuccess)
{
    const auto stack = GetSaveableCurrency(masterID);
    // This comes before the zero test, so consuming 0 of a material that is not owned still gives
    // false.
    if (!stack || stack->currentValue < val)
        return false;
    if (val == 0)
        return true;
    if (!isCloudSaving) {
        stack->AdjustCurrentVal(-val);
    } else {
        // The answer may come after the stack has left the list, for example through a reload, so
        // only a weak pointer is held. OnSuccess runs even when the stack is gone. With cloud
        // saving, the returned true means that the request was handed over, not that the amount
        // has dropped.
        auto done = [weak = std::weak_ptr<SaveableCurrencyData>(stack), val, OnSuccess = std::move(OnSuccess)] {
            if (const auto held = weak.lock())
                held->AdjustCurrentVal(-val);
            if (OnSuccess)
                OnSuccess(true);
        };
        // Virtual currencies are named to the backend by master id, items by instance id.
        if (isVc)
            InventoryCloud::SendRemoveCurrency(stack->masterID, val, std::move(done));
        else
            InventoryCloud::SendRemoveItem(stack->instanceID, val, std::move(done));
    }
    RemoveIfEmpty(stack);
    return true;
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
    // The object also holds the total, so node.size() is one more than the stacks written: three
    // stacks give four members, and index 3 finds no key and is skipped. The total itself is not
    // read back.
    for (std::size_t i = 0; i < node.size(); ++i) {
        const auto key = RecordJson::Key(ownedKey, "_", i);
        if (!node.contains(key))
            continue;
        auto stack = std::make_shared<SaveableCurrencyData>();
        stack->InitFromJSON(RecordJson::NodeText(node, key));
        ownedMaterials.push_back(std::move(stack));
    }
}
