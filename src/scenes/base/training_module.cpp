/*
 * Defines the "basetraining" module, whose scene callback registers the training and other feature
 * windows.
 */
#include "scenes/base/training_module.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World& /*world*/)
{
    RegisterTrainingWindow();
    RegisterFeatureWindows();
}

} // namespace

Module BaseTrainingModule()
{
    return {.game = {.name = "basetraining"}, .registerScenes = RegisterScenes};
}

} // namespace scenes
