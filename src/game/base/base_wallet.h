#pragma once

#include <string_view>

/// The base's payments and harvests: each changes the account's stack at once, without waiting, and
/// sends the same change to the backend's balance, so the next inventory sync neither refunds a cost
/// nor erases a harvest.
namespace BaseWallet {

/// Takes `amount` of the currency when the account holds that much; false, and nothing taken, otherwise.
bool Spend(std::string_view currencyID, int amount);
/// Adds `amount` of the currency; nothing for 0 or less.
void Earn(std::string_view currencyID, int amount);

} // namespace BaseWallet
