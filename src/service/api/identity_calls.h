#pragma once

namespace tavorin::service {

class CallTable;

/// Adds the logged-in caller's identity calls: the links and unlinks of custom ids, devices and outside networks,
/// and the player-id lookups by outside ids. The first link of each outside network grants 50 gems once and names
/// the network in "linkedAccounts".
void RegisterIdentityCalls(CallTable& table);

} // namespace tavorin::service
