#pragma once

#include "engine/assets/data_asset.h"

/// A battle stage as layered pictures, found by the name a region gives a level's environment
/// (RegionData::EnvironmentReferenceName). The far layer fills the view; the middle and near layers
/// are drawn over it, open at the top, and move more as the camera pans. Figures stand at
/// `groundHeight` (a fraction of the picture's height from its bottom edge) on the near layer.
class BattleEnvironmentData : public engine::assets::DataAsset {
public:
    engine::assets::PictureKey farLayer;
    engine::assets::PictureKey middleLayer;
    engine::assets::PictureKey nearLayer;
    float groundHeight = 0.25f;

    BOOST_DESCRIBE_CLASS(BattleEnvironmentData, (engine::assets::DataAsset),
                         (farLayer, middleLayer, nearLayer, groundHeight), (), ())
};
