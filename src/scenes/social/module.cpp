#include "scenes/social/module.h"

#include "scenes/social/friends_scene.h"
#include "scenes/social/social_tools_scene.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterFriendsScene();
    RegisterSocialToolsScene();
}

} // namespace

Module SocialScenesModule()
{
    return {{.name = "social_scenes"}, RegisterScenes};
}

} // namespace scenes
