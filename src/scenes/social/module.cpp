/*
 * Builds the social module's descriptor, whose callback ignores the world and registers the
 * friends scene.
 */
#include "scenes/social/module.h"

#include "scenes/social/friends_scene.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterFriendsScene();
}

} // namespace

Module SocialScenesModule()
{
    return {{.name = "social_scenes"}, RegisterScenes};
}

} // namespace scenes
