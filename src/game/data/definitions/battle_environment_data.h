#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/card_rarity_data.h"

#include <boost/describe/enum_to_string.hpp>
#include <string>
#include <vector>

/// A battle stage as layered pictures, found by the name a region gives a level's environment
/// (RegionData::EnvironmentReferenceName). The far layer fills the view; the middle and near layers
/// are drawn over it, open at the top, and move more as the camera pans. Figures stand at
/// `groundHeight` (a fraction of the picture's height from its bottom edge) on the near layer.
class BattleEnvironmentData : public engine::assets::DataAsset {
public:
    /// The moving set pieces a stage may carry besides the clouds and crystal that every stage has.
    enum class Prop { Sky, Lanterns, Braziers, Embers, Snow, Mist, Birds };
    BOOST_DESCRIBE_NESTED_ENUM(Prop, Sky, Lanterns, Braziers, Embers, Snow, Mist, Birds)

    engine::assets::PictureKey farLayer;
    engine::assets::PictureKey middleLayer;
    engine::assets::PictureKey nearLayer;
    float groundHeight = 0.25f;
    /// The light of the place, laid over the three layers (white leaves the pictures as drawn).
    DefinitionColor light;
    std::vector<Prop> props;

    /// The template that builds a prop: "StageProp_Sky" and so on.
    static std::string PropTemplate(Prop prop)
    {
        return std::string("StageProp_") + boost::describe::enum_to_string(prop, "Unknown");
    }

    BOOST_DESCRIBE_CLASS(BattleEnvironmentData, (engine::assets::DataAsset),
                         (farLayer, middleLayer, nearLayer, groundHeight, light, props), (), ())
};
