/*
 * Registers the tutorial definition classes with the definition loader, each under a type name.
 */
#include "engine/assets/definition_loader.h"
#include "game/tutorials/definition_types.h"
#include "game/tutorials/framework/serialized_stencil_parameters.h"
#include "game/tutorials/framework/tutorial_director.h"

namespace KTR::Tutorials {

// The strings tie content to classes: a new definition type needs its own line here, and a changed
// string no longer matches definitions written with the old name.
void RegisterTutorialDefinitionTypes(engine::assets::DefinitionLoader& loader)
{
    loader.Register<TutorialData>("TutorialData");
    loader.Register<GlobalSettings>("GlobalSettings");
    loader.Register<SerializedUserInterfaceStencilParameter>("SerializedUserInterfaceStencilParameter");
    loader.Register<SerializedLevelSelectStencilParameter>("SerializedLevelSelectStencilParameter");
    loader.Register<SerializedRegionSelectStencilParameter>("SerializedRegionSelectStencilParameter");
    loader.Register<SerializedBuildingStencilParameter>("SerializedBuildingStencilParameter");
    loader.Register<SerializedBuildingCameraStencilParameter>("SerializedBuildingCameraStencilParameter");
}

} // namespace KTR::Tutorials
