#include "scenes/social/module.h"

#include "engine/text/localization.h"
#include "game/social/module.h"
#include "scenes/social/friends_scene.h"
#include "scenes/social/inbox_scenes.h"
#include "scenes/social/profile_scenes.h"
#include "scenes/social/social_tools_scene.h"

#include <spdlog/spdlog.h>
#include <string>

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterFriendsScene();
    std::string error;
    if (!engine::Localizer().AddSourceFile("profiles", "social/profile_terms.json", error))
        spdlog::error("{}", error);
    social::RegisterInboxScenes();
    social::RegisterProfileScenes();
    RegisterSocialToolsScene();
}

} // namespace

Module SocialModule()
{
    return {game::SocialModule(), RegisterScenes};
}

} // namespace scenes
