#pragma once

#include "game/backend/reward_utility.h"
#include "game/data/definitions/droppable_item_object.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// Turns backend results into loot lists, and with `addToInventory` adds what they hold to the
/// local account records (never to the backend, which already holds it). An entry that cannot be
/// opened (a bundle the catalog does not know, an unknown definition) is logged and skipped, so one
/// bad entry never loses the rest.
namespace RPGGameManagerUtility {

using Loot = std::vector<std::shared_ptr<DroppableItemObject>>;

Loot OpenLoots(const RewardUtility::Models::Response::PreviewReward& preview, bool addToInventory);
Loot OpenLoots(const RewardUtility::Models::Response::AddBundle& bundle, bool addToInventory);
Loot OpenLoots(const std::vector<RewardUtility::Models::Response::BundleData>& items,
               const std::map<std::string, int>& currencies, bool addToInventory);
Loot OpenLoots(const std::vector<HalvernCore::Models::Response::ItemInstanceData>& instances, bool addToInventory);
/// One item instance, or nullptr when its class yields no loot.
std::shared_ptr<DroppableItemObject> OpenLoot(const HalvernCore::Models::Response::ItemInstanceData& instance,
                                              bool addToInventory);

} // namespace RPGGameManagerUtility
