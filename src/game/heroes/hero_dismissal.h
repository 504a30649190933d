#pragma once

#include "engine/assets/data_asset.h"

#include <boost/describe/class.hpp>
#include <vector>

/// What dismissing a hero turns it into: its own fragments, so many for its rank (the last entry for every
/// rank past the list) plus one for each level it has in its rank. The dismiss box shows it and the service's
/// "ConvertToFragments" grants it from this same record.
class HeroDismissalData : public engine::assets::DataAsset {
public:
    /// The one record of the content.
    static constexpr const char* recordId = "HeroDismissal";

    std::vector<int> fragmentsByRank;

    /// The fragments for a hero of rank `tier` (from 1) at `levelInTier`; 0 without entries.
    int Fragments(int tier, int levelInTier) const
    {
        if (fragmentsByRank.empty())
            return 0;
        const auto last = static_cast<int>(fragmentsByRank.size()) - 1;
        const int row = tier - 1 < 0 ? 0 : (tier - 1 > last ? last : tier - 1);
        return fragmentsByRank[static_cast<std::size_t>(row)] + levelInTier;
    }

    BOOST_DESCRIBE_CLASS(HeroDismissalData, (engine::assets::DataAsset), (fragmentsByRank), (), ())
};
