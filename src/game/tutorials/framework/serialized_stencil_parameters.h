#pragma once

#include "engine/assets/data_asset.h"
#include "game/base/building_object.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/tutorials/framework/stencil_parameter.h"

#include <boost/describe/class.hpp>
#include <string>

namespace KTR::Tutorials {

/// An interface element by its registered id.
class SerializedUserInterfaceStencilParameter : public SerializedStencilParameter {
public:
    /// The id the element is registered under ("id" is the definition's own).
    std::string elementId;
    StencilParameterPtr GetParameter() const override;
    BOOST_DESCRIBE_CLASS(SerializedUserInterfaceStencilParameter, (SerializedStencilParameter), (elementId), (), ())
};

/// A level node of the campaign map.
class SerializedLevelSelectStencilParameter : public SerializedStencilParameter {
public:
    engine::assets::DefinitionRef<LevelData> level;
    StencilParameterPtr GetParameter() const override;
    BOOST_DESCRIBE_CLASS(SerializedLevelSelectStencilParameter, (SerializedStencilParameter), (level), (), ())
};

/// A region node of the campaign map.
class SerializedRegionSelectStencilParameter : public SerializedStencilParameter {
public:
    engine::assets::DefinitionRef<RegionData> region;
    StencilParameterPtr GetParameter() const override;
    BOOST_DESCRIBE_CLASS(SerializedRegionSelectStencilParameter, (SerializedStencilParameter), (region), (), ())
};

/// A building of the base: its definition and which of that definition's buildings (the digit that
/// ends its instance id).
class SerializedBuildingStencilParameter : public SerializedStencilParameter {
public:
    engine::assets::DefinitionRef<BuildingObject> building;
    int groupIndex = 0;
    StencilParameterPtr GetParameter() const override;
    BOOST_DESCRIBE_CLASS(SerializedBuildingStencilParameter, (SerializedStencilParameter), (building, groupIndex), (),
                         ())
};

/// The base camera's gestures; every such definition gives the one class-wide parameter.
class SerializedBuildingCameraStencilParameter : public SerializedStencilParameter {
public:
    StencilParameterPtr GetParameter() const override;
    BOOST_DESCRIBE_CLASS(SerializedBuildingCameraStencilParameter, (SerializedStencilParameter), (), (), ())
};

/// The parameter of the definition with that master id; nullptr (with an error) when no stencil
/// parameter definition has it.
StencilParameterPtr FindStencilParameter(std::string_view masterId);

} // namespace KTR::Tutorials
