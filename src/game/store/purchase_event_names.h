#pragma once

#include <string>
#include <string_view>

namespace HalvernCore::HVPlayFab {

/// A display name as part of an analytics event name: the characters of `dropped` go, blanks become "_", all is
/// upper case ("Gem Pack - Large" without "-" gives "GEM_PACK__LARGE").
std::string PurchaseEventPart(std::string name, std::string_view dropped);
/// The item's display name in the cached catalog; empty when the catalog has not got it.
std::string CachedDisplayName(const std::string& itemId);

} // namespace HalvernCore::HVPlayFab
