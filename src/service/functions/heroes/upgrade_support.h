#pragma once

#include "service/api/context.h"

#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tavorin::service::functions {

/// An owned hero or gear item with its custom data read.
struct Upgradable {
    storage::ItemRow row;
    boost::json::object data;
    bool hero = false;
    int rarity = 0;

    std::int64_t Number(std::string_view key) const;
    void SetNumber(std::string_view key, std::int64_t value) { data[key] = std::to_string(value); }
};

/// The caller's hero or gear item `instanceId`; refuses anything else.
Upgradable OwnedUpgradable(Context& context, const std::string& instanceId);
/// Stores the item's custom data.
void Store(Context& context, const Upgradable& item);
/// The catalog items and counts that `Requirements` {stack instance id: count} spends: every stack must be one
/// of the caller's counted items and every count from 1 up. An absent or null argument spends nothing.
std::map<std::string, std::int64_t> Requirements(Context& context,
                                                 const std::optional<std::map<std::string, std::int64_t>>& requested);
/// Takes `count` uses from the caller's stack of `itemId`; refuses when the stack holds fewer.
void TakeFromStack(Context& context, const std::string& itemId, std::int64_t count);

} // namespace tavorin::service::functions
