/*
 * Turns stencil parameters kept as definitions into the objects used at run time.
 * FindStencilParameter looks up a record by id and calls its virtual GetParameter, through which
 * each kind of definition builds its own parameter from its fields.
 */
#include "game/tutorials/framework/serialized_stencil_parameters.h"

#include "game/base/building_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/tutorials/framework/user_interface_stencils.h"
#include "game/tutorials/framework/world_stencils.h"

#include <spdlog/spdlog.h>

namespace KTR::Tutorials {

StencilParameterPtr SerializedUserInterfaceStencilParameter::GetParameter() const
{
    return std::make_shared<UserInterfaceStencilParameter>(elementId);
}

StencilParameterPtr SerializedLevelSelectStencilParameter::GetParameter() const
{
    return std::make_shared<LevelSelectStencilParameter>(level.Get());
}

StencilParameterPtr SerializedRegionSelectStencilParameter::GetParameter() const
{
    return std::make_shared<RegionSelectStencilParameter>(region.Get());
}

StencilParameterPtr SerializedBuildingStencilParameter::GetParameter() const
{
    return std::make_shared<BaseBuildingStencilParameter>(building.Get(), groupIndex);
}

StencilParameterPtr SerializedBuildingCameraStencilParameter::GetParameter() const
{
    // Unlike its siblings, which make a new object on each call, this one passes on the parameter
    // that the masker class supplies.
    return BaseBuildingCameraTouchMasker::Param();
}

StencilParameterPtr FindStencilParameter(std::string_view masterId)
{
    const auto* record = engine::assets::FindDefinition(GameDefinitions::Set(), masterId);
    const auto* serialized = record ? record->As<SerializedStencilParameter>() : nullptr;
    // An unknown id and a definition of another kind both arrive here as null and share one error,
    // so callers must be ready for nullptr.
    if (!serialized) {
        spdlog::error("No stencil parameter is defined as \"{}\"", masterId);
        return nullptr;
    }
    return serialized->GetParameter();
}

} // namespace KTR::Tutorials
