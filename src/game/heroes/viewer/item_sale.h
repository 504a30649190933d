#pragma once

#include <functional>
#include <string>

/// Sells `qty` units of an item (one whole hero or piece of gear) on the backend behind a wait box. On the answer the
/// earnings reach the local balances and `onSold` drops the item locally; it runs even when the screen that asked is
/// gone, so it must hold its screen by a checked handle. A refusal, a failed call or an answer whose amounts are not
/// numbers shows the message and changes nothing.
void SellItemOnBackend(const std::string& instanceId, std::function<void()> onSold, int qty = 1);
