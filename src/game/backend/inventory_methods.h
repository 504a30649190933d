#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "game/backend/backend_client.h"
#include "game/backend/item_tags.h"

#include <boost/json/object.hpp>
#include <functional>
#include <string>
#include <vector>

class InventorySaveData;
class MessageBoxPopup;

/// The inventory a check is about.
enum class ItemSlot { None = 0, Character = 1, Gear = 2, Material = 3 };

/// One hero or gear entry of a stored match party.
struct ItemCustomData {
    std::string masterId;
    std::string instanceId;
    std::string weaponId;
    std::string accessoryId;
    int xpTotalKey = 0;
    int tierKey = 0;
    int awakenKey = 0;

    /// Absent or ill-typed members keep their defaults.
    static ItemCustomData FromJson(const boost::json::value& value);
};

namespace Brelvik::Tavorin {

/// The absolute caps of the three inventories, as "FetchInventoryHardLimit" answers them.
struct HardLimit {
    int Material = 0;
    int Gear = 0;
    int Character = 0;
};

/// How full the hero, gear and material inventories are, the guard with the "Inventory is Full" prompt,
/// and the re-sync of materials and balances from the backend inventory.
class InventoryMethods {
public:
    static constexpr const char* LIMIT_CHARACTER_KEY = "Limit_CharacterCap";
    static constexpr const char* LIMIT_GEAR_KEY = "Limit_GearCap";
    static constexpr const char* LIMIT_MATERIAL_KEY = "Limit_MaterialCap";
    using Items = std::vector<boost::json::object>;
    using LimitCallback = std::function<void(int owned, int capacity)>;

    /// Raised with consumable at the end of the material sync, once the local stacks have been
    /// rebuilt from the backend and before the sync's completion callback runs.
    inline static engine::Static<engine::Event<ItemTags>> OnSync;

    static InventorySaveData& LocalInventory();

    /// Rebuilds the material list from the refreshed inventory: its consumables, then the balances.
    static void SyncMaterials(std::function<void()> onFinish);
    static void FetchItemsOfClass(const std::string& itemClass, std::function<void(const Items&)> onFetch);
    static bool TrackCurrencyObject(const boost::json::object& item);
    static bool TrackCurrencyObject(const std::string& itemId, int amount, const std::string& instanceId);
    static bool TrackCurrencyObject(const std::string& code, int amount);

    /// (owned, capacity) of a slot from the cached inventory; (-1, -1) for None.
    static void GetLimit(ItemSlot itemSlot, LimitCallback onFetch);
    /// The same after refreshing the inventory.
    static void FetchLimit(ItemSlot itemSlot, LimitCallback onFetch);
    static void GetLimitCore(const Items& catalogItems, const Items& inventoryItems, ItemSlot itemSlot,
                             const LimitCallback& onFetch);
    static std::string ToLimitKey(ItemSlot itemSlot);

    /// Shows "Verifying" while the limit is fetched; room left calls `OnNotFull`, a full inventory calls
    /// `Full` and offers to expand it. A failed fetch hides the box and calls neither.
    static void CheckInventoryPopup(ItemSlot itemSlotType, std::function<void()> OnNotFull,
                                    std::function<void()> Full = {});
    /// Hides a box still shown before showing the new one, so none is left behind.
    static void ShowCheckingPopup();
    static void HideCheckingPopup();

    /// A failed request goes to the error router, then `OnFail`; an answer without a readable result
    /// reaches `OnFail` too.
    static void FetchInventoryHardLimit(std::function<void(const HardLimit&)> OnFinish,
                                        std::function<void(const backend::BackendError&)> OnFail);
};

/// Wraps the material re-sync for a scene with a syncing flag.
class InventorySyncHandler : public engine::Component {
public:
    engine::Event<bool> onSyncing;

    void SyncMaterials(std::function<void()> onFinish);
};

} // namespace Brelvik::Tavorin
