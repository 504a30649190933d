#pragma once

namespace backend {

/// Connects the account records' backend requests (`InventoryCloud`, `PlayerDataCloud`) to the inventory and
/// player-data gateways. The backend system does this when it starts; calling it again changes nothing.
void InstallCloudHooks();

} // namespace backend
