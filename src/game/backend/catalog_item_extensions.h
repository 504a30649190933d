#pragma once

#include <boost/json/object.hpp>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class RPGObjectData;

namespace Brelvik::Tavorin {

/// What a backend catalog item stands for and holds, for screens that show a container.
class Extensions {
public:
    /// Display name -> count, in the order the entries were first met.
    using Contents = std::vector<std::pair<std::string, int>>;

    /// The container's first item id; else the currency name of its first currency; else none.
    static std::optional<std::string> GetFirstItemId(const boost::json::object* catalogItem);
    /// Loads the definition that pictures the item (its "rpgObjectId", or GetFirstItemId when the custom
    /// data is blank or unreadable), hands it to `onFetch` (none when the registry lacks it) and releases
    /// it again.
    static void GetPreviewItemRpgObject(const boost::json::object* catalogItem,
                                        std::function<void(const RPGObjectData*)> onFetch);
    /// The first loaded definition among the item itself, its container's contents and its bundle's.
    static const RPGObjectData* GetRpgObject(const boost::json::object* catalogItem);
    /// The container's items grouped by id (display name from the cached catalog, the id itself for an
    /// item the catalog lacks; ids that share a name add up), then its currencies by name.
    static Contents GetContainerContents(const boost::json::object* catalogItem);
};

} // namespace Brelvik::Tavorin
