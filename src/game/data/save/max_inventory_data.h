#pragma once

#include "engine/assets/data_asset.h"

#include <algorithm>
#include <vector>

/// Inventory capacity by the upgrade level of the building that governs it.
class MaxInventoryData : public engine::assets::DataAsset {
public:
    std::vector<int> _maxInventoryValues;

    /// The value of the level, limited to the table; 0 for an empty table.
    int currentMaxInventory(int level) const
    {
        if (_maxInventoryValues.empty())
            return 0;
        const int last = static_cast<int>(_maxInventoryValues.size()) - 1;
        return _maxInventoryValues[static_cast<std::size_t>(std::clamp(level, 0, last))];
    }

    BOOST_DESCRIBE_CLASS(MaxInventoryData, (engine::assets::DataAsset), (_maxInventoryValues), (), ())
};
