/*
 * Maps the name of a server function, as a caller sends it, to the handler that runs it. The table
 * covers the general functions, among them inventory, friends, purchases, dungeons and hero
 * upgrades. The developer functions are not in it; their module adds them to a CallTable. A
 * function listed here needs a handler that converts to FunctionHandler, and its name must match
 * the caller's letter for letter, capitals included.
 */
#include "service/api/call_table.h"
#include "service/functions/functions.h"

namespace tavorin::service {

// The comparator std::less<> allows a lookup with a string_view or a literal without building a
// std::string first. A name that is not listed is simply not found, so the caller must check the
// result of find.
const std::map<std::string, FunctionHandler, std::less<>>& Functions()
{
    // Built on the first call and only read afterwards; the language makes that first build happen
    // once even if several threads arrive together. The map sorts by name, so the order of the
    // lines has no effect. If a name were listed twice, the map would keep one entry without any
    // error, so check for the name before adding a line.
    static const std::map<std::string, FunctionHandler, std::less<>> table = {
        {"CheckApplicationVersion", functions::CheckApplicationVersion},
        {"CheckCodexUpdate", functions::CheckCodexUpdate},
        {"CheckCampaignUpdates", functions::CheckCampaignUpdates},
        {"GetServerTime", functions::GetServerTime},
        {"GetRandomIndex", functions::GetRandomIndex},
        {"GrantInitialItems", functions::GrantInitialItems},
        {"ConsumeEnergy", functions::ConsumeEnergy},
        {"PreviewReward", functions::PreviewReward},
        {"GrantPreviewReward", functions::GrantPreviewReward},
        {"AddCurrency", functions::AddCurrency},
        {"RemoveCurrency", functions::RemoveCurrency},
        {"AddItem", functions::AddItem},
        {"AddItemData", functions::AddItemData},
        {"ModifyItem", functions::ModifyItem},
        {"ModifyItemData", functions::ModifyItemData},
        {"Sell", functions::Sell},
        {"MultiSell", functions::MultiSell},
        {"SendFriendRequest", functions::SendFriendRequest},
        {"AcceptFriendRequest", functions::AcceptFriendRequest},
        {"RejectFriendRequest", functions::RejectFriendRequest},
        {"RemoveFriend", functions::RemoveFriend},
        {"AddFriend", functions::AddFriend},
        {"UpdateSupportCharacter", functions::UpdateSupportCharacter},
        {"RewardSupportCharacter", functions::RewardSupportCharacter},
        {"GetPurchaseLimits", functions::GetPurchaseLimits},
        {"GetCurrentRewards", functions::GetCurrentRewards},
        {"InitializeBonusGems", functions::InitializeBonusGems},
        {"RetrieveDungeonData", functions::RetrieveDungeonData},
        {"ConsumeDungeonPasses", functions::ConsumeDungeonPasses},
        {"FetchInventoryHardLimit", functions::FetchInventoryHardLimit},
        {"PurchaseInventorySlot", functions::PurchaseInventorySlot},
        {"PurchaseGacha", functions::PurchaseGacha},
        {"PurchaseEnergy", functions::PurchaseEnergy},
        {"BulkPurchase", functions::BulkPurchase},
        {"PurchaseWithLimits", functions::PurchaseWithLimits},
        {"RetrieveMatchPartyData", functions::RetrieveMatchPartyData},
        {"GrantReward", functions::GrantReward},
        {"CheckRevive", functions::CheckRevive},
        {"ClaimCodexReward", functions::ClaimCodexReward},
        {"CheckRegionReward", functions::CheckRegionReward},
        {"CheckDailyRewardDataIndex", functions::CheckDailyRewardDataIndex},
        {"Powerup", functions::Powerup},
        {"RollBoost", functions::RollBoost},
        {"ClaimBoost", functions::ClaimBoost},
        {"RankUp", functions::RankUp},
        {"Awaken", functions::Awaken},
        {"ConvertToFragments", functions::ConvertToFragments},
        {"ConvertToHeroes", functions::ConvertToHeroes},
        {"ConsumeSelectorTicket", functions::ConsumeSelectorTicket},
        {"FetchPlayerLevelRewards", functions::FetchPlayerLevelRewards},
        {"PurchaseLevelRewards", functions::PurchaseLevelRewards},
        {"ClaimLevelRewards", functions::ClaimLevelRewards},
    };
    // The reference stays valid until the program ends, so callers may keep it and need not copy
    // the table.
    return table;
}

} // namespace tavorin::service
