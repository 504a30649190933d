/*
 * Declares the handlers that the backend module registers, each taking the caller's Context and
 * its call's typed arguments. Rewards have two paths: PreviewReward stores a roll that
 * GrantPreviewReward later pays out, while GrantReward rolls and pays in one call. An empty
 * optional means the call has no result, which differs from an empty bundle.
 */
#pragma once

#include "protocol/functions/backend.h"
#include "service/api/context.h"
#include "service/module.h"

#include <optional>
#include <vector>

namespace tavorin::service::functions {

namespace wire = protocol::functions;

std::optional<wire::PreviewRewardResult> PreviewReward(Context& context, const wire::RewardArguments& arguments);
// Needs an earlier PreviewReward of the same RewardType. A preview of another type gives no result
// and stays stored.
std::optional<wire::GrantedBundle> GrantPreviewReward(Context& context, const wire::ClaimRewardArguments& arguments);
std::optional<wire::CurrencyChange> AddCurrency(Context& context, const wire::CurrencyArguments& arguments);
// Amount is positive here too; the handler applies the minus sign.
std::optional<wire::CurrencyChange> RemoveCurrency(Context& context, const wire::CurrencyArguments& arguments);
std::optional<std::vector<wire::ItemInstance>> AddItem(Context& context, const wire::AddItemArguments& arguments);
std::optional<std::vector<wire::ItemInstance>> AddItemData(Context& context,
                                                           const wire::AddItemDataArguments& arguments);
std::optional<wire::ModifyItemResult> ModifyItem(Context& context, const wire::ModifyItemArguments& arguments);
std::optional<wire::ModifyItemDataResult> ModifyItemData(Context& context,
                                                         const wire::ModifyItemDataArguments& arguments);
std::optional<wire::InventoryHardLimits> FetchInventoryHardLimit(Context& context, const protocol::Nothing& arguments);
std::optional<wire::ItemInstance> PurchaseInventorySlot(Context& context,
                                                        const wire::PurchaseInventorySlotArguments& arguments);
std::optional<wire::GrantedBundle> GrantReward(Context& context, const wire::RewardArguments& arguments);

} // namespace tavorin::service::functions
